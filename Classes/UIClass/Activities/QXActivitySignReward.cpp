/*
 * Fills a list with one cell for each sign-in day when the request's callback runs, and repeats
 * the request whenever m_dayTurn reports a new day.
 */
#include "QXActivitySignReward.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXActivitySignRewardCell.h"
#include "SignInDays.h"

REGISTER_CLASS(QXActivitySignReward, "QXActivitySignReward.ccbi");

namespace {

constexpr int kDayPitch = 63;

}  // namespace

void QXActivitySignReward::bind(engine::Binder& layout) {
    layout.member("m_rewardList", m_rewardList);
}

void QXActivitySignReward::onEnter() {
    SignInDays::Request(this, [this] { showDays(); });
    // Whether today is signed is the sign-in state's own, which a new day opens again.
    m_dayTurn.Start(this, [this] { SignInDays::Request(this, [this] { showDays(); }); });
}

void QXActivitySignReward::showDays() {
    const std::vector<uint32_t> days = SignInDays::Days();
    const int next = QXGame::Logic().activity().signIn.info.days_signed;
    // The count of signed days is also the index of the next one: with 2 signed, entry 2 is the
    // third day. In a list of 7, a count of 6 or more doesn't scroll, as no entry follows.
    const bool scrolls = next + 1 < static_cast<int>(days.size());
    m_rewardList->Show(days, {.pitch = kDayPitch, .opensAtTop = false},
                       [](uint32_t day) { return QXActivitySignRewardCell::CreateCell(day); });
    if (scrolls) m_rewardList->ScrollToEntry(next, false);
}
