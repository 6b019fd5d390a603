/*
 * Fills in four tagged children, or changes nothing if one is missing; the sign of the change
 * picks arrow and colour.
 */
#include "QXFloatLabel.h"

#include "Toolkit.h"

REGISTER_CLASS(QXFloatLabel, "QXFloatLabel.ccbi");

void QXFloatLabel::setData(unsigned value, int change) {
    constexpr engine::Color kGreen{0, 255, 0}, kRed{255, 0, 0};
    auto* valueLabel = childByTag<engine::Label>(kValueTag);
    auto* changeLabel = childByTag<engine::Label>(kChangeTag);
    Node* upArrow = childByTag(kUpArrowTag);
    Node* downArrow = childByTag(kDownArrowTag);
    if (!ENGINE_CHECK(valueLabel && changeLabel && upArrow && downArrow)) return;

    // Zero counts as rising and reads "+0" in green. A negative number brings its own minus.
    const bool rising = change >= 0;
    upArrow->setVisible(rising);
    downArrow->setVisible(!rising);
    valueLabel->setText(Utility::QXTextData::GetBigNumberBrief(value));
    changeLabel->setText(Utility::Format(rising ? "+%d" : "%d", change));
    changeLabel->setColor(rising ? kGreen : kRed);
}
