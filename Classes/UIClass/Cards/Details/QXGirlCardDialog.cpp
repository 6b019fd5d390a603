/*
 * Fills the lists of a girl's or a child's dialog. showLists gathers the skills and the related
 * cards, chooses the captions for the kind of card, and then makes this object the source of both
 * tables. The tables read m_skills and m_relatives through getCellCount and getCellView, so both
 * vectors must be complete before a reload.
 */
#include "QXGirlCardDialog.h"

#include "GirlTables.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXTitleCellView.h"
#include "Role.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGirlCardDialog, "QXGirlCardDialog.ccbi");

namespace {

constexpr int kTextDamage = 214;
constexpr int kRelativePitch = 58;

std::vector<uint32_t> ChildrenOf(uint32_t girl) {
    std::vector<uint32_t> children;
    // A girl without a birth record yields an empty list.
    if (const BirthChildRecord* birth = QXBirthChildTable::getInstance()->getData(girl)) birth->getChildList(children);
    return children;
}

}  // namespace

engine::Ref<QXGirlCardDialog> QXGirlCardDialog::CreateInstance() {
    return LoadLayout<QXGirlCardDialog>();
}

void QXGirlCardDialog::bind(engine::Binder& layout) {
    CardDetailDialog::bind(layout);
    layout.member("m_pSkillTable", m_pSkillTable);
    layout.member("m_pBoyTable", m_pBoyTable);
    layout.member("m_pAtrrName", m_pAtrrName);
    layout.member("m_pSkillTip", m_pSkillTip);
    layout.member("m_pBirthTip1", m_pBirthTip1);
    layout.member("m_pTitleTip", m_pTitleTip);
    layout.member("m_pBirthTip2", m_pBirthTip2);
    layout.member("m_pNoBirthTip", m_pNoBirthTip);
}

void QXGirlCardDialog::showLists(const Equipment& card) {
    const uint32_t id = card.getTemplateId();
    const bool girl = !QXCardType::isChildType(card.getType());
    // The dialog can be given another card between two showings, so a child shown after a girl
    // must not keep her skills.
    m_skills.clear();
    if (girl) m_skills = Role::getInstance()->inventory().getGirlSkills(card.getLocation(), id, card.getOrderCur());
    m_relatives = girl ? ChildrenOf(id) : QXBirthChildTable::getInstance()->mothersOf(id);

    SetVisible({m_pSkillTip, m_pBirthTip1}, girl);
    SetVisible({m_pTitleTip, m_pBirthTip2}, !girl);
    m_pNoBirthTip->setVisible(!girl && m_relatives.empty());
    m_pAtrrName->setString(Text2(girl ? kTextDamage : kTextWorth));

    for (QXTableView* table : {m_pSkillTable, m_pBoyTable}) {
        table->SetDataDelegate(this);
        table->ReloadData();
    }
    // Brings the last skill into view: 2 titles and 3 skills make 5 rows, so it scrolls to row 4.
    // A table with titles alone is not scrolled.
    if (!m_skills.empty()) m_pSkillTable->ScrollTo(getCellCount(m_pSkillTable) - 1, false);
}

int QXGirlCardDialog::getContentLength(QXTableView* table) {
    return table == m_pBoyTable ? kRelativePitch : kTitlePitch;
}

int QXGirlCardDialog::getCellCount(QXTableView* table) {
    return static_cast<int>(table == m_pBoyTable ? m_relatives.size() : titleCount() + m_skills.size());
}

engine::Ref<QXTableCellView> QXGirlCardDialog::getCellView(QXTableView* table, int index) {
    if (table == m_pBoyTable) {
        const auto relative = QXMicroCardUI::CreateCard(m_relatives.at(index));
        if (relative) relative->SetClickable(false);
        return relative;
    }
    if (index < titleCount()) return titleRow(*table, index);
    const auto row = rowOf(*table);
    // Skills follow the titles in the same table, so with 2 titles row 3 holds skill 1.
    if (row) row->SetSkill(m_skills.at(index - titleCount()), true);
    return row;
}
