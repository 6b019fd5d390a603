/*
 * Fills one row of the helper list from the entry at helperIndex in the bad-man data. Name, card,
 * friendship and hp come from the entry itself, while the skills are looked up in the card table
 * through its template_id. Selection mark and press tint are changed later, apart from the data.
 */
#include "QXHelperCell.h"

#include "BeatBadManData.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "ListRows.h"
#include "QXIconCardUI.h"
#include "QXLabelTTF.h"
#include "QXLittleSkillIcon.h"
#include "Toolkit.h"

REGISTER_CLASS(QXHelperCell, "QXHelperCell.ccbi");

namespace {

constexpr int kTextFriend = 318;
constexpr int kTextStranger = 319;

}  // namespace

engine::Ref<QXHelperCell> QXHelperCell::CreateCard(uint32_t helperIndex) {
    auto cell = LoadLayout<QXHelperCell>();
    // If the layout fails to load, the empty reference goes back to the caller unfilled.
    if (cell) cell->setInfo(helperIndex);
    return cell;
}

void QXHelperCell::bind(engine::Binder& layout) {
    layout.member("m_pBackGround", m_pBackGround);
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pSelectImage", m_pSelectImage);
    layout.member("m_pName", m_pName);
    layout.member("m_pGirlCard", m_pGirlCard);
    layout.member("m_pConnection", m_pConnection);
    layout.member("m_pAttr", m_pAttr);
    layout.member("m_pSkill1", m_pSkill1);
    layout.member("m_pSkill2", m_pSkill2);
}

void QXHelperCell::setInfo(uint32_t helperIndex) {
    const std::vector<helper_info>& helpers = QXGame::Logic().badMan().helpers;
    // Set both ways, so a cell hidden by an index past the end shows again once it gets a valid
    // one. With 3 helpers, index 3 hides it.
    setVisible(helperIndex < helpers.size());
    m_pSelectImage->setVisible(false);
    if (helperIndex >= helpers.size()) return;
    const helper_info& helper = helpers[helperIndex];
    m_pName->setString(helper.name.view());
    m_pGirlCard->SetCard(helper.template_id);
    m_pConnection->setString(Text2(helper.is_friend != 0 ? kTextFriend : kTextStranger));
    m_pAttr->setString(std::to_string(helper.hp));
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(helper.template_id);
    // A template_id that is no girl hides both icons, and the return below keeps getSkills from
    // being called on null.
    SetVisible({m_pSkill1, m_pSkill2}, girl != nullptr);
    if (!girl) return;
    const auto skills = girl->getSkills(0);
    m_pSkill1->SetSkill(skills[0], true);
    m_pSkill2->SetSkill(skills[1], true);
}

void QXHelperCell::SetSelected(bool selected) {
    ShowSelectionMark(m_pSelectImage, selected);
}

void QXHelperCell::OnPressIn() {
    m_pBackGround->setColor(kPressedTint);
}

void QXHelperCell::OnPressUp() {
    m_pBackGround->setColor(engine::kWhite);
}
