// The list of running activities, and the rewards that are simply claimed: daily ones, milestones, codes and tiers.
#pragma once

#include <cstdint>

#include "ActivityRecords.h"
#include "RequestResult.h"

// Groups static functions around one exchange with the server: callers use the public requests,
// and the answers come back through the private handlers. Routes is protected, so a derived class
// can collect the table while the handlers stay hidden.
class NetActivity {
public:
    static RequestResult RequestAdoptImpact(uint8_t star);
    static RequestResult RequestActnessAdopt(uint8_t tier);
    static RequestResult RequestAdoptCode(CodeKind kind, uint64_t code);
    static RequestResult RequestAdoptInvite(uint8_t row);

protected:
    static ReplyRoutes Routes();

private:
    // ReplyHandler is a function type, so these are declarations of static functions, not of
    // pointers.
    static ReplyHandler _ActivityStateCallBack, _ActnessListCallBack, _ActnessAdoptCallBack, _VIPRewardCallBack,
        _EnterSignInCallBack, _DoSignInCallBack, _ImpactGetCallBack, _ImpactAdoptCallBack,
        _ActivityFirstRechargeCallBack, _AdoptCodeCallBack, _InviteKeyInfoCallBack, _AdoptInviteCallBack,
        _EnterRechageRewardCallBack, _RechageRewradListCallBack, _RechageRewardCallBack, _EnterRebateRewardCallBack,
        _RebateRewradListCallBack, _RebateRewardCallBack;
};
