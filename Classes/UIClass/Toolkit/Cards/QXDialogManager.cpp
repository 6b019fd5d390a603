#include "QXDialogManager.h"

#include "Card.h"
#include "CardTables.h"
#include "QXCardType.h"
#include "Toolkit.h"

QXDialogManager& QXDialogManager::GetSingletion() {
    static auto* manager = new QXDialogManager;  // never destroyed: the engine goes first
    return *manager;
}

void QXDialogManager::_Init() {
    _Uninit();
    m_rewardView = QXCardRewardDialog::CreateDialog();
}

void QXDialogManager::_Uninit() {
    m_rewardView = nullptr;
}

bool QXDialogManager::ShowCardDialog(uint32_t templateId, ECardDialogType, QXDialogDelegate*) {
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    if (!record) return false;
    if (QXCardType::isMainType(record->type))
        NotBuiltYet("QXGirlCardDialog");
    else if (QXCardType::isEquippedType(record->type))
        NotBuiltYet("QXSlaveCardDialog");
    else
        NotBuiltYet("QXPropCardDialog");
    return false;
}

bool QXDialogManager::ShowCardDialog(Card* card, ECardDialogType type, QXDialogDelegate* delegate) {
    if (!card) return false;
    if (!card->isDynamicCard()) return ShowCardDialog(card->getId(), type, delegate);
    if (QXCardType::isMainType(card->getType()))
        NotBuiltYet("QXGirlCardDialog");
    else
        NotBuiltYet("QXSlaveCardDialog");
    return false;
}

bool QXDialogManager::ShowUpStar(uint32_t, EStarUpTipType, QXDialogDelegate*) {
    NotBuiltYet("QXStarUpDialog");
    return false;
}

bool QXDialogManager::ShowCardReward(uint32_t templateId, QXCardRewardDialogDelegate* delegate) {
    if (m_rewardView) m_rewardView->Show(templateId, delegate);
    return m_rewardView != nullptr;
}
