/*
 * Forwards each request to the screen or data that answers it, so that callers depend on plain
 * functions and not on the screens' headers.
 */
#include "Destinations.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXActivityFirstSevenDayReward.h"
#include "QXActivityFrameUI.h"
#include "QXRankList.h"

void OpenActivityCentre(uint32_t activityId) {
    QXActivityFrameUI::ShowDialog(activityId);
}

bool HasFirstWeekRewards() {
    // Both must hold; the server's switch is consulted only for a role in its first week.
    return QXGame::Logic().activity().signIn.isFirstWeek() && QXGame::Logic().IsNetConfigOn("7_login_show");
}

void OpenFirstWeekRewards() {
    QXActivityFirstSevenDayReward::ShowDialog();
}

void OpenRankList() {
    QXRankList::ShowDialog();
}
