/*
 * Draws a flying card from two independent parts: SetCard() picks the icon by template,
 * SetEffectType() the ground by quality and direction.
 */
#include "QXFightFlyCard.h"

#include "CardTables.h"
#include "QXCardType.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightFlyCard, "QXFightFlyCard.ccbi");

namespace {

const char* groundOf(uint32_t quality) {
    switch (quality) {
        case 2: return "Fight.plist:ftCardGround2.png";
        case 3: return "Fight.plist:ftCardGround3.png";
        // Quality 1 lands here, as does anything outside 2 and 3, such as 0 or 4.
        default: return "Fight.plist:ftCardGround1.png";
    }
}

}  // namespace

engine::Ref<QXFightFlyCard> QXFightFlyCard::CreateCard(uint32_t templateId) {
    auto card = LoadLayout<QXFightFlyCard>();
    if (card) card->SetCard(templateId);
    return card;
}

void QXFightFlyCard::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pIcon", m_pIcon);
}

void QXFightFlyCard::SetCard(uint32_t templateId) {
    if (templateId == m_templateId) return;
    m_templateId = templateId;

    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    m_pIcon->setVisible(card && !QXCardType::isMainType(card->type));
    // A visible icon implies that the card was found, so this test also guards the use of card.
    if (m_pIcon->isVisible()) m_pIcon->setFrame(Utility::CreateBodySpriteFrameFromId(card->iconId));
}

void QXFightFlyCard::SetEffectType(uint32_t quality, bool facingRight) {
    // The ground is drawn facing right, so only a card flying left is mirrored.
    m_pGround->setFlipX(!facingRight);
    m_pGround->setPicture(groundOf(quality));
}
