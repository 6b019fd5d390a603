/*
 * Sends the requests of the ranking boards, the arena and the contest, and writes the answers into
 * Logic().rank(), Logic().contest() and the role. The handlers build on what earlier replies
 * stored. An arena fight is looked up in the opponent list by challengedIndex, so the list must be
 * loaded and the index set before the fight is answered. A contest result is compared with the
 * points and place held from before.
 */
#include "NetArena.h"

#include "ChatData.h"
#include "ContestData.h"
#include "Format.h"
#include "GameInfoCenter.h"
#include "Markup.h"
#include "NetRewards.h"
#include "PlayerFights.h"
#include "PlayerInfoManager.h"
#include "QXCommonConfigTable.h"
#include "QXShopData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "ScriptTables.h"
#include "TemplateIds.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

constexpr uint16_t kNoticeArenaWin = 1011;

// The name is the player's own text and the line is markup, so it is escaped first; otherwise
// characters in a name could be read as markup. The arguments must follow the order in the notice
// text: id, name, then the place twice.
void AnnounceWin(const opponent_brief_info& loser, uint16_t place) {
    const std::string line =
        Utility::Format(QXNoticeTable::getInstance()->getDesc(kNoticeArenaWin), uint32_t{loser.role_id},
                        Utility::EscapeMarkup(loser.name.view()), place, place);
    for (const EMsgType channel : {EMsgType::Events, EMsgType::System, EMsgType::ArenaRecords})
        Center().chat().PushMsg(channel, line);
}

// Takes one attempt off, 3 becoming 2. At 0 nothing is written, since 0 - 1 would not be a valid
// count.
void UseArenaAttempt() {
    const uint8_t attempts = Role::getInstance()->getFreeNum(FreeNumTypeEnum::ArenaChallenge);
    if (attempts > 0) Role::getInstance()->SetFreeNum(FreeNumTypeEnum::ArenaChallenge, attempts - 1);
}

// Both numbers are new totals from the server and replace the stored ones, so nothing is added or
// subtracted here.
void BookAttempts(uint32_t goodsId, uint32_t boughtToday, uint32_t diamonds) {
    Role::getInstance()->setDiamond(diamonds);
    ENGINE_CHECK(Logic().shop().SetBuyCount(goodsId, boughtToday));
}

}  // namespace

RequestResult NetArena::RequestRankList(RankTypeEnum board) {
    return net::Send(Cmd::RankList, board);
}

RequestResult NetArena::RequestRankOpponent(RankTypeEnum board) {
    return net::Send(Cmd::RankOpponents, board);
}

// Goes through SendFight, whose counterpart is the EndReqFight call at the top of
// _RankFightCallBack.
RequestResult NetArena::RequestRankFight(const race_fight_req& request) {
    return net::SendFight(Cmd::RankFight, request);
}

// The record takes the reward id first and the board second, the reverse of the parameters.
RequestResult NetArena::RequestRankReward(RankTypeEnum board, uint16_t rewardId) {
    return net::Send(Cmd::RankReward, race_reward_req{rewardId, board});
}

// A count of 0 is answered with kRequestNotSent and does not reach the server.
RequestResult NetArena::RequestRankBuyCount(uint8_t count) {
    return count == 0 ? kRequestNotSent : net::Send(Cmd::RankBuyCount, count);
}

// The braces set the fields other than `wanted` to their empty values. `first` picks the command
// alone; both commands are answered in _GetContesterCallBack.
RequestResult NetArena::RequestGetContester(bool first, uint8_t wanted) {
    opponent_list_req request{};
    request.wanted = wanted;
    return net::Send(first ? Cmd::FirstContesters : Cmd::SecondContesters, request);
}

// The opponent is handed over whole beside the request body, because the reply handler names no
// opponent when it calls BuildChallengedFight.
RequestResult NetArena::RequestContestWith(const opponent_brief_info& opponent, uint32_t fightType) {
    return net::SendChallenge(Cmd::StartContest, opponent,
                              {fightType, opponent.role_id, opponent.hasCustomPhoto(), 0, 0});
}

RequestResult NetArena::RequestContestBuyCount(uint8_t count) {
    return net::Send(Cmd::ContestBuyCount, count);
}

ReplyRoutes NetArena::Routes() {
    return {
        {Cmd::RankList, _RankListCallBack},
        {Cmd::RankOpponents, _RankOpponentCallBack},
        {Cmd::RankFight, _RankFightCallBack},
        {Cmd::RankReward, _RankRewardCallBack},
        {Cmd::RankBuyCount, _RankBuyCountCallBack},
        {Cmd::EnterContest, _EnterContestCallBack},
        {Cmd::ContestRankList, _ContestRankListCallBack},
        {Cmd::FirstContesters, _GetContesterCallBack},
        {Cmd::SecondContesters, _GetContesterCallBack},
        {Cmd::StartContest, _StartContestCallBack},
        {Cmd::ContestReward, _ContestRewardCallBack},
        {Cmd::ContestBuyCount, _ContestBuyCountCallBack},
    };
}

// ---- Arena ----

void NetArena::_RankListCallBack(int result, char* body, unsigned length) {
    // The reward's place and the player's own place are separate fields of the reply and are kept
    // apart.
    net::StandardReply(result, {body, length}, [](const race_rank_list& list) {
        QXRankData& arena = Logic().rank();
        arena.UpdateRankList(list.ranking);
        arena.rewardClaimed = list.reward_taken != 0;
        arena.rewardPlace = list.reward_rank;
        arena.place = list.own_rank;
    });
}

void NetArena::_RankOpponentCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const race_opponent_list& list) {
        // The opponents go to the shared player list as well as to the arena's own list. The
        // player's place comes with them and is refreshed too.
        PlayerInfoManager::GetSigleton().AddPlayers(list.opponents);
        Logic().rank().UpdateOpponentList(list.opponents);
        Logic().rank().place = list.own_rank;
    });
}

void NetArena::_RankFightCallBack(int result, char* body, unsigned length) {
    // Comes before the result is looked at, so a refused fight ends the request too.
    Logic().fight().EndReqFight();
    net::StandardReply(result, {body, length}, [](const race_fight_res& fought) -> int {
        QXRankData& arena = Logic().rank();
        // Place and attempt are updated before the index is checked, because the server has
        // already settled the fight. They stay correct even when the fight can't be built for
        // showing.
        arena.place = fought.own_rank;
        UseArenaAttempt();
        // The cast turns a negative index such as -1 into a huge number, so one comparison catches
        // it together with an index past the end. With an empty list no index passes.
        if (!ENGINE_CHECK(static_cast<size_t>(arena.challengedIndex) < arena.opponents.size()))
            return ResultCode::WrongPvpResult;

        opponent_brief_info& opponent = arena.opponents[arena.challengedIndex];
        // The fight types are looked up by offset: rank_type 0 reads the setting
        // FirstRankFightType, rank_type 2 the one two places after it. These settings must
        // therefore stay consecutive and in the order of the rank types.
        const uint32_t fightType =
            QXCommonConfigTable::getInstance()->getDValue(Setting::FirstRankFightType + fought.rank_type);
        const int built = net::BuildFight(fightType, opponent, fought.opponent);
        if (fought.opponent.verdict == kFightWon) {
            AnnounceWin(opponent, arena.place);
            // The id is cleared last, and in the list itself, as `opponent` is a reference.
            // AnnounceWin puts the id into its line and BuildFight is given the same entry, so
            // clearing it earlier would leave them with 0.
            opponent.role_id = 0;
        }
        return built;
    });
}

void NetArena::_RankRewardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const RewardList& rewards) {
        Logic().rank().rewardClaimed = true;
        NetRewards::_DoReward(rewards, NetRewards::kShown);
    });
}

void NetArena::_RankBuyCountCallBack(int result, char* body, unsigned length) {
    // The attempts are the new total, so they replace what UseArenaAttempt left instead of being
    // added to it.
    net::StandardReply(result, {body, length}, [](const race_buy_count_res& bought) {
        Role::getInstance()->SetFreeNum(FreeNumTypeEnum::ArenaChallenge, bought.attempts);
        BookAttempts(QXShopData::kArenaAttemptGoods, bought.bought_today, bought.diamonds);
    });
}

// ---- Contest ----

void NetArena::_EnterContestCallBack(int result, char* body, unsigned length) {
    // Points and place stored here are the base from which _StartContestCallBack works out the
    // next gain.
    net::StandardReply(result, {body, length}, [](const enter_contest_res& entered) {
        ContestData& contest = Logic().contest();
        contest.points = entered.points;
        contest.place = entered.rank;
        contest.state = entered.state;
        contest.stateEndTime = entered.state_end_time;
    });
}

void NetArena::_ContestRankListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const contest_rank_list& list) { Logic().contest().UpdateRank(list.ranking); });
}

void NetArena::_GetContesterCallBack(int result, char* body, unsigned length) {
    // Serves both contester commands, and does not tell UpdateData which of the two was asked.
    net::StandardReply(result, {body, length}, [](const OpponentList& list) { Logic().contest().UpdateData(list); });
}

void NetArena::_StartContestCallBack(int result, char* body, unsigned length) {
    net::ChallengeReply(result, {body, length}, [](const contest_fight_res& fought) {
        ContestData& contest = Logic().contest();
        // The differences must be taken before the new values overwrite the old. The casts keep
        // them signed: 90 points after 100 gives -10, and place 5 after place 8 gives -3, so a
        // negative placeChange is a climb.
        contest.pointsGained = static_cast<int32_t>(fought.points - contest.points);
        contest.placeChange = static_cast<int32_t>(fought.rank - contest.place);
        contest.points = fought.points;
        contest.place = fought.rank;

        const int built = net::BuildChallengedFight(fought.opponent);
        // The energy is a new balance and is set whether or not the fight could be built; the
        // result of the build is returned afterwards.
        Role::getInstance()->setEnergy(fought.opponent.new_value);
        return built;
    });
}

void NetArena::_ContestRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const CommonReward& reward) {
        NetRewards::_Grant(reward, NetRewards::kShown, NetRewards::kQuietly);
        // Without this test a reward with no entries would replace wonCard with 0, which is what
        // FirstTemplateIdOf returns for an empty list.
        if (!reward.entries.empty()) Logic().contest().wonCard = FirstTemplateIdOf(reward.entries);
    });
}

void NetArena::_ContestBuyCountCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const contest_buy_count_res& bought) {
        BookAttempts(QXShopData::kContestAttemptGoods, bought.bought_today, bought.diamonds);
        Role::getInstance()->SetContestLeftTimes(bought.attempts);
    });
}
