/*
 * Runs the ball event: it lists the balls, fights for one, opens the own one for a reward and
 * heals. The handlers share the state in hydrangea(), where ownBall is the ball held and
 * diamondCost the price of an opening still waiting for its answer. A grab goes out as a fight
 * request and may come back with a fight to build, while an opening files its price when sent and
 * pays it when granted.
 */
#include "NetHydrangea.h"

#include <utility>

#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetRewards.h"
#include "PlayerFights.h"
#include "QXCommonConfigTable.h"
#include "QXHydrangeaData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "TemplateIds.h"

using namespace QXGame;

namespace {

// Used for a ball that the server pushes and for one just grabbed; either replaces the ball held
// before.
void HoldBall(const db_hydrangea_struct& ball) {
    Logic().hydrangea().ownBall = ball;
    ++Logic().hydrangea().changeCounter;
}

}  // namespace

RequestResult NetHydrangea::RequestGrabHydrangea(uint32_t ballId) {
    // Sent as a fight, which _GrabHydrangeaCallBack closes with EndReqFight().
    return net::SendFight(Cmd::GrabHydrangea, ballId);
}

RequestResult NetHydrangea::RequestAdoptHydrangea(uint32_t ballId, bool paid) {
    const RequestResult result = net::Send(Cmd::AdoptHydrangea, adopt_hydrangea_req{paid, ballId});
    if (result != kRequestSent) return result;
    QXHydrangeaData& event = Logic().hydrangea();
    const HydrangeaRecord* grade = QXHydrangeaTable::getInstance()->getData(event.ownBall.grade);
    // A price is filed only for a paid opening of the own ball whose grade has a row. With an
    // openPrice of 20, a paid request files 20 and a free one 0, which also wipes a price left
    // from before.
    event.diamondCost = paid && grade && event.ownBall.ball_id == ballId ? grade->openPrice : 0;
    return result;
}

RequestResult NetHydrangea::RequestHealHydrangea(uint32_t ballId, uint16_t amount) {
    return net::Send(Cmd::HealHydrangea, heal_hydrangea_req{false, amount, ballId});
}

ReplyRoutes NetHydrangea::Routes() {
    return {
        {Cmd::EnterHydrangea, _EnterHydrangeaCallBack},   {Cmd::MyHydrangea, _MyHydrangeaCallBack},
        {Cmd::UpdateHydrangea, _UpdateHydrangeaCallBack}, {Cmd::GrabHydrangea, _GrabHydrangeaCallBack},
        {Cmd::AdoptHydrangea, _AdoptHydrangeaCallBack},   {Cmd::HealHydrangea, _HealHydrangeaCallBack},
    };
}

void NetHydrangea::_EnterHydrangeaCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const enter_hydrangea_res& entered) {
        QXHydrangeaData& event = Logic().hydrangea();
        event.nextGrabTime = entered.next_grab_time;
        event.nextThrowTime = entered.next_throw_time;
        // Entering brings the list afresh, so the old balls go first, and ordering waits until the
        // new ones are in. The update push clears nothing and only feeds its balls into those
        // held.
        event.balls.clear();
        event.Update(entered.balls);
        event.OrderBall();
        ++event.changeCounter;
    });
}

void NetHydrangea::_MyHydrangeaCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const db_hydrangea_struct& ball) { HoldBall(ball); });
}

void NetHydrangea::_UpdateHydrangeaCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const hydrangea_list& list) { Logic().hydrangea().Update(list.balls); });
}

void NetHydrangea::_GrabHydrangeaCallBack(int result, char* body, unsigned length) {
    // Both steps come before the result is looked at, so that a refused grab also ends the fight
    // request and does not keep the flag of an earlier one.
    Logic().hydrangea().grabFought = false;
    Logic().fight().EndReqFight();
    net::StandardReply(result, {body, length}, [](const grab_hydrangea_res& grabbed) {
        Logic().hydrangea().nextGrabTime = grabbed.next_grab_time;
        // A rival with role id 0 means that nobody contested the ball: it is taken at once and
        // there is no fight to build.
        const bool contested = grabbed.rival.role_id != 0;
        // A lost fight leaves the own ball alone but is still built below.
        if (!contested || grabbed.opponent.verdict == kFightWon) HoldBall(grabbed.ball);
        if (!contested) return net::kSuccess;

        const uint32_t fightType = QXCommonConfigTable::getInstance()->getDValue(Setting::HydrangeaFightType);
        const int built = net::BuildFight(fightType, grabbed.rival, grabbed.opponent);
        // Set only if the fight could be built; a failure to build it becomes the outcome of the
        // whole reply.
        Logic().hydrangea().grabFought = built == net::kSuccess;
        return built;
    });
}

void NetHydrangea::_AdoptHydrangeaCallBack(int result, char* body, unsigned length) {
    // Taken out before the result is known, so a refused opening leaves no price behind for the
    // next answer.
    const uint32_t price = std::exchange(Logic().hydrangea().diamondCost, 0);
    net::StandardReply(result, {body, length}, [price](const CommonReward& reward) {
        // The reward is checked first: if it is not valid, no diamonds are taken and the ball
        // stays with the role.
        if (!NetRewards::_GrantIfValid(reward, NetRewards::kShown, NetRewards::kQuietly)) return false;
        // The reply carries no diamond balance, so the price is booked here, though the page may be closed by now.
        Role::getInstance()->costDiamond(price);
        QXHydrangeaData& event = Logic().hydrangea();
        event.openedCard = FirstTemplateIdOf(reward.entries);
        // The opened ball is used up, so an empty record takes its place, and today's count drops
        // by one but not below zero.
        event.ownBall = {};
        if (event.ballsLeftToday > 0) --event.ballsLeftToday;
        return true;
    });
}

void NetHydrangea::_HealHydrangeaCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const heal_hydrangea_res& reply) {
        Role& role = *Role::getInstance();
        // The flag tells which currency the balance is in. The balance is a new total, so the
        // difference has to be shown before it is stored: 70 against 100 held shows -30.
        if (reply.healed.with_diamonds) {
            ShowValueFly(static_cast<int>(reply.balance - role.getDiamond()), EFlyTextType::Diamonds);
            role.setDiamond(reply.balance);
        } else {
            ShowValueFly(static_cast<int>(reply.balance - role.getCoin()), EFlyTextType::Coins);
            role.setCoin(reply.balance);
        }
    });
}
