/*
 * Fills one row with two texts, both built from the day number alone, and shows or hides its
 * selection sprite. CreateCell hands on an empty reference when the layout does not load, so its
 * caller has to test it.
 */
#include "QXActivityDayCell.h"

#include "QXLabelTTF.h"

REGISTER_CLASS(QXActivityDayCell, "QXActivityDayCell.ccbi");

namespace {

constexpr int kTextDay = 163, kTextTimes = 164;

}  // namespace

engine::Ref<QXActivityDayCell> QXActivityDayCell::CreateCell(int day) {
    const auto cell = LoadLayout<QXActivityDayCell>();
    if (cell) cell->SetDay(day);
    return cell;
}

void QXActivityDayCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pDay", m_pDay);
    layout.member("m_pTimes", m_pTimes);
    layout.member("m_pSelect", m_pSelect);
}

void QXActivityDayCell::SetDay(int day) {
    m_pDay->setString(Text2(kTextDay, day));
    m_pTimes->setString(Text2(kTextTimes, day));
}

void QXActivityDayCell::SetSelected(bool selected) {
    m_pSelect->setVisible(selected);
}
