/*
 * Fills a skill's icon and name from its record, again for each new skill if the icon is reused.
 * Whether the card owns the skill sets the name's colour and enables or disables the icon's
 * button.
 */
#include "QXLittleSkillIcon.h"

#include "CardLook.h"
#include "FightTables.h"
#include "QXLabelTTF.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXLittleSkillIcon, "QXLittleSkillIcon.ccbi");

engine::Ref<QXLittleSkillIcon> QXLittleSkillIcon::CreateCell(uint32_t skillId, bool owned) {
    const auto icon = LoadLayout<QXLittleSkillIcon>();
    if (icon) icon->SetSkill(skillId, owned);
    return icon;
}

void QXLittleSkillIcon::bind(engine::Binder& layout) {
    layout.member("m_pSkillDesc", m_pSkillDesc);
    layout.member("m_pSkillIcon", m_pSkillIcon);
}

void QXLittleSkillIcon::SetSkill(uint32_t skillId, bool owned) {
    constexpr engine::Color kOwned{0, 255, 0}, kLacking{128, 128, 128};
    const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(skillId);
    // Done before the check, so that an unknown skill also hides what an earlier call had drawn.
    SetVisible({m_pSkillDesc, m_pSkillIcon}, skill != nullptr);
    if (!ENGINE_CHECK(skill)) return;
    m_pSkillDesc->setString(skill->name);
    m_pSkillDesc->setColor(owned ? kOwned : kLacking);
    m_pSkillIcon->setEnabled(owned);
    // Found by the skill's type, so skills of one type share a picture.
    ShowIfAny(m_pSkillIcon,
              Utility::CreateSpriteFrameFromName(Utility::QXTextData::GetSkillIcon(unsigned(skill->type))));
}
