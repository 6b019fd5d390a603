// The campaign: the rescue walk, the gift board and the bad men.
#pragma once

#include <cstdint>

#include "CampaignRecords.h"
#include "RequestResult.h"

// Declared with their underlying types, so the header can pass them by value without including
// their definitions. The types here must match those definitions.
enum class CostTypeEnum : int;
enum VictoryTypeEnum : uint8_t;

// Offers the campaign's requests as static functions; the outcome is found later in the campaign
// data and reward slots, filled by the private handlers that Routes lists.
class NetCampaign {
public:
    static RequestResult RequestPropelTask(uint32_t taskId);
    static RequestResult RequestPropelEvent(uint32_t taskId, uint16_t stepsWalked);
    static RequestResult RequestPropelClean(uint32_t taskId, uint8_t count);
    static RequestResult RequestBuyGift(GiftOptType option, CostTypeEnum cost);
    static RequestResult RequestBeatMan(uint16_t helperId, uint16_t badManId);
    static RequestResult RequestPassStar(VictoryTypeEnum type);
    static RequestResult RequestBeatClean(uint16_t badManId, uint8_t count);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _PropelTaskCallBack, _PropelEventCallBack, _PropelPassCallBack, _EnterGiftCallBack,
        _BuyGiftCallBack, _BeatCleanRewardCallBack, _MonsterFightCallBack, _BeatHelperCallBack, _BeatMonsterCallBack,
        _BeatFightCallBack, _GetPassStarCallBack, _PassStarRewardCallBack;
};
