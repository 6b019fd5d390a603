/*
 * Maps an activity's number to a newly created page, once for the activity centre and once for the
 * info dialog. The two mappings differ: the second knows fewer activities and switches some pages
 * to their info form. The notice page also depends on a flag in the shared activity state, which
 * both functions set before creating it.
 */
#include "ActivityPages.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXActivityBeatRich.h"
#include "QXActivityCollect.h"
#include "QXActivityDayReward.h"
#include "QXActivityExchange.h"
#include "QXActivityGuidMission.h"
#include "QXActivityInviteKey.h"
#include "QXActivityLottery.h"
#include "QXActivityNotice.h"
#include "QXActivityRebateReward.h"
#include "QXActivityRecharge.h"
#include "QXActivityRechargeReward.h"
#include "QXActivitySignReward.h"
#include "QXActivitySimpleUI.h"
#include "QXActivityTurnTable.h"
#include "QXActivityUpStar.h"
#include "QXActivityVIP.h"

using namespace QXGame;

engine::Ref<engine::Node> CreateActivityPage(uint32_t activityId) {
    switch (activityId) {
        case kGuidMissionActivity: return QXActivityGuidMission::CreateLayer();
        case kTyrantActivity: return QXActivityBeatRich::CreateLayer();
        // These two share one page class, which tells them apart by the number it is given.
        case kGuildWarActivity:
        case kForumActivity: return QXActivitySimpleUI::CreateLayer(static_cast<int>(activityId));
        case kPeriodCardActivity: return QXActivityRecharge::CreateLayer();
        case kVipActivity: return QXActivityVIP::CreateLayer();
        case kImpactStarActivity: return QXActivityUpStar::CreateLayer();
        case kTurnTableActivity: return QXActivityTurnTable::CreateLayer();
        case kSignInActivity: return QXActivitySignReward::CreateLayer();
        case kDayRewardActivity: return QXActivityDayReward::CreateLayer();
        case kExchangeGiftActivity: return QXActivityExchange::CreateLayer();
        case kCollectActivity: return QXActivityCollect::CreateLayer();
        case kInviteKeyActivity: return QXActivityInviteKey::CreateLayer();
        case kLotteryActivity: return QXActivityLottery::CreateLayer();
        case kRebateActivity: return QXActivityRebateReward::CreateLayer();
        case kRechargeRankActivity: return QXActivityRechargeReward::CreateLayer();
        // Written on each opening, because the info dialog sets the same flag to true and it would
        // otherwise carry over to this page.
        case kNoticeActivity: Logic().activity().notices.strategyMode = false; return QXActivityNotice::CreateLayer();
    }
    return nullptr;
}

// An activity can have a centre page and no info page: kSignInActivity gives a page above but null
// here, so callers must check the result.
engine::Ref<engine::Node> CreateActivityInfoPage(uint32_t activityId) {
    switch (activityId) {
        case kTyrantActivity:  // Here that number stands for the house speculation.
        case kGuildWarActivity:
        case kForumActivity: {
            auto page = QXActivitySimpleUI::CreateLayer(static_cast<int>(activityId));
            // The page is switched to its info form after creation; if creation gave null, that
            // null is returned as it is.
            if (page) page->setForInfo(static_cast<int>(activityId));
            return page;
        }
        // The shop opens it to buy, so its buttons stay.
        case kPeriodCardActivity: return QXActivityRecharge::CreateLayer();
        case kVipActivity: {
            auto page = QXActivityVIP::CreateLayer();
            if (page) page->setForInfo();
            return page;
        }
        // The counterpart of the centre's notice page: the same class, with the flag set the other
        // way.
        case kNoticeActivity: Logic().activity().notices.strategyMode = true; return QXActivityNotice::CreateLayer();
    }
    return nullptr;
}
