/*
 * Runs the turntable, the lottery and the child wheel: it sends the player's draws and books
 * prizes, prices and the new wheel state from the replies. The turntable and the child wheel must
 * work out here whether a draw was free, while the lottery's reply brings its balance along.
 * Rewards and payment are booked before the wheel's own data is updated.
 */
#include "NetWheels.h"

#include <utility>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "NetRewards.h"
#include "QXCommonConfigTable.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

/// The replies of the wheels carry no balance, so the client books the price itself.
void PayForDraw(uint32_t diamonds) {
    Role::getInstance()->costDiamond(diamonds);
    // The cast comes before the minus, since negating an unsigned 50 would not give -50.
    ShowValueFly(-static_cast<int>(diamonds), EFlyTextType::Diamonds);
}

}  // namespace

RequestResult NetWheels::RequestTurnTable(const serial_open_req& request) {
    return net::Send(Cmd::TurnTable, request);
}

RequestResult NetWheels::RequestChildLuck(const draw_lucky_child_req& request) {
    return net::Send(Cmd::ChildLuck, request);
}

RequestResult NetWheels::RequestexChangeChild(const lucky_child_info& exchange) {
    return net::Send(Cmd::ChildExchange, exchange);
}

ReplyRoutes NetWheels::Routes() {
    return {
        {Cmd::TurnTable, _TurnTableCallBack},         {Cmd::EnterLottery, _EnterLotteryCallBack},
        {Cmd::DoLottery, _DoLotteryCallBack},         {Cmd::ChildLuck, _ChildLuckCallBack},
        {Cmd::ChildExchange, _ChildexChangrCallBack},
    };
}

void NetWheels::_TurnTableCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const serial_open_res& wheel) {
        if (wheel.operation == kWheelDraw) {
            NetRewards::_DoReward({&wheel.granted, 1}, NetRewards::kShown);
            // Asked before the counter goes up, so this draw is judged by the free draws used
            // before it. It then either costs diamonds or uses up a free draw, not both.
            if (Role::getInstance()->IsFreeLottoryOver())
                PayForDraw(QXCommonConfigTable::getInstance()->getDValue(Setting::LotteryPrice));
            else
                ++Role::getInstance()->record().free_lottery_used;
        }
        Logic().activity().turnTable.UpdateData(wheel);
    });
}

void NetWheels::_EnterLotteryCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const enter_lottery_res& entered) {
        // Entering sets just these two fields; the rest of the lottery state stays as it was until
        // a spin replaces it whole.
        Logic().activity().lottery.round = entered.round;
        Logic().activity().lottery.currency = entered.currency;
        ++Logic().activity().lotteryChanges;
    });
}

void NetWheels::_DoLotteryCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const lottery_state& spun) {
        Logic().activity().lottery = spun;
        ++Logic().activity().lotteryChanges;
        // The balance is in the currency of this spin, so at most one of the two purses is set.
        if (spun.currency == kLotteryCoins) Role::getInstance()->setCoin(spun.balance);
        if (spun.currency == kLotteryDiamonds) Role::getInstance()->setDiamond(spun.balance);
    });
}

void NetWheels::_ChildLuckCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const draw_lucky_child_res& wheel) {
        SChildLuckDrawData& draw = Logic().activity().childLuck;
        if (wheel.operation == kWheelDraw) {
            NetRewards::_DoReward({&wheel.granted, 1}, NetRewards::kShown);
            // A reply with free_draws 2 was free. One with 0 is free only if lastFreeDraw was set,
            // and otherwise costs the price. The exchange stands first so that the flag is cleared
            // in either case, and UpdateData follows later so that it cannot affect this decision.
            const bool wasFree = std::exchange(draw.lastFreeDraw, false) || wheel.free_draws != 0;
            if (!wasFree) PayForDraw(wheel.price);
        } else {
            draw.OnceData(wheel);
        }
        draw.UpdateData(wheel);
    });
}

void NetWheels::_ChildexChangrCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const CommonReward& reward) {
        NetRewards::_Grant(reward);
        const SChildLuckDrawData& draw = Logic().activity().childLuck;
        // The reply does not say which exchange it answers, so chosenExchange must still point at
        // the one asked for. With 4 exchanges only 0 to 3 pass; otherwise no pieces are taken.
        if (!ENGINE_CHECK(draw.chosenExchange < draw.exchanges.size())) return;
        const lucky_child_info& exchange = draw.exchanges[draw.chosenExchange];
        Role::getInstance()->inventory().consumeItemCard(exchange.piece_id, exchange.pieces_needed);
    });
}
