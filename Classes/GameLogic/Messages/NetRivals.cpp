/*
 * Handles contests with other players: gift grabbing, direct challenges and the bar. Requests that
 * lead to a fight go out through SendChallenge or SendFight, and their handlers store the new
 * energy or strength before the fight's result is returned. Opponent lists go to the gift or flirt
 * data, whose own request methods are defined here too and reduce the send result to a bool. A
 * girl who is won is recorded in the Role and saved with the mission data.
 */
#include "NetRivals.h"

#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GrabGiftPlayerData.h"
#include "MissionState.h"
#include "NetRewards.h"
#include "PlayerFightRequest.h"
#include "PlayerFights.h"
#include "Requests.h"
#include "Role.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

// Serves both bar lists, which differ only in the `strangers` flag. The pending request is ended
// first, so that a refused answer releases it too.
void BarOpponentsReply(int result, net::Body body, bool strangers) {
    Logic().fight().EndReqFight();
    net::StandardReply(result, body,
                       [strangers](const OpponentList& list) { Logic().flirt().UpdateNewPlayer(list, strangers); });
}

int FightForStrength(const OpponentFight& fight) {
    // new_value is the strength left after the challenge. It is stored even if building the fight
    // then fails.
    Role::getInstance()->setStrength(fight.new_value);
    return net::BuildChallengedFight(fight);
}

void TakeGirlHome(uint32_t templateId) {
    Role::getInstance()->SetFortuneGirl(templateId);
    // The former owner is taken from the current player fight, so that fight must still be the one
    // over this girl.
    Logic().flirtGirl().formerOwner = Logic().playerFight().opponent.name.str();
    // Saved last, so that the changes above are already in place.
    Center().SaveGameLogicInfo(ESaveDataFlag::Mission);
}

}  // namespace

bool GrabGiftPlayerData::RequestOpponentForGift(int index, bool refresh) {
    // With 3 wanted gifts only 0, 1 and 2 pass. ssize is signed, which keeps the comparison with
    // an int correct.
    if (index < 0 || index >= std::ssize(wantedGifts)) return false;
    // Sets currentGift, which the request below reads. The choice remains even if the request
    // cannot be sent.
    SetCurrentGift(wantedGifts[index].template_id);
    return NetRivals::RequestGetGrabGiftOpponent({currentGift, refresh, {}}) == kRequestSent;
}

bool FlirtPlayerData::CheckAndRequestNewPlayer(bool wantStrangers, bool force) {
    // Strangers run out when none are waiting. Enemies run out when the list asks for an update or
    // has nobody left to fight.
    const bool ranDry = wantStrangers ? strangers.waiting.empty() : enemies.IsNeedUpdate() || enemies.fighting.empty();
    // False also covers the case where no request was needed, so it does not by itself mean a
    // failed send.
    if (!ranDry && !force) return false;
    // Forcing changes the amount for strangers only; a forced request for enemies still asks for a
    // full page.
    const int wanted = wantStrangers && force ? opponent_list_req::kRefresh : opponent_list_req::kFullPage;
    return NetRivals::RequestFlirtGirlOpponent(wantStrangers, wanted) == kRequestSent;
}

RequestResult NetRivals::RequestGetGrabGiftOpponent(const req_oppo_list_grab& request) {
    return net::Send(Cmd::GrabGiftOpponents, request);
}

RequestResult NetRivals::RequestFightOpponent(const opponent_brief_info& opponent, uint32_t fightType, uint32_t target,
                                              uint8_t kind) {
    // Only the gift-grabbing kind has its own command; the other kinds share FightOpponent.
    return net::SendChallenge(kind == player_fight_req::kGrabGift ? Cmd::GrabGift : Cmd::FightOpponent, opponent,
                              {fightType, opponent.role_id, opponent.hasCustomPhoto(), target, kind});
}

RequestResult NetRivals::RequestEnterBar(uint8_t bar) {
    const RequestResult result = net::Send(Cmd::EnterBar, bar);
    // Recorded on sending, without waiting for an answer, and left alone if the request did not go
    // out.
    if (result == kRequestSent) Logic().barLevel = bar;
    return result;
}

RequestResult NetRivals::RequestLevelBar(uint8_t bar) {
    // Sends LeaveBar, so this is the way out of a bar. It does not change barLevel.
    return net::Send(Cmd::LeaveBar, bar);
}

RequestResult NetRivals::RequestFlirtGirlOpponent(bool strangers, int wanted) {
    opponent_list_req request{};
    request.list = opponent_list_req::kBarList;
    // Narrowed to one byte, so `wanted` must lie within 0..255.
    request.wanted = static_cast<uint8_t>(wanted);
    return net::SendFight(strangers ? Cmd::FlirtStrangers : Cmd::FlirtEnemies, request);
}

RequestResult NetRivals::RequestFlirtFight(const opponent_brief_info& opponent, uint32_t fightType, uint32_t target,
                                           uint8_t kind) {
    // This request carries the flag's own bit, where the others carry 1.
    const uint8_t photoFlag = opponent.flags & opponent_brief_info::kCustomPhoto;
    return net::SendChallenge(Cmd::FlirtFight, opponent, {fightType, opponent.role_id, photoFlag, target, kind});
}

RequestResult NetRivals::RequestSeduceGirl(uint32_t luckPropId) {
    return net::SendFight(Cmd::SeduceGirl, luckPropId);
}

ReplyRoutes NetRivals::Routes() {
    return {
        {Cmd::GrabGiftOpponents, _GetGrabGiftOpponentCallBack},
        {Cmd::GrabGift, _GrabGiftCallBack},
        {Cmd::GiftExtraReward, _GiftExtraRewardCallBack},
        {Cmd::FightOpponent, _FightOpponentCallBack},
        {Cmd::PVPFightReward, _PVPFightRewardCallBack},
        {Cmd::FlirtStrangers, _FlirtStrangerOpponentCallBack},
        {Cmd::FlirtEnemies, _FlirtEnermyOpponentCallBack},
        {Cmd::FlirtFight, _FlirtFightCallBack},
        {Cmd::SeduceGirl, _SeduceGirlCallBack},
    };
}

// ---- Grabbing gifts ----

void NetRivals::_GetGrabGiftOpponentCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const OpponentList& list) { Logic().grabGift().UpdateData(list); });
}

void NetRivals::_GrabGiftCallBack(int result, char* body, unsigned length) {
    net::ChallengeReply(result, {body, length}, [](const OpponentFight& fight) {
        // Grabbing gifts costs energy, so new_value is an energy total here, where the other
        // challenges bring strength.
        Role::getInstance()->setEnergy(fight.new_value);
        const int built = net::BuildChallengedFight(fight);
        // The gift is the role's once the fight is won, though its screen may be closed before the fight is played.
        if (built == net::kSuccess && Logic().fight().won)
            Role::getInstance()->addCard(Logic().playerFight().target, 1u, 0u);
        return built;
    });
}

void NetRivals::_GiftExtraRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const CommonReward& reward) {
        // The totals rise on screen, but the cards come quietly; the gift screen can use
        // extraRewardCard instead.
        NetRewards::_Grant(reward, NetRewards::kShown, NetRewards::kQuietly);
        // Only the first card is remembered. If there is none, the earlier value stays.
        if (!reward.entries.empty()) Logic().grabGift().extraRewardCard = reward.entries.front().template_id;
    });
}

void NetRivals::_FightOpponentCallBack(int result, char* body, unsigned length) {
    net::ChallengeReply(result, {body, length}, [](const OpponentFight& fight) { return FightForStrength(fight); });
}

void NetRivals::_PVPFightRewardCallBack(int result, char* body, unsigned length) {
    Logic().propel().eventWord = kWordFailed;
    net::PushReply(result, {body, length, net::Surplus::Logged},
                   [](const CommonReward& reward) { ENGINE_CHECK(NetRewards::_GrantIntoEventSlot(reward)); });
}

// ---- The bar ----

void NetRivals::_FlirtStrangerOpponentCallBack(int result, char* body, unsigned length) {
    BarOpponentsReply(result, {body, length}, true);
}

void NetRivals::_FlirtEnermyOpponentCallBack(int result, char* body, unsigned length) {
    BarOpponentsReply(result, {body, length}, false);
}

void NetRivals::_FlirtFightCallBack(int result, char* body, unsigned length) {
    net::ChallengeReply(result, {body, length}, [](const OpponentFight& fight) {
        const int built = FightForStrength(fight);
        // A reward pushed ahead of this answer has the experience in its totals already.
        if (!std::exchange(Logic().fight().experienceApplied, true)) Role::getInstance()->addExpr(fight.experience_won);
        // The answer succeeds or fails with the building of the fight, but strength and experience
        // have been applied by now in either case.
        return built;
    });
}

void NetRivals::_SeduceGirlCallBack(int result, char* body, unsigned length) {
    // Matches the SendFight in RequestSeduceGirl and runs whatever the result is.
    Logic().fight().EndReqFight();
    net::StandardReply(result, {body, length}, [](const seduce_girl_res& answer) {
        Role& role = *Role::getInstance();
        // The prop is used up whether or not the girl came; id 0 means that none was used.
        if (answer.used_prop_id != 0) role.inventory().consumeItemCard(answer.used_prop_id, 1);
        // Set for 0 as well, which clears a girl left from an earlier try.
        role.setPendingWonGirl(answer.girl_template_id);
        if (answer.girl_template_id != 0)
            TakeGirlHome(answer.girl_template_id);
        else
            role.SetFortuneGirl(0);  // she would not come: the role has no fortune girl now
    });
}
