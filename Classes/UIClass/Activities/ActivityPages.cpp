#include "ActivityPages.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXActivityBeatRich.h"
#include "QXActivityGuidMission.h"
#include "QXActivityLottery.h"
#include "QXActivityTurnTable.h"

using namespace QXGame;

engine::Ref<engine::Node> CreateActivityPage(uint32_t activityId) {
    switch (activityId) {
        case kGuidMissionActivity: return QXActivityGuidMission::CreateLayer();
        case kTyrantActivity: return QXActivityBeatRich::CreateLayer();
        case kGuildWarActivity:
        case kForumActivity: NotBuiltYet("QXActivitySimpleUI::CreateLayer(activityId)"); break;
        case kPeriodCardActivity: NotBuiltYet("QXActivityRecharge::CreateLayer"); break;
        case kVipActivity: NotBuiltYet("QXActivityVIP::CreateLayer"); break;
        case kImpactStarActivity: NotBuiltYet("QXActivityUpStar::CreateLayer"); break;
        case kTurnTableActivity: return QXActivityTurnTable::CreateLayer();
        case kSignInActivity: NotBuiltYet("QXActivitySignReward::CreateLayer"); break;
        case kDayRewardActivity: NotBuiltYet("QXActivityDayReward::CreateLayer"); break;
        case kExchangeGiftActivity: NotBuiltYet("QXActivityExchange::CreateLayer"); break;
        case kCollectActivity: NotBuiltYet("QXActivityCollect::CreateLayer"); break;
        case kInviteKeyActivity: NotBuiltYet("QXActivityInviteKey::CreateLayer"); break;
        case kLotteryActivity: return QXActivityLottery::CreateLayer();
        case kRebateActivity: NotBuiltYet("QXActivityRebateReward::CreateLayer"); break;
        case kRechargeRankActivity: NotBuiltYet("QXActivityRechargeReward::CreateLayer"); break;
        case kNoticeActivity:
            Logic().activity().notices.strategyMode = false;
            NotBuiltYet("QXActivityNotice::CreateLayer");
            break;
    }
    return nullptr;
}

engine::Ref<engine::Node> CreateActivityInfoPage(uint32_t activityId) {
    switch (activityId) {
        case kTyrantActivity:  // Here that number stands for the house speculation.
        case kGuildWarActivity:
        case kForumActivity: NotBuiltYet("QXActivitySimpleUI::setForInfo(activityId)"); break;
        case kPeriodCardActivity: NotBuiltYet("QXActivityRecharge::setForInfo"); break;
        case kVipActivity: NotBuiltYet("QXActivityVIP::setForInfo"); break;
        case kNoticeActivity:
            Logic().activity().notices.strategyMode = true;
            NotBuiltYet("QXActivityNotice::CreateLayer");
            break;
    }
    return nullptr;
}
