/*
 * Shows a cost either as a number beside a coin or diamond icon, or as a worded text for free uses
 * and points. The children are picked up by tag as the layout adds them, and `setData` only
 * switches and fills them, so the two icons and the number must be there before it is called.
 */
#include "QXCostLabel.h"

#include "QXNodeLoaderLibrary.h"
#include "Texts.h"

REGISTER_CLASS(QXCostLabel, "QXCostLabel.ccbi");

namespace {

enum ChildTag { kTagCoin = 1, kTagDiamond = 2, kTagNumber = 3, kTagWords = 4 };

constexpr int kTextPoints = 13;
constexpr int kTextOtherPoints = 17;
constexpr int kText2FreeUses = 79;
constexpr int kText2AlwaysFree = 295;
constexpr int kEndlessFreeUses = 255;

/// Nothing for the costs that are shown as a number.
std::optional<std::string> wordsFor(CostLabelTypeEnum type, int value) {
    const std::string brief = Utility::QXTextData::GetBigNumberBrief(value);
    switch (type) {
        case CostLabelTypeEnum::FreeUses:
            return value < kEndlessFreeUses ? Text2(kText2FreeUses, value) : Text2(kText2AlwaysFree);
        case CostLabelTypeEnum::Points: return Text(kTextPoints, brief);
        case CostLabelTypeEnum::OtherPoints: return Text(kTextOtherPoints, brief);
        default: return std::nullopt;
    }
}

}  // namespace

void QXCostLabel::addChild(engine::Ref<engine::Node> child) {
    // The child has to be in the layer first, because the cases below look labels up again by tag.
    Layer::addChild(child);
    switch (child->tag()) {
        case kTagCoin: m_coinIcon = child.get(); break;
        case kTagDiamond: m_diamondIcon = child.get(); break;
        case kTagNumber: m_number = childByTag<engine::Label>(kTagNumber); break;
        case kTagWords: m_words = childByTag<engine::Label>(kTagWords); break;
    }
}

void QXCostLabel::setData(CostLabelTypeEnum type, int value) {
    const std::optional<std::string> words = wordsFor(type, value);
    m_coinIcon->setVisible(type == CostLabelTypeEnum::Coins);
    m_diamondIcon->setVisible(type == CostLabelTypeEnum::Diamonds);
    // Number and words exclude each other: only a type without wording shows the plain number.
    m_number->setVisible(!words);
    m_number->setText(std::to_string(value));
    if (!m_words) return;
    m_words->setVisible(words.has_value());
    m_words->setText(words.value_or(""));
}
