/*
 * Fills one line of a guild table and lights it while it is chosen or pressed. CreateCell loads
 * the layout and passes the guild to SetInfo, which copies its values into the labels and keeps no
 * pointer to it. Selection and touch each set a flag of their own, and light() turns the two into
 * one opacity.
 */
#include "QXSociatyCell.h"

#include "RoleTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSociatyCell, "QXSociatyCell.ccbi");

engine::Ref<QXSociatyCell> QXSociatyCell::CreateCell(const bloc_info* guild, int order) {
    auto row = LoadLayout<QXSociatyCell>();
    if (row) row->SetInfo(guild, order);
    return row;
}

void QXSociatyCell::bind(engine::Binder& layout) {
    layout.member("m_pSelectedColor", m_pSelectedColor);
    layout.member("m_pOrder", m_pOrder);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pMember", m_pMember);
}

void QXSociatyCell::SetInfo(const bloc_info* guild, int order) {
    setVisible(guild != nullptr);
    light();
    if (!guild) return;
    m_pLevel->setText(std::to_string(guild->level));
    m_pOrder->setText(std::to_string(order));
    m_pName->setText(guild->name.view());
    // The member limit comes from the row of the guild's level; without such a row the count is
    // hidden.
    const BlocRecord* row = QXBlocTable::getInstance()->getData(guild->level);
    m_pMember->setVisible(row != nullptr);
    if (row) m_pMember->setText(Utility::Format("%d/%d", guild->member_count, row->memberLimit));
}

void QXSociatyCell::light() {
    constexpr uint8_t kLit = 128;
    m_pSelectedColor->setOpacity(m_selected || m_pressed ? kLit : 0);
}

void QXSociatyCell::SetSelected(bool selected) {
    m_selected = selected;
    light();
}

void QXSociatyCell::OnPressIn() {
    m_pressed = true;
    light();
}

void QXSociatyCell::OnPressUp() {
    m_pressed = false;
    light();
}
