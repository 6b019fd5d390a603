/*
 * Picks the dialog that fits a card's type, fills it and pops it up. Both ways to show a card end
 * in one template, which works on a shared instance, so a new request re-dresses the dialog that
 * the last one used. False means that nothing was shown: the card or its record was not found, or
 * the dialog itself is null.
 */
#include "QXDialogManager.h"

#include "Card.h"
#include "CardTables.h"
#include "QXCardType.h"
#include "QXGirlCardDialog.h"
#include "QXPropCardDialog.h"
#include "QXSlaveCardDialog.h"
#include "QXStarUpDialog.h"

QXDialogManager& QXDialogManager::GetSingletion() {
    static auto* manager = new QXDialogManager;  // never destroyed: the engine goes first
    return *manager;
}

QXDialogManager::QXDialogManager() {
    _Init();
}

void QXDialogManager::_Init() {
    // Lets go of the old instances before new ones are made; on the first run the references are
    // still null.
    _Uninit();
    m_girlDialog = QXGirlCardDialog::CreateInstance();
    m_propDialog = QXPropCardDialog::CreateInstance();
    m_slaveDialog = QXSlaveCardDialog::CreateInstance();
    m_starUpDialog = QXStarUpDialog::CreateInstance();
    m_rewardView = QXCardRewardDialog::CreateDialog();
}

void QXDialogManager::_Uninit() {
    m_girlDialog = nullptr;
    m_propDialog = nullptr;
    m_slaveDialog = nullptr;
    m_starUpDialog = nullptr;
    m_rewardView = nullptr;
}

template <class Shown>
bool QXDialogManager::show(Shown card, int cardType, ECardDialogType type, QXDialogDelegate* delegate) {
    const auto showIn = [&](const auto& dialog) {
        if (!dialog) return false;
        dialog->SetCard(card);
        // Type and delegate are set on each call, null included, or the shared dialog would keep
        // those of the previous caller.
        dialog->SetDialogType(type);
        dialog->SetDelegate(delegate);
        dialog->ShowDialog();
        return true;
    };
    // Main types are sorted out first, then equipped ones. Whatever is neither, an unknown type
    // included, goes to the prop dialog.
    if (QXCardType::isMainType(cardType)) return showIn(m_girlDialog);
    return QXCardType::isEquippedType(cardType) ? showIn(m_slaveDialog) : showIn(m_propDialog);
}

bool QXDialogManager::ShowCardDialog(uint32_t templateId, ECardDialogType type, QXDialogDelegate* delegate) {
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    return record && show(templateId, record->type, type, delegate);
}

bool QXDialogManager::ShowCardDialog(Card* card, ECardDialogType type, QXDialogDelegate* delegate) {
    return card && show(card, card->getType(), type, delegate);
}

bool QXDialogManager::ShowUpStar(uint32_t templateId, EStarUpTipType tip, QXDialogDelegate* delegate) {
    if (!m_starUpDialog) return false;
    m_starUpDialog->SetCard(templateId);
    m_starUpDialog->SetDelegate(delegate);
    m_starUpDialog->ShowDialog();
    m_starUpDialog->SetTipType(tip);
    return true;
}

bool QXDialogManager::ShowCardReward(uint32_t templateId, QXCardRewardDialogDelegate* delegate) {
    if (m_rewardView) m_rewardView->Show(templateId, delegate);
    return m_rewardView != nullptr;
}
