/*
 * Builds a cell from its layout with the level written on it, and tints the icon while it is
 * pressed; OnPressUp in the header removes the tint.
 */
#include "QXVIPListCell.h"

#include "Toolkit.h"

REGISTER_CLASS(QXVIPListCell, "QXVIPListCell.ccbi");

engine::Ref<QXVIPListCell> QXVIPListCell::CreateCell(unsigned vipLevel) {
    const auto cell = LoadLayout<QXVIPListCell>();
    if (cell) cell->m_pVIPLevel->setText(Utility::Format("VIP%d", vipLevel));
    return cell;
}

void QXVIPListCell::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pSelect", m_pSelect);
    layout.member("m_pVIPLevel", m_pVIPLevel);
}

void QXVIPListCell::OnPressIn() {
    m_pIcon->setColor(kPressedIconTint);
}
