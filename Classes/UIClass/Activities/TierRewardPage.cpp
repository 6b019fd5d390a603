/*
 * Draws a page of reward tiers for the activity that its TierSource describes, reading tiers,
 * amount and load count through the source's functions. Entering starts a chain of two requests,
 * the state and then the tiers. The page is drawn when the second reply finds a newly loaded list;
 * otherwise the count is kept in m_loadsBefore and the one-second timer draws later. The same
 * timer keeps the activity's time running.
 */
#include "TierRewardPage.h"

#include <algorithm>

#include "ActivityData.h"
#include "DialogCover.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXProgressBar.h"
#include "RewardCards.h"
#include "Role.h"

using QXGame::Logic;

namespace {

constexpr const char* kTimer = "tiers";
constexpr int kTierPitch = 63;
constexpr int kTextAllReached = 415;
constexpr int kTextOver = 416;

}  // namespace

void TierRewardRow::bind(engine::Binder& layout) {
    layout.member("m_pBody", m_pBody);
    layout.member("m_pGround", m_pGround);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pRewardCard1", m_pRewardCard1);
    layout.member("m_pRewardCard2", m_pRewardCard2);
    layout.member("m_pFinishFlag", m_pFinishFlag);
}

void TierRewardRow::SetInfo(const TierSource& source, int index) {
    const std::vector<RewardTier>& tiers = source.tiers();
    // An index past the tiers hides the body.
    if (index < 0 || index >= static_cast<int>(tiers.size())) return m_pBody->setVisible(false);
    const RewardTier& tier = tiers[index];
    m_pDesc->setString(Text2(source.rowText, tier.value));
    ShowRewards(std::array{m_pRewardCard1, m_pRewardCard2}, tier.rewards, this);
    // Meeting the value exactly is enough: 300 reaches the tier of 300. _LoadData draws the same
    // line.
    m_pFinishFlag->setVisible(source.amount() >= tier.value);
}

void TierRewardPage::bind(engine::Binder& layout) {
    layout.member("m_pTimer", m_pTimer);
    layout.member("m_pNeedDiamond", m_pNeedDiamond);
    layout.member("m_pProgressNum", m_pProgressNum);
    layout.member("m_pProgressBar", m_pProgressBar);
    layout.member("m_rewardList", m_rewardList);
}

void TierRewardPage::onEnter() {
    ask();
    every(kTimer, 1, [this](float) { onTimer(); });
}

void TierRewardPage::onExit() {
    cancel(kTimer);
}

bool TierRewardPage::requestTiers() {
    const bool sent = AwaitReply(NetWorker::SendSingleRequestCMD(m_source.stateRequest), this, [this](int result) {
        if (result != ResultCode::Success) return onChainEnd();
        // The count is taken just before the tiers are asked for, so a change in it shows that a
        // list has come since.
        const uint32_t before = m_source.loads();
        const bool listed =
            AwaitReply(NetWorker::SendSingleRequestCMD(m_source.tierRequest), this, [this, before](int result) {
                onChainEnd();
                if (result != ResultCode::Success) return;
                // Rows built under a dialog would take its taps; the timer builds them once it has gone.
                if (m_source.loads() != before && !IsUnderDialog(*this)) return _LoadData();
                // Reached when no new list has come or a dialog covers the page. onTimer compares
                // against this count until it can draw.
                m_loadsBefore = before;
            });
        // If the second request is not sent, its handler will not end the chain, so it is ended
        // here.
        if (!listed) onChainEnd();
    });
    return sent;
}

void TierRewardPage::_LoadData() {
    const std::vector<RewardTier>& tiers = m_source.tiers();
    const uint32_t amount = m_source.amount();
    // The lowest tier not yet reached; 1 when all are.
    uint32_t next = 1;
    int unreached = 0;
    // Tiers of 100, 300 and 500 with an amount of 300 leave one unreached and make 500 the next;
    // the page then shows 200 missing, 300/500 and a bar at 60.
    for (const RewardTier& tier : tiers) {
        if (tier.value <= amount) continue;
        ++unreached;
        if (next == 1 || tier.value < next) next = tier.value;
    }
    // The scroll below relies on the tiers being in ascending order: with five tiers and three
    // unreached it goes to entry 2, the first not reached. With fewer than two unreached there is
    // no scroll.
    m_rewardList->Show(tiers.size(), {.pitch = kTierPitch, .opensAtTop = false}, [this](int index) {
        auto row = createRow(index);
        if (row) row->SetInfo(m_source, index);
        return row;
    });

    QXGame::ActivityData& activity = Logic().activity();
    activity.UpdateActvityStateTime();
    m_pTimer->setString(Role::getTimeStr(activity.GetActvityStateTime(m_source.activityId), true));
    // An unreached tier is always above the amount, so this tells the cases apart and keeps the
    // unsigned subtraction from wrapping.
    if (next <= amount)
        m_pNeedDiamond->setString(Text2(kTextAllReached));
    else
        m_pNeedDiamond->setString(Text2(m_source.missingText, next - amount));
    m_pProgressNum->setString(Utility::Format("%d/%d", amount, next));
    // next is at least 1, so the division is sound even without tiers.
    m_pProgressBar->setProgress(amount * 100.0f / next);
    // The first tier not reached comes to the bottom edge, below those reached.
    if (unreached >= 2) m_rewardList->ScrollToEntry(static_cast<int>(tiers.size()) - unreached, false);
}

void TierRewardPage::onTimer() {
    if (m_loadsBefore && m_source.loads() != *m_loadsBefore && !IsUnderDialog(*this)) {
        // Cleared before drawing, so that one wait leads to one drawing.
        m_loadsBefore.reset();
        _LoadData();
    }
    QXGame::ActivityData& activity = Logic().activity();
    const uint32_t before = activity.GetActvityStateTime(m_source.activityId);
    // Once the time is 0 each tick ends here, so the closing text is written on the tick that
    // brings it to 0.
    if (before == 0) return;
    activity.UpdateActvityStateTime();
    if (activity.GetActvityStateTime(m_source.activityId) == 0)
        m_pTimer->setString(Text2(kTextOver));
    else
        m_pTimer->setString(Role::getTimeStr(before, true));
}
