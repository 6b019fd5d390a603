/*
 * Fills the festival's ranking scene in two stages. On entering, the texts and rank rewards that
 * local data can supply are set at once and a one-second timer starts, while the request for the
 * ranking is put off to the next frame. A successful reply then brings the rank, the props, the
 * leading collectors and the time left. From there the timer counts m_countdown down by itself,
 * without asking again. ShowDialog, onExit and CleanSceneRef share one open counter, so each way
 * in or out has to go through it.
 */
#include "QXFestival.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXActivityFrameUI.h"
#include "QXFestivalListCell.h"
#include "QXFestivalRewardCell.h"
#include "QXLabelTTF.h"
#include "RewardTables.h"
#include "Role.h"
#include "TimeLeft.h"

REGISTER_CLASS(QXFestival, "QXFestival.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kTimer = "festival";
constexpr int kTextExchangeable = 329;
constexpr int kTextTotal = 330;
constexpr int kTextHistory = 338;
constexpr int kTextUnranked = 199;
constexpr int kRankPitch = 27;
constexpr int kRewardPitch = 60;
constexpr uint8_t kStateRunning = 2, kStateEnding = 3;

OpenCounter openCounter;

engine::Ref<engine::Scene> scene() {
    return LoadScene<QXFestival>();
}

// Both buttons hang on the time left to exchange gifts, the turntable's too. At zero the press
// does nothing.
void OpenIfExchanging(uint32_t activityId) {
    if (Logic().activity().GetLeftExchangeGiftTime() != 0) QXActivityFrameUI::ShowDialog(activityId);
}

}  // namespace

bool QXFestival::ShowDialog() {
    return openCounter.PushOnce(&scene);
}

void QXFestival::CleanSceneRef() {
    openCounter.Reset();
}

void QXFestival::bind(engine::Binder& layout) {
    layout.member("m_pMyRank", m_pMyRank);
    layout.member("m_pRankList", m_pRankList);
    layout.member("m_pGoodTip", m_pGoodTip);
    layout.member("m_pTimeCounter", m_pTimeCounter);
    layout.member("m_pRewardList", m_pRewardList);
    layout.member("m_pLeftGoodName", m_pLeftGoodName);
    layout.member("m_pTotalGoodName", m_pTotalGoodName);
    layout.member("m_pLeftGoodNum", m_pLeftGoodNum);
    layout.member("m_pTotalGoodNum", m_pTotalGoodNum);
    layout.handler("onClose", [](engine::Button*) { engine::director().popScene(); });
    layout.handler("onReward", [](engine::Button*) { OpenIfExchanging(QXGame::kExchangeGiftActivity); });
    layout.handler("onRank", [](engine::Button*) { OpenIfExchanging(QXGame::kTurnTableActivity); });
    layout.handler("onRule", &QXFestival::onRule);
}

// The request waits a frame so that _initUI has run before a reply is drawn: _initUI sets the
// countdown to 0 and would wipe out a time already received.
void QXFestival::onEnter() {
    m_pRankList->stopActions();
    NextFrame(m_pRankList, [this] { DelayRequest(); });
    _initUI();
    every(kTimer, 1, [this](float) { _onTimer(); });
}

void QXFestival::onExit() {
    cancel(kTimer);
    openCounter.Leave();
}

// On a failed reply the scene keeps what _initUI has put there, and nothing is asked again until
// the scene is next entered.
void QXFestival::DelayRequest() {
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::FestivalState), this, [this](int result) {
        if (result == ResultCode::Success) _reloadData();
    });
}

void QXFestival::_initUI() {
    const uint32_t propId = Logic().activity().festival.propId;
    const CardRecord* prop = QXCardTable::getInstance()->getData(propId);
    // The total stands under a heading that names the prop; until the prop is known a bare number would name nothing.
    m_pTotalGoodNum->setVisible(prop != nullptr);
    if (prop) {
        m_countdown = 0;
        m_pTimeCounter->setText(DaysAndTime(0));
        m_pGoodTip->setString(Text2(kTextHistory, prop->name));
        m_pLeftGoodName->setString(Text2(kTextExchangeable, prop->name));
        m_pTotalGoodName->setString(Text2(kTextTotal, prop->name));
        m_pLeftGoodNum->setString(std::to_string(Player().getLeftSCardNum(propId)));
    }
    // The cells look their row up by id, so the list is given the ids and not positions.
    std::vector<uint32_t> keys;
    for (const FestivalRankRewardRecord& row : QXFestivalRankRewardTable::getInstance()->rows()) keys.push_back(row.id);
    m_pRewardList->Show(std::move(keys), {.pitch = kRewardPitch},
                        [](uint32_t key) { return QXFestivalRewardCell::CreateCell(key); });
}

void QXFestival::_reloadData() {
    const get_festival_rank_res& rank = Logic().activity().festival.rank;
    m_pMyRank->setText(rank.own_rank == 0 ? Text2(kTextUnranked) : std::to_string(rank.own_rank));
    // In any other state the countdown starts at 1, so that the next tick takes it to 0 and writes
    // that time. Set to 0 directly, it would be stopped by the guard in _onTimer and the old text
    // would stay.
    m_countdown = rank.state == kStateRunning || rank.state == kStateEnding ? static_cast<int>(rank.seconds_left) : 1;
    m_pTotalGoodNum->setString(std::to_string(rank.own_props));
    m_pRankList->Show(rank.ranking.size(), {.pitch = kRankPitch},
                      [](int entry) { return QXFestivalListCell::CreateCell(entry); });
}

// The time is lowered before it is drawn: after a reply with 10 seconds left, the first text shows
// 9. At 0 the text stands.
void QXFestival::_onTimer() {
    if (m_countdown < 1) return;
    --m_countdown;
    m_pTimeCounter->setText(DaysAndTime(m_countdown));
}

// Shows the rules of the first enabled festival in the table that has not run out by the device's
// clock. One that starts at 1000 and lasts 600 seconds still counts at 1599 and is passed over
// from 1600 on. Without a match no dialog opens.
void QXFestival::onRule() {
    for (const FestivalRecord& festival : QXFestivalTable::getInstance()->rows()) {
        if (!festival.enabled || festival.seconds <= std::difftime(std::time(nullptr), festival.start)) continue;
        QXYesNoDialog::ShowDialog(nullptr, 0, festival.rules);
        return;
    }
}
