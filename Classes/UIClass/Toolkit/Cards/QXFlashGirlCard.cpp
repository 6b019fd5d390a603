/*
 * Shows a girl or a child for sale and, on request, reveals her and opens the reward view. setData
 * decides whether the card is visible and stores the template id from which showCardReward works,
 * so it has to come first.
 */
#include "QXFlashGirlCard.h"

#include "CardLook.h"
#include "CardTables.h"
#include "LabelHelpers.h"
#include "MusicPlayer.h"
#include "QXCardType.h"
#include "QXDialogManager.h"
#include "QXLabelTTF.h"
#include "QXMainModelUI.h"
#include "QXStarBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFlashGirlCard, "QXFlashGirlCard.ccbi");

engine::Ref<QXFlashGirlCard> QXFlashGirlCard::CreateCard(uint32_t templateId) {
    const auto card = LoadLayout<QXFlashGirlCard>();
    if (card) card->setData(templateId);
    return card;
}

void QXFlashGirlCard::bind(engine::Binder& layout) {
    layout.member("m_pModel", m_pModel);
    layout.member("m_pCardName", m_pCardName);
    layout.member("m_pCardStar", m_pCardStar);
}

void QXFlashGirlCard::onLoaded() {
    m_pModel->EnableBlink(false);
}

void QXFlashGirlCard::setData(uint32_t templateId) {
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    setVisible(record && QXCardType::isMainType(record->type));
    // Visible here means that the record was found and is of a main type, so it can be used from
    // here on.
    if (!isVisible()) return;

    m_templateId = templateId;
    m_pCardStar->setStar(record->star);
    Utility::loadCardNameByQuality(m_pCardName, record->getQuality(), record->name);
    m_pModel->setVisible(ShowFigureOf(*record, m_pModel));
    const bool isGirl = QXCardType::isGirlType(record->type);
    m_pModel->ShowShadow(isGirl, isGirl);
}

void QXFlashGirlCard::showCardReward(QXCardRewardDialogDelegate* delegate) {
    constexpr float kRevealedSeconds = 1, kSecondsToReward = 0.75f;
    m_delegate = delegate;
    const CardRecord* record = QXCardTable::getInstance()->getData(m_templateId);
    if (!record) return;
    // Only a girl was given a silhouette by setData, so a child has nothing to reveal.
    if (QXCardType::isGirlType(record->type)) m_pModel->FlashShadow(kRevealedSeconds);
    // The reward opens after 0.75 seconds, before the one-second flash is over. The id is copied
    // now, so a setData in between does not change the reward; the delegate is read through its
    // weak reference when the time has come.
    Later(this, kSecondsToReward, [this, templateId = m_templateId] {
        QXDialogManager::GetSingletion().ShowCardReward(templateId, m_delegate);
        PlaySound(kSoundReward);
    });
}
