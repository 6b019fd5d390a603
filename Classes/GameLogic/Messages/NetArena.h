// The ranking boards, the arena and the contest.
#pragma once

#include <cstdint>

#include "ArenaRecords.h"
#include "QXRankData.h"
#include "RequestResult.h"

// Offers the requests as static functions that return whether sending worked, not what the server
// answered. The answers show up later in the rank, contest and role data, written there by the
// private handlers that Routes lists.
class NetArena {
public:
    static RequestResult RequestRankList(RankTypeEnum board);
    static RequestResult RequestRankOpponent(RankTypeEnum board);
    static RequestResult RequestRankFight(const race_fight_req& request);
    static RequestResult RequestRankReward(RankTypeEnum board, uint16_t rewardId);
    // A count of 0 is not sent and gives kRequestNotSent.
    static RequestResult RequestRankBuyCount(uint8_t count);
    /// `first` chooses between the two kinds of opponents that the contest offers.
    static RequestResult RequestGetContester(bool first, uint8_t wanted);
    // `opponent` supplies the role id and the custom photo mark of the request.
    static RequestResult RequestContestWith(const opponent_brief_info& opponent, uint32_t fightType);
    static RequestResult RequestContestBuyCount(uint8_t count);

protected:
    static ReplyRoutes Routes();

private:
    static ReplyHandler _RankListCallBack, _RankOpponentCallBack, _RankFightCallBack, _RankRewardCallBack,
        _RankBuyCountCallBack, _EnterContestCallBack, _ContestRankListCallBack, _GetContesterCallBack,
        _StartContestCallBack, _ContestRewardCallBack, _ContestBuyCountCallBack;
};
