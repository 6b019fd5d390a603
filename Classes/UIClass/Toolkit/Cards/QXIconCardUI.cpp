/*
 * Draws a card as a small icon, alone or as the content of a slot. For a slot, the card is set
 * first, then the slot's mark, and last it is decided which parts show: picture and name, or only
 * the level that opens a locked slot.
 */
#include "QXIconCardUI.h"

#include "CardLook.h"
#include "CardTables.h"
#include "LabelHelpers.h"
#include "QXLabelTTF.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXIconCardUI, "QXIconCard.ccbi");

namespace {

const char* MarkOf(ESlotType slot) {
    switch (slot) {
        case ESlotType::LockedGirl:
        case ESlotType::LockedHousehold: return kLockPicture;
        case ESlotType::Wife: return "CardEquip.plist:ceLaoPo.png";
        case ESlotType::Goddess:
        case ESlotType::LineupGoddess: return "CardEquip.plist:ceNvShen.png";
        case ESlotType::Housekeeper: return "CardEquip.plist:ceDangJia.png";
        case ESlotType::Child: return "CardEquip.plist:ceHaiZi.png";
        case ESlotType::Order1: return "CardEquip.plist:ceOrder1.png";
        case ESlotType::Order2: return "CardEquip.plist:ceOrder2.png";
        case ESlotType::Order3: return "CardEquip.plist:ceOrder3.png";
        case ESlotType::Order4: return "CardEquip.plist:ceOrder4.png";
    }
    // Each slot type is handled above, so only a value from outside the enum gets here.
    return "";
}

uint32_t NextGirlSlotLevel(int roleLevel) {
    constexpr int kLevelsPerSlot = 50;
    // Steps of 50 that begin at 1: levels 1 to 50 give 51, and levels 51 to 100 give 101.
    return ((roleLevel - 1) / kLevelsPerSlot + 1) * kLevelsPerSlot + 1;
}

}  // namespace

void QXIconCardUI::bind(engine::Binder& layout) {
    CardWidget::bind(layout);
    layout.member("m_pPicture", m_pPicture);
    layout.member("m_pRim", m_pRim);
    layout.member("m_pNameBack", m_pNameBack);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pSlotMark", m_pSlotMark);
}

void QXIconCardUI::SetCard(uint32_t templateId) {
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    // Id 0 passes and empties the frame; an unknown id is reported and leaves the icon as it was.
    if (!ENGINE_CHECK(record || templateId == 0)) return;
    m_pCardLayer->setVisible(record != nullptr);
    m_pBackItem->setFrame(QualityFrame(record));
    if (!record) return;
    Utility::loadCardNameByQuality(m_pCardName, record->getQuality(), record->name);
    ShowIfAny(m_pPicture, Portrait(*record));
    m_pRim->setFrame(QualityRim(*record));
}

void QXIconCardUI::SetToSlot(ESlotType slot, uint32_t templateId) {
    // Has to run before the rest: for id 0 it hides the card layer, which showOpeningLevel turns
    // on again for its text.
    SetCard(templateId);
    showMark(slot);
    const Role& role = *Role::getInstance();
    if (slot == ESlotType::LockedGirl)
        showOpeningLevel(NextGirlSlotLevel(role.getLevel()));
    else if (slot == ESlotType::LockedHousehold)
        showOpeningLevel(role.data().nextHouseSlotLevel);
    else
        showContents(true, templateId != 0);
}

void QXIconCardUI::SetToLineupSlot(ESlotType slot) {
    // Relies on the order of ESlotType: whatever stands before LineupGoddess, such as Wife, gets
    // her mark, while Order1 to Order4 keep their own.
    showMark(std::max(slot, ESlotType::LineupGoddess));
    m_pBackItem->setStateFrame(engine::Button::State::Disabled, Utility::CreateSpriteFrameFromName("grayimage.png"));
}

void QXIconCardUI::showMark(ESlotType slot) {
    m_pSlotMark->setVisible(true);
    m_pSlotMark->setFrame(Utility::CreateSpriteFrameFromName(MarkOf(slot)));
}

void QXIconCardUI::showOpeningLevel(uint32_t level) {
    // From kNoFurtherSlot on, the number is no level but says that no slot is left to open, so the
    // whole icon goes.
    setVisible(level < QXGame::RoleData::kNoFurtherSlot);
    m_pCardLayer->setVisible(true);
    showContents(false, true);
    // The name label carries the text, in the look of a card of quality 1.
    Utility::loadCardNameByQuality(m_pCardName, 1, Text2(kTextOpensAtLevel, level));
}

void QXIconCardUI::showContents(bool picture, bool name) {
    SetVisible({m_pPicture, m_pRim}, picture);
    SetVisible({m_pNameBack, m_pCardName}, name);
}
