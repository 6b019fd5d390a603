// Fighting other players for their gifts, and flirting against them in the bar.
#pragma once

#include <cstdint>

#include "GirlRecords.h"
#include "RequestResult.h"

class NetRivals {
public:
    /// The screen opens without the server: this sends nothing.
    static RequestResult RequestEnterGrabGift() { return kRequestNotSent; }
    static RequestResult RequestGetGrabGiftOpponent(const req_oppo_list_grab& request);
    /// `kind` is a player_fight_req::Kind, and `target` the gift to grab.
    static RequestResult RequestFightOpponent(const opponent_brief_info& opponent, uint32_t fightType, uint32_t target,
                                              uint8_t kind);

    static RequestResult RequestEnterBar(uint8_t bar);
    /// Leaves the bar.
    static RequestResult RequestLevelBar(uint8_t bar);
    static RequestResult RequestFlirtGirlOpponent(bool strangers, int wanted);
    static RequestResult RequestFlirtFight(const opponent_brief_info& opponent, uint32_t fightType, uint32_t target,
                                           uint8_t kind);
    /// 0 for no luck prop.
    static RequestResult RequestSeduceGirl(uint32_t luckPropId);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _GetGrabGiftOpponentCallBack, _GrabGiftCallBack, _GiftExtraRewardCallBack,
        _FightOpponentCallBack, _PVPFightRewardCallBack;
    static ReplyHandler _FlirtStrangerOpponentCallBack, _FlirtEnermyOpponentCallBack, _FlirtFightCallBack,
        _SeduceGirlCallBack;
};
