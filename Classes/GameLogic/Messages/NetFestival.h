// The weekly festival, the gift exchange and the card collections.
#pragma once

#include <cstdint>
#include <vector>

#include "RequestResult.h"
#include "SharedRecords.h"

class NetFestival {
public:
    static RequestResult RequestExchangeGift(uint32_t exchangeId);
    static RequestResult RequestCollectExchange(uint32_t exchangeId, const std::vector<card_num_info>& cards);

protected:
    static ReplyRoutes Routes();

private:
    // ReplyHandler names a function type, so this declares static methods and not data. Two reward
    // commands share _ActivityFestivalRewardCallBack, so Routes lists more commands than there are
    // handlers.
    static ReplyHandler _ActivityFestivalStateCallBack, _WeekFestivalCallBack, _ActivityFestivalRewardCallBack,
        _ActivityExchangeGiftCallBack, _CollectListCallBack, _CollectExchangeCallBack;
};
