/*
 * Shows a ranking by recharged amount, the rewards for its places and the time left. Entering asks
 * for the ranking on the next frame, its reply asks for the reward list, and the second reply
 * rebuilds both tables from the shared activity data. A one-second timer runs the countdown and
 * starts the same pair of requests again when the player's own recharge amount has changed.
 * m_pending covers the pair, so the timer does not start another in between.
 */
#include "QXRechargeRank.h"

#include "ActivityData.h"
#include "DialogCover.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXActivityFrameUI.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXShopUI.h"
#include "RewardTiers.h"
#include "TimeLeft.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRechargeRank, "QXRechargeRank.ccbi");
REGISTER_CLASS(QXRechargeRankCell, "QXRechargeRankCell.ccbi");
REGISTER_CLASS(QXRechargeRankRewardCell, "QXRechargeRankRewardCell.ccbi");

namespace {

enum WaitId { kWaitRanking = 912, kWaitRewards = 913 };
constexpr uint32_t kRankingActivity = 29;
constexpr int kTextUnranked = 199;
constexpr int kTextOnePlace = 494;
constexpr int kTextPlaces = 495;
constexpr int kRankPitch = 27;
constexpr int kRewardPitch = 60;
constexpr const char* kTimer = "ranking-timer";

const acu_recharge_list& Ranking() {
    return QXGame::Logic().activity().rechargeRanking;
}

// Keyed by the last place a tier covers; the map keeps the keys unique and ascending, which the
// reward rows rely on.
std::map<uint32_t, RewardTier>& RankTiers() {
    return AcuRechargeRewardManager::getInstance()->rankTiers;
}

}  // namespace

bool QXRechargeRank::ShowDialog() {
    return PushScene(LoadScene<QXRechargeRank>());
}

void QXRechargeRank::bind(engine::Binder& layout) {
    layout.member("m_pMyRank", m_pMyRank);
    layout.member("m_pRankList", m_pRankList);
    layout.member("m_pTimeCounter", m_pTimeCounter);
    layout.member("m_pRewardList", m_pRewardList);
    layout.handler("onClose", &QXRechargeRank::onClose);
    layout.handler("onReward", &QXRechargeRank::onReward);
    layout.handler("onRank", &QXRechargeRank::onRank);
}

void QXRechargeRank::onLoaded() {
    m_notedRecharge = Player().getRecharge();
}

void QXRechargeRank::onEnter() {
    // Drops actions still running on the list, so that entering again starts from a clean state.
    m_pRankList->stopActions();
    NextFrame(m_pRankList, [this] { DelayRequest(); });
    every(kTimer, 1, [this](float) { _onTimer(); });
}

void QXRechargeRank::onExit() {
    cancel(kTimer);
}

void QXRechargeRank::DelayRequest() {
    // If nothing was sent, the noted amount stays as it was, so a changed amount makes the timer
    // try again a second later.
    if (!AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::EnterRechargeReward), this, kWaitRanking)) return;
    m_pending = true;
    // Noted when the request goes out: a recharge made during the wait still differs from it and
    // brings a new request afterwards.
    m_notedRecharge = Player().getRecharge();
}

void QXRechargeRank::OnWaitingEnd(int waitId) {
    if (QXWaitingDialog::Result() != ResultCode::Success) {
        // The amount is already noted, so after a failure the timer asks again only once the
        // amount changes.
        m_pending = false;
        return;
    }
    if (waitId == kWaitRanking) {
        // m_pending stays set here, because the tables are built only after the second reply.
        AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::RechargeRewardList), this, kWaitRewards);
    } else if (waitId == kWaitRewards) {
        // The timer asks again while the shop that the ranking opens is in front: rows built under it would take its
        // taps, so they are built once it has gone.
        WhenUncovered(*m_pRewardList, "rebuild", [this] {
            _reloadData();
            _initUI();
        });
        // Does not wait for the rebuild, which may still be held back by what covers the list.
        m_pending = false;
    }
}

void QXRechargeRank::_reloadData() {
    const uint32_t own = Ranking().own_rank;
    // Own rank 0 stands for not being ranked.
    m_pMyRank->setText(own == 0 ? Text2(kTextUnranked) : std::to_string(own));
    QXGame::ActivityData& activity = QXGame::Logic().activity();
    // The state time is brought up to date before it is read on the next line.
    activity.UpdateActvityStateTime();
    // Starts from at least 1, even when the time left is 0 or less.
    m_countdown = std::max<int>(static_cast<int>(activity.GetActvityStateTime(kRankingActivity)), 1);
    // The last-ranked in the bottom row, up to rank 1 in the top one, which is brought into view.
    const int count = static_cast<int>(Ranking().ranking.size());
    m_pRankList->Show(count, {.pitch = kRankPitch, .topDown = false},
                      [](int entry) { return engine::Ref<QXTableCellView>(QXRechargeRankCell::CreateCell(entry)); });
    if (count > 0) m_pRankList->ScrollToEntry(count - 1, false);
}

void QXRechargeRank::_initUI() {
    showCountdown();
    m_rewardKeys.clear();
    for (const auto& [key, tier] : RankTiers()) m_rewardKeys.push_back(key);
    // The map gives ascending keys; reversed, the worst tier is entry 0 at the bottom and the best
    // is at the top, as in the ranking.
    std::ranges::reverse(m_rewardKeys);
    // Each row reads from the place after the next row's last; the best tier, last, from place 1.
    m_pRewardList->Show(
        m_rewardKeys.size(), {.pitch = kRewardPitch, .topDown = false}, [keys = m_rewardKeys](int entry) {
            // The last entry has no better tier after it and gets 0, which makes its range begin
            // at place 1.
            const uint32_t next = static_cast<size_t>(entry) + 1 < keys.size() ? keys[entry + 1] : 0;
            return engine::Ref<QXTableCellView>(QXRechargeRankRewardCell::CreateCell(keys[entry], next));
        });
    if (!m_rewardKeys.empty()) m_pRewardList->ScrollToEntry(static_cast<int>(m_rewardKeys.size()) - 1, false);
}

void QXRechargeRank::showCountdown() {
    m_pTimeCounter->setText(DaysAndTime(m_countdown));
}

void QXRechargeRank::_onTimer() {
    // Counts down to 0 and stops there, so the text does not go negative.
    if (m_countdown >= 1) {
        --m_countdown;
        showCountdown();
    }
    if (!m_pending && Player().getRecharge() != m_notedRecharge) DelayRequest();
}

void QXRechargeRank::onClose() {
    engine::director().popScene();
}

void QXRechargeRank::onRank() {
    QXShopUI::showShop(SalePropTypeEnum::Recharge);
}

void QXRechargeRank::onReward() {
    // Once the activity is over the button does nothing.
    if (!QXGame::Logic().activity().IsActivityOver(kRankingActivity)) QXActivityFrameUI::ShowDialog(kRankingActivity);
}

// ---- The rows ----

engine::Ref<QXRechargeRankCell> QXRechargeRankCell::CreateCell(int index) {
    auto row = LoadLayout<QXRechargeRankCell>();
    if (row) row->SetInfo(index);
    return row;
}

// Row 0 is the last-ranked entry.
void QXRechargeRankCell::SetInfo(int index) {
    const auto& entries = Ranking().ranking;
    const int count = static_cast<int>(entries.size());
    // The ranking is read afresh, so an index that no longer fits it hides the row instead of
    // reading past the end.
    setVisible(index >= 0 && index < count);
    if (!isVisible()) return;
    // The data begins with rank 1. With 5 entries, row 0 shows entries[4] as rank 5 and row 4
    // shows entries[0] as rank 1.
    const role_acu_recharge_info& entry = entries[count - 1 - index];
    ShowEntry(count - index, entry.name.view(), std::to_string(uint32_t{entry.amount}));
}

engine::Ref<QXRechargeRankRewardCell> QXRechargeRankRewardCell::CreateCell(uint32_t key, uint32_t nextKey) {
    auto row = LoadLayout<QXRechargeRankRewardCell>();
    if (row) row->SetInfo(key, nextKey);
    return row;
}

void QXRechargeRankRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRewardCard1", m_pRewardCard1);
    layout.member("m_pRewardCard2", m_pRewardCard2);
    layout.member("m_pDesc", m_pDesc);
}

void QXRechargeRankRewardCell::SetInfo(uint32_t key, uint32_t nextKey) {
    const auto tier = RankTiers().find(key);
    // A tier that is no longer in the map hides the row.
    setVisible(tier != RankTiers().end());
    if (!isVisible()) return;
    ShowGifts(std::array{m_pRewardCard1, m_pRewardCard2}, tier->second.rewards);
    // With keys 10, 3 and 1, the rows read places 4 to 10, places 2 to 3, and place 1 alone. The
    // key must be greater than nextKey, as the unsigned difference would otherwise wrap; the
    // descending order of the keys ensures it.
    m_pDesc->setString(key - nextKey > 1 ? Text2(kTextPlaces, nextKey + 1, key) : Text2(kTextOnePlace, key));
}
