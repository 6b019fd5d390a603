/*
 * Runs the contest page as a chain of requests and redraws. The first entry asks for the contest;
 * its reply draws the numbers and picks the first option, and that choice asks for opponents,
 * whose reply fills the slots. Tapping a model asks for a fight or, with no contests left, offers
 * to buy more; the fight's result is handled on the next entry of the page. The redraws read the
 * shared contest data, whose over state switches the page from opponents to the final top places.
 */
#include "QXContestUI.h"

#include "ContestData.h"
#include "GameLogicInfo.h"
#include "HJFloatTipUI.h"
#include "NetArena.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "PlayerFightRequest.h"
#include "PlayerInfoManager.h"
#include "QXCommonConfigTable.h"
#include "QXContestRank.h"
#include "QXDialogManager.h"
#include "QXFightScene.h"
#include "QXLabelTTF.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXShopData.h"
#include "QXTileScene.h"
#include "QXUserAnalytics.h"
#include "RequestWord.h"
#include "SharedRecords.h"
#include "Toolkit.h"

REGISTER_CLASS(QXContestUI, "QXContestUI.ccbi");

using namespace QXGame;

namespace {

constexpr const char* kPage = "QXContestUI";
constexpr const char* kTimer = "contest";

constexpr int kTextNotRanked = 199;
constexpr int kTextPointsGained = 486;
constexpr int kTextBuyContests = 487;
constexpr int kTextFinalPlace = 488;
constexpr int kTextNotPlaced = 489;
constexpr int kTextPlaceOf = 490;
constexpr int kTextPointsOfVictory = 491;
constexpr int kTextShortOfDiamonds = 55;

constexpr int kWaitEnter = 202, kWaitOpponents = 203, kWaitFight = 204, kWaitPurchase = 205;
constexpr uint32_t kPlazaScene = 1002;
constexpr uint32_t kContestFightType = 1002;
constexpr uint8_t kRefreshWanted = 0, kOfferWanted = 3;

/// The children of an opponent's slot, by tag.
enum SlotPart { kModel = 1, kName, kCaption, kValue, kFinalPlace, kPoints };

constexpr engine::Color kFinalNameColour{150, 150, 255};
constexpr engine::Point kTipPlace{240, 160};
constexpr float kTipSeconds = 1.5f;

ContestData& Contest() {
    return Logic().contest();
}

uint32_t PriceOfContests() {
    return Logic().shop().GetSalePrice(QXShopData::kContestAttemptGoods);
}

}  // namespace

engine::Ref<engine::Scene> QXContestUI::scene() {
    return LoadScene<QXContestUI>();
}

engine::Color QXContestUI::ColourOfPoints(uint32_t points) {
    // The limits are inclusive: 14 is still green, 15 to 20 are light blue, and 21 upward is
    // purple.
    if (points <= 14) return {50, 255, 50};
    if (points <= 20) return {150, 150, 255};
    return {255, 50, 255};
}

void QXContestUI::bind(engine::Binder& layout) {
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.members("m_pContester", m_pContesters);
    layout.member("m_pMyRank", m_pMyRank);
    layout.member("m_pMyPoint", m_pMyPoint);
    layout.member("m_pLeftTimes", m_pLeftTimes);
    layout.member("m_pFreeCD", m_pFreeCD);
    layout.member("m_pReflashButton", m_pReflashButton);
    layout.members("m_pSelectButton", m_pSelectButtons);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pNormalLayer", m_pNormalLayer);
    layout.member("m_pOverLayer", m_pOverLayer);
    layout.member("m_pOverTip", m_pOverTip);
    layout.handler("onClose", &QXContestUI::onClose);
    layout.handler("onReflash", &QXContestUI::onReflash);
    layout.handler("onHelp", &QXContestUI::onHelp);
    layout.handler("onRank", &QXContestUI::onRank);
    layout.handler("onSelect", &QXContestUI::onSelect);
}

void QXContestUI::onLoaded() {
    for (engine::Node* slot : m_pContesters) slot->setVisible(false);
}

void QXContestUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    // The tile scene doubles as the first-entry mark: while it is set, neither the set-up nor the
    // entry request runs again.
    if (!m_pTileScene) {
        m_pEnergyPannel->SetType(EOneValuePannelType::Energy);
        m_pEnergyPannel->FollowRole();
        m_pEnergyPannel->setVisible(Player().getEnergy() != 0);
        auto tiles = QXTileScene::create();
        tiles->LoadSceneByID(kPlazaScene);
        m_pTileScene = m_pSceneLayer->add(tiles);
        // The entry is asked for once: later entries are returns from a fight.
        NextFrame(m_pSceneLayer, [this] { _delayEnterReq(); });
    }
    if (m_fightPending) NextFrame(m_pSceneLayer, [this] { _showFightReward(); });
    every(kTimer, 1, [this](float) {
        _updateFreeCountdown();
        // The exchange reads and clears the flag in one step, so one wish for a redraw gives one
        // redraw, however many ticks follow.
        if (std::exchange(Contest().needsRefresh, false)) _updateUI();
    });
    // The new day's contests; an offer to buy one, made before midnight, is withdrawn.
    m_dayTurn.Start(this, [this] {
        if (QXYesNoDialog* offer = m_buyOffer) offer->removeFromParent();
        _updateUI();
    });
}

void QXContestUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    cancel(kTimer);
}

void QXContestUI::onClose() {
    engine::director().popScene();
}

void QXContestUI::onRank() {
    QXContestRank::ShowDialog();
}

void QXContestUI::onHelp() {
    const char* help = QXCommonConfigTable::getInstance()->getSValue(Setting::ContestHelp);
    QXYesNoDialog::ShowDialog(nullptr, 0, help ? help : "");
}

void QXContestUI::onSelect(engine::Button* option) {
    // The buttons' tags count from 1 and the options from 0, so tag 2 picks option 1. Any tag but
    // 1 or 2 is dropped by _setSelect.
    _setSelect(option->tag() - 1);
}

void QXContestUI::onReflash() {
    _requestOpponent(true);
}

void QXContestUI::OnWaitingEnd(int waitId, int result) {
    if (result == ResultCode::NotEnoughEnergy) QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this);
    if (result != ResultCode::Success) return;
    switch (waitId) {
        case kWaitEnter:
            _updateUI();
            // m_option starts at kNoOption, so this first call passes the repeat test in
            // _setSelect and goes on to ask for opponents, unless the round is over.
            _setSelect(0);
            // Once the round is over _requestOpponent sends nothing, so the ranking is asked for
            // instead; both replies end in _updateOpponentModel, which picks its list by the same
            // test.
            if (Contest().IsStateOver()) read(NetWorker::SendSingleRequestCMD(Cmd::ContestRankList), kWaitOpponents);
            break;
        case kWaitOpponents: _updateOpponentModel(); break;
        case kWaitFight:
            QXFightScene::ShowFight(true);
            Player().CostContestLeftTimes();
            m_fightPending = true;
            break;
        case kWaitPurchase: _updateUI(); break;
        default: engine::logWarning("QXContestUI: no wait %d", waitId);
    }
}

void QXContestUI::_delayEnterReq() {
    read(NetWorker::SendSingleRequestCMD(Cmd::EnterContest), kWaitEnter);
}

/// Unconnected, what is known of the contest shows.
void QXContestUI::read(int request, int waitId) {
    // A false return means no reply will come, so OnWaitingEnd is called at once, before read
    // returns, and the chain of steps goes on with the stored data.
    if (!AwaitReply(request, this, [this, waitId](int result) { OnWaitingEnd(waitId, result); }))
        OnWaitingEnd(waitId, ResultCode::Success);
}

void QXContestUI::onSaleDailogEnd(int result) {
    if (result == kSaleDone) m_pEnergyPannel->SetValue(static_cast<int>(Player().getEnergy()));
}

// ---- Options and opponents ----

void QXContestUI::_setSelect(int option) {
    // A repeat of the chosen option returns early, so no second request goes out for the same
    // list.
    if (option < 0 || option > 1 || option == m_option) return;
    m_option = option;
    m_pReflashButton->setEnabled(option == 0 && !Contest().IsStateOver());
    for (int each = 0; each < 2; ++each)
        m_pSelectButtons[each]->setPicture(each == option ? "Common.plist:cmDanXuanYes.png"
                                                          : "Common.plist:cmDanXuanNo.png");
    _requestOpponent(false);
}

void QXContestUI::_requestOpponent(bool refresh) {
    if (Contest().IsStateOver()) return;
    // The test m_option <= 0 also covers kNoOption, so a request made before any choice counts as
    // the first option. The second value is 0 when a refresh is asked for and 3 otherwise.
    read(NetArena::RequestGetContester(m_option <= 0, refresh ? kRefreshWanted : kOfferWanted), kWaitOpponents);
}

void QXContestUI::_updateUI() {
    const bool over = Contest().IsStateOver();
    SetVisible({m_pEnergyPannel, m_pReflashButton, m_pNormalLayer}, !over);
    m_pOverLayer->setVisible(over);
    if (over) {
        m_pOverTip->setString(Contest().place != 0 ? Text2(kTextFinalPlace, Contest().place) : Text2(kTextNotPlaced));
        return;
    }
    // Place 0 stands for having no place, here and in the final line above.
    m_pMyRank->setString(Contest().place == 0 ? Text2(kTextNotRanked) : std::to_string(Contest().place));
    m_pMyPoint->setString(std::to_string(Contest().points));
    _updateFreeCountdown();
    m_pLeftTimes->setString(std::to_string(Player().GetContestLeftTimes()));
    m_pEnergyPannel->ShowValueSub(static_cast<int>(Player().getEnergy()));
}

void QXContestUI::_updateFreeCountdown() {
    const uint32_t left = Contest().GetRefreshTime();
    m_pFreeCD->setVisible(left >= 1);
    if (left >= 1) m_pFreeCD->setString(Role::getTimeStr(left, true));
}

void QXContestUI::_updateOpponentModel() {
    const bool over = Contest().IsStateOver();
    // Each slot is filled from one of two lists: the opponents while the round runs, the ranking
    // once it is over. After the round, i = 0 shows ranking[0] with place 1.
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* slot = m_pContesters[i];
        auto* model = dynamic_cast<QXMainModelUI*>(slot->childByTag(kModel));
        // Indexed by tag: kPoints is 6, so the array has 7 entries, of which 0 and kModel stay
        // unused.
        std::array<QXLabelTTF*, kPoints + 1> labels{};
        bool complete = model != nullptr;
        for (int part = kName; part <= kPoints; ++part) {
            labels[part] = dynamic_cast<QXLabelTTF*>(slot->childByTag(part));
            complete = complete && labels[part];
        }
        // A slot with a missing or mistyped child is hidden as a whole, since the lines below use
        // its parts unchecked.
        if (!complete) {
            engine::logError("QXContestUI: slot %d lacks a part", i + 1);
            slot->setVisible(false);
            continue;
        }
        labels[kFinalPlace]->setVisible(over);
        SetVisible({labels[kCaption], labels[kValue], labels[kPoints]}, !over);

        const opponent_brief_info* player = nullptr;
        if (over && i < static_cast<int>(Contest().ranking.size())) player = &Contest().ranking[i];
        if (!over && i < static_cast<int>(Contest().opponents.size()))
            player = Contest().opponents[i] ? &Contest().opponents[i]->brief : nullptr;
        slot->setVisible(player != nullptr);
        if (!player) continue;

        model->SetClickable(!over);
        model->SetDelegate(over ? nullptr : this);
        labels[kName]->setString(player->name.view());
        if (over) {
            labels[kName]->setColor(kFinalNameColour);
            labels[kFinalPlace]->setString(Text2(kTextPlaceOf, i + 1));
        } else {
            labels[kValue]->setString(std::to_string(player->shown_power));
            // In the opponents' list, rank carries the points for beating this player and not a
            // place, and the same number picks the name's colour. A rank of 18 gives 18 points and
            // a light blue name.
            labels[kPoints]->setString(Text2(kTextPointsOfVictory, player->rank));
            labels[kName]->setColor(ColourOfPoints(player->rank));
        }
        // An entry with role_id 0 gets its texts but no new model, and a tap on it is refused in
        // _requestFightWithIndex.
        if (player->role_id == 0) continue;
        uint32_t modelId = 0;
        std::string body, head;
        if (!Role::getPlayerShowImage(player->user_type, modelId, body, head)) {
            engine::logError("QXContestUI: avatar %u is unknown", uint32_t{player->user_type});
            model->setVisible(false);
            model->SetClickable(false);
            slot->setVisible(false);
            continue;
        }
        model->SetModel(modelId, body);
    }
}

void QXContestUI::OnModelClicked(QXMainModelUI* model) {
    // The slot's tag, not the model's, tells which opponent was tapped. It counts from 1, so tag 3
    // fights opponents[2]; a model without a parent gives 0 and is ignored.
    const int slot = model->parent() ? model->parent()->tag() : 0;
    if (slot >= 1) _requestFightWithIndex(slot - 1);
}

void QXContestUI::_requestFightWithIndex(int index) {
    if (m_dayTurn.Due() || Contest().IsStateOver() || index < 0 ||
        index >= static_cast<int>(Contest().opponents.size()))
        return;
    const opponent_brief_info* opponent = Contest().opponents[index] ? &Contest().opponents[index]->brief : nullptr;
    if (!opponent || opponent->role_id == 0) return;
    if (Player().GetContestLeftTimes() >= 1) {
        // Not sent through read, which would take a missing connection for success and open a
        // fight that was never granted.
        AwaitReply(NetArena::RequestContestWith(*opponent, kContestFightType), this,
                   [this](int result) { OnWaitingEnd(kWaitFight, result); });
        return;
    }
    const int each = QXCommonConfigTable::getInstance()->getDValue(Setting::ContestChallengesBought);
    m_buyOffer = QXYesNoDialog::Ask(Text2(kTextBuyContests, PriceOfContests(), each), this, [this] {
        // Asked before midnight and answered after it, the offer may have been overtaken by the new day's contests.
        if (m_dayTurn.Due() || Player().GetContestLeftTimes() >= 1) return;
        if (Player().getDiamond() < PriceOfContests()) {
            OfferRecharge();
            return QXErrorPopUI::showErrorPop(Text2(kTextShortOfDiamonds));
        }
        AwaitReply(NetArena::RequestContestBuyCount(1), this,
                   [this](int result) { OnWaitingEnd(kWaitPurchase, result); });
    });
}

// ---- After a fight ----

void QXContestUI::_showFightReward() {
    // Cleared first, so that a later entry that does not follow a fight brings no reward up again.
    m_fightPending = false;
    const PlayerFightRequest& fight = Logic().playerFight();
    // A fight whose word is not kWordDone changes nothing; one that was not won updates the
    // numbers but keeps the opponents; a won one also asks for a refresh of them.
    if (fight.word != kWordDone) return;
    _updateUI();
    if (fight.verdict != kFightWon) return;
    _requestOpponent(true);
    // The card is taken out of the shared data as it is read, so it is shown once. The points tip
    // then waits for onRewardShowFinished; without a card it comes at once.
    if (const uint32_t card = std::exchange(Contest().wonCard, 0)) {
        QXDialogManager::GetSingletion().ShowCardReward(card, this);
        return;
    }
    showPointsGained();
}

void QXContestUI::onRewardShowFinished() {
    showPointsGained();
}

void QXContestUI::showPointsGained() {
    if (const int32_t points = std::exchange(Contest().pointsGained, 0); points > 0)
        HJFloatTipUI::showTip(Text2(kTextPointsGained, points), kTipPlace, kTipSeconds);
}
