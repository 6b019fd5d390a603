/*
 * Builds the entries of the area list, each a lamp for the area's heat with its number, and lends
 * the lamp lookup to the map's own panels.
 */
#include "QXInvestAreaCell.h"

#include "InvestTables.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXInvestAreaCell, "QXInvestAreaCell.ccbi");

namespace {

constexpr float kSelectedScale = 1.2f;
/// The house style's gold, which stands out on the dark list.
constexpr engine::Color kSelectedColour{245, 200, 105};
constexpr uint8_t kHottest = 3;

}  // namespace

std::string LampOfArea(int areaId) {
    static const std::array<const char*, 3> kLamps{"ChaoFang.plist:cfNvDeng.png", "ChaoFang.plist:cfHuangDeng.png",
                                                   "ChaoFang.plist:cfHongDeng.png"};
    const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(static_cast<uint16_t>(areaId));
    // Heat 1 to 3 picks the lamp at index 0 to 2. A missing row or a heat outside that range falls
    // back to 3, which keeps the index inside the array.
    const uint8_t heat = row && row->heat >= 1 && row->heat <= kHottest ? row->heat : kHottest;
    return kLamps[heat - 1];
}

engine::Ref<QXInvestAreaCell> QXInvestAreaCell::CreateCell(int areaId) {
    auto cell = LoadLayout<QXInvestAreaCell>();
    if (cell) cell->SetInfo(areaId);
    return cell;
}

void QXInvestAreaCell::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pNumber", m_pNumber);
}

void QXInvestAreaCell::SetInfo(int areaId) {
    m_pIcon->setFrame(Utility::CreateSpriteFrameFromName(LampOfArea(areaId)));
    m_pNumber->setText(std::to_string(areaId));
}

void QXInvestAreaCell::SetSelected(bool selected) {
    const float scale = selected ? kSelectedScale : 1;
    m_pIcon->setScale(scale);
    m_pNumber->setScale(scale);
    // Selection colours only the number and pressing tints only the icon, so releasing a selected
    // cell does not undo its highlight.
    m_pNumber->setColor(selected ? kSelectedColour : engine::kWhite);
}

void QXInvestAreaCell::OnPressIn() {
    m_pIcon->setColor(kPressedIconTint);
}

void QXInvestAreaCell::OnPressUp() {
    m_pIcon->setColor(engine::kWhite);
}
