// The role's own values, its daily rewards and its tutorial.
#pragma once

#include <cstdint>

#include "RequestResult.h"

class NetRole {
public:
    static RequestResult RequestSetChenHao(uint32_t titleId);
    static RequestResult RequestSetShowAvatar(uint8_t pictureCounter);
    static RequestResult RequestAdopDayReward(uint32_t rewardId);

    static RequestResult RequestSaveGuidStep();
    /// `awaited`: a dialog waits for the answer and shows the reward itself.
    static RequestResult RequestAdoptGuidReward(uint32_t rewardId, bool awaited);
    /// These change the tutorial's progress and tell the server.
    static void SetGuidStep(uint32_t step);
    static void SetFlagGuidFinish(uint32_t flag);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _SetShowAvatarCallBack, _RoleLevelUpCallBack, _SwitchMsgCallBack, _UpdateRoleDataCallBack,
        _VIPFreeDataFreshCallBack, _ActivityDayRewardCallBack, _NewInfoCallBack, _SetGuidDataCallBack,
        _AdoptGuidRewardCallBack, _SyncServerTimeCallBack, _CoinPointCallBack;
};
