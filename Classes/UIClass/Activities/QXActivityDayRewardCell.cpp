/*
 * Shows a daily reward and claims it. SetInfo works out from the server's time whether the reward
 * is open, and showButton joins that with the flag kept on the player. A tap goes through
 * onReward, which asks first when strength is high, to claim, which sends the request and sets the
 * flag once the server agrees.
 */
#include "QXActivityDayRewardCell.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"

REGISTER_CLASS(QXActivityDayRewardCell, "QXActivityDayRewardCell.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextWastefulClaim = 323;
/// Strength above this would be partly lost.
constexpr uint32_t kStrengthWorthClaiming = 35;
constexpr uint32_t kFlagBits = 32;

}  // namespace

engine::Ref<QXActivityDayRewardCell> QXActivityDayRewardCell::CreateCell(uint32_t rewardId) {
    const auto cell = LoadLayout<QXActivityDayRewardCell>();
    if (cell) cell->SetInfo(rewardId);
    return cell;
}

uint32_t QXActivityDayRewardCell::TakenFlag(uint32_t rewardId) {
    // Id 3 gives 1 << 3 = 8. Shifting a 32-bit value by 32 or more is undefined, so such ids give
    // 0.
    return rewardId < kFlagBits ? uint32_t{1} << rewardId : 0;
}

void QXActivityDayRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pRewardCard", m_pRewardCard);
    layout.member("m_pButton", m_pButton);
    layout.handler("onReward", &QXActivityDayRewardCell::onReward);
}

void QXActivityDayRewardCell::SetInfo(uint32_t rewardId) {
    m_rewardId = rewardId;
    const DailyRewardRecord* row = QXDailyRewardTable::getInstance()->getData(rewardId);
    if (!row) return m_pBody->setVisible(false);
    // The hours are those of the moment the page was built: it does not follow the clock.
    const uint32_t minute = QXGame::LocalTimeOfDay(Logic().activity().GetServerTime()) / kSecondsPerMinute;
    // Minutes are counted from local midnight: 12:30 is minute 750.
    m_open = row->isOpenAt(minute);
    m_pDesc->setString(row->text);
    m_pRewardCard->SetCard(row->cardId);
    m_pRewardCard->SetDelegate(this);
    showButton();
}

void QXActivityDayRewardCell::showButton() {
    const uint32_t flag = TakenFlag(m_rewardId);
    // An id without a flag cannot be known as taken, so its button depends on the hours alone.
    m_pButton->setEnabled(m_open && !(flag != 0 && Player().getUserFlag(flag)));
}

void QXActivityDayRewardCell::onReward() {
    // At 35 the claim goes out at once; from 36 on the player is asked first.
    if (Player().getStrength() > kStrengthWorthClaiming)
        QXYesNoDialog::Ask(Text2(kTextWastefulClaim), this, [this] { claim(); });
    else
        claim();
}

void QXActivityDayRewardCell::claim() {
    // A stale question may be answered after the meal was taken.
    const uint32_t flag = TakenFlag(m_rewardId);
    if (flag != 0 && Player().getUserFlag(flag)) return;
    AwaitReply(NetWorker::RequestAdopDayReward(m_rewardId), this, [this, flag](int result) {
        if (result != ResultCode::Success) return;
        // Must come before showButton, which reads the flag to disable the button.
        if (flag != 0) Player().setUserFlag(flag, true);
        showButton();
    });
}
