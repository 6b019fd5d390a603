// Fighting an opponent of the bar, by hand or by the automatic flirt, and what the win brings.
#include "QXFlirtGirlUI.h"

#include <algorithm>
#include <cmath>

#include "ActivityData.h"
#include "CardTables.h"
#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "MusicPlayer.h"
#include "NetRivals.h"
#include "OwnRole.h"
#include "PlayerFightRequest.h"
#include "QXAutoFlirtDialog.h"
#include "QXCommonConfigTable.h"
#include "QXDialogManager.h"
#include "QXFightScene.h"
#include "QXFlirtGirlDialog.h"
#include "QXFlirtOKDialog.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXMainModelUI.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXStarCertifyUI.h"
#include "QXTileScene.h"
#include "StringUtility.h"
#include "Toolkit.h"

using QXGame::Logic;

namespace {

// The first value must equal the one in QXFlirtGirlUI.cpp: checkOpponents starts that wait there,
// and OnWaitingEnd here tells the two waits apart by it.
enum WaitId { kWaitOpponents = 424, kWaitFight = 425 };

constexpr int kText2NoStrength = 52;
constexpr int kText2FoundChild = 217;
constexpr int kText2StreakGoesOn = 380;
constexpr int kText2StreakLost = 381;
constexpr int kText2GlamourGained = 478;

constexpr uint32_t kFlirtFightType = player_fight_req::kFlirtFight;
constexpr uint8_t kFlirtKind = player_fight_req::kFlirt;
constexpr int kSeduceLevel = 30;
constexpr int kRewardSlot = 4;
constexpr float kToastSeconds = 2;

constexpr engine::Point kClosePoint{458, 297};
constexpr int kStreakMission = 6;
constexpr int kStreakNeeded = 4;

bool fightAccepted() {
    return Logic().playerFight().word == QXGame::kWordDone;
}

QXGame::SRewardTemplateData& foundCards() {
    return *QXGame::Center().rewardSlot(kRewardSlot);
}

}  // namespace

void QXFlirtGirlUI::onOpponentChosen(bool fight, int index) {
    // Declining needs no work, as the dialog closes itself.
    if (fight) _requestFightWithIndex(index);
}

void QXFlirtGirlUI::offerStrength() {
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, this);
    QXErrorPopUI::showErrorPop(Text2(kText2NoStrength), kToastSeconds);
}

bool QXFlirtGirlUI::_requestFightWithIndex(int index) {
    // While m_bFightShown is set a fight is still being played or its reward is not settled, so no
    // other may start.
    if (index < 0 || index >= kPlaces || m_bFightShown) return false;
    if (Player().getStrength() == 0) {
        offerStrength();
        // With no strength the mission cannot go on, so both mission ids are dropped and the guide
        // stops pointing at opponents.
        Guider().m_iGuidMissionId = 0;
        Guider().m_iCheckMissionId = 0;
        return false;
    }
    m_fightIndex = index;
    const opponent_brief_info* opponent = opponentAt(index);
    if (!opponent) return false;

    // A copy, because opponentAt points into the held list, which may change once the request is
    // under way.
    const opponent_brief_info chosen = *opponent;
    // Emptied before the request, so that _showReward does not take cards from an earlier fight
    // for this one's.
    foundCards() = {};
    m_bAutoFought = false;
    if (!AwaitReply(NetRivals::RequestFlirtFight(chosen, kFlirtFightType, 0, kFlirtKind), this, kWaitFight))
        return false;
    // Shows the cost at once, though the player's strength itself is untouched. OnWaitingEnd puts
    // the true value back if the fight fails.
    m_pEnergyPannel->ShowValueSub(static_cast<int>(Player().getStrength()) - 1);
    // Set only once the request has gone out; onRewardShowFinished reads it to decide on the
    // follow-up dialog.
    Player().setPendingWonGirl(chosen.wife_template_id);
    return true;
}

bool QXFlirtGirlUI::isAutoFight() const {
    return m_pAutoFlirtDialog && Logic().flirt().autoFight;
}

void QXFlirtGirlUI::OnWaitingEnd(int waitId) {
    const int result = QXWaitingDialog::Result();
    // Null here means a fight by hand, whether the dialog is absent or its automatic mode is off.
    QXAutoFlirtDialog* autoDialog = isAutoFight() ? m_pAutoFlirtDialog.get() : nullptr;
    if (result != ResultCode::Success) {
        // The strength shown before the answer was a guess.
        m_pEnergyPannel->SetValue(static_cast<int>(Player().getStrength()));
        if (result == ResultCode::NotEnoughStrength) {
            // If strength runs out during the tutorial's flirt step, the step is given up and the
            // guide points to the close button instead.
            if (Guider().GetCurrentGuidStep() == kGuidStepFlirt) {
                Guider().SetGuidStep(kGuidStepNone);
                QXGuidIndex::ShowGuid(true, kClosePoint);
            }
            QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, this);
        }
        // The flag tells the automatic dialog whether a fight had been fought before this failure,
        // and is reset with the same step so that it is not reported twice.
        if (autoDialog) autoDialog->onFightEnd(std::exchange(m_bAutoFought, false), result);
        return;
    }
    switch (waitId) {
        case kWaitOpponents:
            _updateOpponentModel();
            // This also completes an automatic round whose win led to a new list: the fight is
            // reported here and not in onRewardShowFinished.
            if (autoDialog) autoDialog->onFightEnd(std::exchange(m_bAutoFought, false), ResultCode::Success);
            break;
        case kWaitFight:
            if (!fightAccepted()) {
                // An answer that could not be read: there is no fight to play.
                m_pEnergyPannel->SetValue(static_cast<int>(Player().getStrength()));
                if (autoDialog) autoDialog->onFightEnd(false, ResultCode::WrongPvpResult);
            } else if (autoDialog) {
                // No playback: the rewards at once, from the answer. The totals that may follow only set the panels.
                m_bAutoFought = true;
                _showReward();
            } else {
                // Set before the fight scene covers this one. When the screen is entered again,
                // onEnter sees the flag and shows the reward instead of setting up the tabs.
                m_bFightShown = true;
                QXFightScene::ShowFight(true);
            }
            break;
        default: ENGINE_CHECK(false);
    }
}

// Runs straight from the answer in automatic mode, or a frame after returning from the fight
// scene. It ends in onRewardShowFinished, at once or when the card dialog closes.
void QXFlirtGirlUI::_showReward() {
    if (!fightAccepted()) {
        m_bFightShown = false;
        return;
    }
    const bool autoFight = isAutoFight();
    const QXGame::SFightInfo& fight = Logic().fight();
    const auto& found = foundCards().cards;
    // Only a fight by hand stops for the card; automatic mode goes on without a dialog to close.
    const bool waitForCard = !found.empty() && !autoFight;
    if (waitForCard) {
        QXDialogManager::GetSingletion().ShowCardReward(found.front()->getTemplateId(), this);
        QXErrorPopUI::showPop(Text2(kText2FoundChild), EPopMsgType::Success, nullptr, kToastSeconds);
    }
    QXFlyTextUI::ShowValueFly(fight.experienceWon, EFlyTextType::Experience, 0, 0.5f, 1);
    QXFlyTextUI::ShowValueFly(fight.coinsWon, EFlyTextType::Coins, 0, 1, 1);
    m_pEnergyPannel->SetValue(static_cast<int>(Player().getStrength()));

    QXGame::FlirtPlayerData& flirt = Logic().flirt();
    if (fight.won) {
        // Replaces the beaten opponent in his place, using the index kept since the request. A
        // lost fight leaves him there.
        flirt.ReplacePlayer(m_fightIndex, onStrangers());
        if (flirt.glamourGain != 0) {
            QXFlyTextUI::ShowValueFly(static_cast<int>(flirt.glamourGain), EFlyTextType::Glamour, 0, 0, 1);
            if (autoFight) flirt.PushAutoFightInfo(Text2(kText2GlamourGained, flirt.glamourGain));
            // Taken once, so the next win does not show the same glamour again.
            flirt.glamourGain = 0;
        }
    }
    if (!waitForCard) onRewardShowFinished();
}

void QXFlirtGirlUI::onRewardShowFinished() {
    const bool won = Logic().fight().won;
    const bool autoFight = isAutoFight();
    // A running tutorial step hides the mission, so the streak is not counted during it.
    const uint32_t mission = Guider().GetCurrentGuidStep() == kGuidStepNone ? Guider().m_iCheckMissionId : 0;
    const bool seduce = won && Player().getPendingWonGirl() != 0 && Guider().m_bFlirtTipOn;
    // The streak's own message comes first: during that mission the follow-up dialog is not
    // offered, even after a win that would allow it.
    if (mission == kStreakMission)
        countStreak(won);
    else if (seduce && static_cast<int>(Player().getLevel()) > kSeduceLevel && !autoFight)
        QXFlirtOKDialog::showDialog();

    // If a new list has been asked for, the figures and the automatic dialog's end of fight wait
    // for OnWaitingEnd; otherwise both are done here.
    if (checkOpponents(false)) {
        if (autoFight) m_pAutoFlirtDialog->onRefreshEnd();
    } else {
        _updateOpponentModel();
        if (autoFight) m_pAutoFlirtDialog->onFightEnd(std::exchange(m_bAutoFought, false), ResultCode::Success);
    }
    _checkGuid();
}

void QXFlirtGirlUI::countStreak(bool won) {
    int& streak = Guider().m_iFlirtWinStreak;
    if (!won) {
        streak = 0;
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kText2StreakLost));
        return;
    }
    // The message pairs the new count with the wins still to come. After the first win before is 0
    // and streak 1, so it gets 1 and 4; after the fourth it gets 4 and 1. The fifth win shows
    // nothing here, and _checkGuid then ends the mission.
    const int before = streak++;
    if (streak <= kStreakNeeded)
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kText2StreakGoesOn, streak, kStreakNeeded - before));
}

void QXFlirtGirlUI::onSaleDailogEnd(int result) {
    if (result != kSaleDone) return;
    m_pEnergyPannel->SetValue(static_cast<int>(Player().getStrength()));
    // The automatic dialog is told even when its automatic mode is off, so that it can react to
    // the new strength.
    if (m_pAutoFlirtDialog) m_pAutoFlirtDialog->onStrengthChange();
}
