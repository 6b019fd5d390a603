/*
 * Shows the contest's ranking as a scene of its own. The prize bands come from a local table and
 * stand at once; the player's place, the contest's state and the ranking are drawn from the
 * contest data after the reply to a request sent a frame later. The time left is read from the
 * same data every second, so the scene keeps no count of its own.
 */
#include "QXContestRank.h"

#include "ActivityData.h"
#include "ContestData.h"
#include "Destinations.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXContestRankCell.h"
#include "QXContestRewardCell.h"
#include "RewardTables.h"
#include "Role.h"
#include "TimeLeft.h"
#include "Toolkit.h"

REGISTER_CLASS(QXContestRank, "QXContestRank.ccbi");

using namespace QXGame;

namespace {

constexpr int kTextNotRanked = 199;
constexpr int kTextUntilTheEnd = 176;
constexpr int kTextUntilTheOpening = 177;
constexpr const char* kTimer = "countdown";
constexpr int kRankPitch = 27, kRewardPitch = 60;

ContestData& Contest() {
    return Logic().contest();
}

}  // namespace

void QXContestRank::ShowDialog() {
    PushScene(LoadScene<QXContestRank>());
}

void QXContestRank::bind(engine::Binder& layout) {
    layout.member("m_pMyRank", m_pMyRank);
    layout.member("m_pRankList", m_pRankList);
    layout.member("m_pActivityState", m_pActivityState);
    layout.member("m_pTimeCounter", m_pTimeCounter);
    layout.member("m_pRewardList", m_pRewardList);
    layout.handler("onClose", &QXContestRank::onClose);
    layout.handler("onReward", &QXContestRank::onReward);
}

void QXContestRank::onEnter() {
    NextFrame(m_pRankList, [this] {
        // One handler serves both the reply and the case where nothing could be sent. A reply that
        // reports a failure draws nothing. The empty argument stands for 0, so the last known
        // ranking appears as long as ResultCode::Success has that value.
        const auto show = [this](int result) {
            if (result == ResultCode::Success) _reloadData();
        };
        // Unconnected, the ranking is the last one known.
        if (!AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ContestRankList), this, show)) show({});
    });
    _initUI();
    // The first call is made by hand, or the counter would show the layout's text until the first
    // tick.
    _onTimer();
    every(kTimer, 1, [this](float) { _onTimer(); });
}

void QXContestRank::onExit() {
    cancel(kTimer);
}

void QXContestRank::onClose() {
    engine::director().popScene();
}

/// The contest's prizes are exchanged in the activity centre.
void QXContestRank::onReward() {
    OpenActivityCentre(QXGame::kExchangeGiftActivity);
}

/// The first band on top.
void QXContestRank::_initUI() {
    // The list holds the bands' ids, since each cell finds its band by id and not by position.
    std::vector<uint8_t> keys;
    for (const ContestRankRewardRecord& band : QXContestRankRewardTable::getInstance()->rows()) keys.push_back(band.id);
    m_pRewardList->Show(std::move(keys), {.pitch = kRewardPitch},
                        [](uint8_t key) { return QXContestRewardCell::CreateCell(key); });
}

void QXContestRank::_reloadData() {
    // Place 0 stands for a player without a rank.
    m_pMyRank->setText(Contest().place == 0 ? Text2(kTextNotRanked) : std::to_string(Contest().place));
    // The heading says what the counter runs to: the next opening once the contest is over, else
    // its end.
    m_pActivityState->setText(Text2(Contest().IsStateOver() ? kTextUntilTheOpening : kTextUntilTheEnd));
    // Entries count from 0 and places from 1, so the top entry asks for the cell of place 1.
    m_pRankList->Show(Contest().ranking.size(), {.pitch = kRankPitch},
                      [](int entry) { return QXContestRankCell::CreateCell(entry + 1); });
}

void QXContestRank::_onTimer() {
    const uint32_t left = Contest().GetStateTime();
    // At 0 the text is left as it last stood.
    if (left >= 1) m_pTimeCounter->setText(DaysAndTime(static_cast<int>(left)));
}
