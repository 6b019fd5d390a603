// The tyrant event and the rescue from a lothario.
#pragma once

#include <cstdint>

#include "RequestResult.h"

class NetFightEvents {
public:
    /// An instant hit costs diamonds and ignores the cooldown.
    static RequestResult RequestBeatRich(bool instant);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _EnterBRActivityCallBack, _EnterBRSceneCallBack, _TyrantBriefInfoCallBack, _BRFightCallBack,
        _BRFightNotifyCallBack, _BRPlayerJionCallBack, _BRReportCallBack, _BRRewardCallBack, _BRPresentCallBack,
        _LastBeatRewardCallBack, _GetLotharioCallBack, _FightLotharioCallBack, _FightLotharioRewardCallBack;
};
