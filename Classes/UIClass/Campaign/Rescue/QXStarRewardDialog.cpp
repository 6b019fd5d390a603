/*
 * Presents the cards that a stage's stars earn, either as a promise or as a prize just won.
 * ShowDialog fills the dialog through setInfo and then adds it to the scene, where onEnter picks
 * the path: a win plays the fanfare first and comes to the cards from its callback, a promise
 * shows them at once. Both paths end in _showReward, which draws whatever setInfo left in
 * m_rewards.
 */
#include "QXStarRewardDialog.h"

#include "Fanfare.h"
#include "FightEventRecords.h"
#include "QXMicroCardUI.h"
#include "RewardSlots.h"
#include "RewardTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXStarRewardDialog, "QXStarRewardDialog.ccbi");

using namespace QXGame;

namespace {

constexpr int kTextHowToWin = 440;
constexpr int kTextWellDone = 441;

constexpr int kCardPitch = 60;

}  // namespace

bool QXStarRewardDialog::ShowDialog(VictoryTypeEnum kind, int stageId, bool won) {
    if (kind == 0 || stageId <= 0) return false;
    const auto dialog = LoadLayout<QXStarRewardDialog>();
    // The data goes in before the dialog enters the scene, because onEnter reads m_won and may
    // draw m_rewards straight away.
    if (dialog) dialog->setInfo(kind, stageId, won);
    return AddToScene(dialog);
}

void QXStarRewardDialog::bind(engine::Binder& layout) {
    layout.member("m_pWinTitle", m_pWinTitle);
    layout.member("m_pWinLight", m_pWinLight);
    layout.member("m_pWinGround", m_pWinGround);
    layout.member("m_pWinWord", m_pWinWord);
    layout.member("m_pWinLayer", m_pWinLayer);
    layout.member("m_pRewardTable", m_pRewardTable);
    layout.member("m_pFirstStarTip", m_pFirstStarTip);
    layout.member("m_pCardTip", m_pCardTip);
    layout.member("m_pTaskDesc", m_pTaskDesc);
    layout.member("m_pRewardButton", m_pRewardButton);
    layout.member("m_noTouchLayer", m_noTouchLayer);
    layout.member("m_rootLayer", m_rootLayer);
    layout.handler("onAdapt", &QXStarRewardDialog::onAdapt);
}

void QXStarRewardDialog::setInfo(VictoryTypeEnum kind, int stageId, bool won) {
    m_won = won;
    SetVisible({m_pWinTitle, m_pRewardButton}, won);
    m_pTaskDesc->setText(Text2(won ? kTextWellDone : kTextHowToWin));
    // Taking the won cards empties their slot; a promise looks up one card in the table and leaves
    // the slots alone.
    if (won)
        m_rewards = TakeRewardedCards(kind == kBadManVictory ? kRewardBadManStars : kRewardRescueStars);
    else
        m_rewards = {QXVictoryRewardTable::getInstance()->cardOf(kind, stageId)};
}

void QXStarRewardDialog::onEnter() {
    // The layer stays hidden during a win's fanfare, until _showReward brings it back.
    m_pWinLayer->setVisible(false);
    m_noTouchLayer->setOpacity(kDimmed);
    if (m_won)
        _showWin();
    else
        _showReward();
}

void QXStarRewardDialog::onExit() {
    m_pWinTitle->stopEverything();
}

void QXStarRewardDialog::_showWin() {
    ShineBehindTitle(m_pWinLight);
    StampTitle(m_pWinGround, m_pWinWord, [this] { _showReward(); });
}

void QXStarRewardDialog::_showReward() {
    m_pWinLayer->setVisible(true);
    const auto makeCard = [this](int entry) {
        const auto card = QXMicroCardUI::CreateCard(m_rewards[entry]);
        // The card leaves the tap to the table, whose handler below opens the card's details.
        card->SetClickable(false);
        card->SetShowCountCorner(true, 1);
        return card;
    };
    m_pRewardTable->Show(m_rewards.size(), {.pitch = kCardPitch}, makeCard,
                         [this](int entry) { m_pRewardTable->CellOfEntry<QXMicroCardUI>(entry)->ShowInfoDialog(); });
}
