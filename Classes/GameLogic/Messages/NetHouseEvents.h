// The timed events on the investment map: house speculation and the guild war.
#pragma once

#include <cstdint>

#include "RequestResult.h"

class NetHouseEvents {
public:
    static RequestResult RequestCircuseeRoll(uint8_t roll);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _StartSpeculateCallBack, _SpeculateRewardCallBack, _StartCircuseeCallBack,
        _CircuseeRewardCallBack, _CircuseeOverCallBack, _CircuseeGirlCallBack;
};
