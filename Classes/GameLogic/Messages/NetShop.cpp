/*
 * Sends purchases, recharges, draws and point exchanges, and books what the server answers into
 * Role and the shop state under Logic(). Some facts have to survive from request to reply, so they
 * are parked there: lastPurchase for the spending report, refreshPending for the goods list and
 * girlGoods for a later exchange. Balances in the replies are totals, so a handler that needs the
 * difference works it out before it overwrites the old value. The two QXShopData methods here
 * decide when the goods list is asked for again.
 */
#include "NetShop.h"

#include "Format.h"
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "NetRewards.h"
#include "QXShopData.h"
#include "QXTextData.h"
#include "QXUserAnalytics.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "ShopTables.h"
#include "TemplateIds.h"
#include "engine/Log.h"

using namespace QXGame;
using Utility::QXTextData;

namespace {

constexpr int kTextPoints = 0;
constexpr int kTextRechargeArrived = 307;
constexpr float kPointsFlyDelay = 0.5f;

constexpr uint8_t kLargestReportedCount = 199;
constexpr int kRechargeSource = 1;
constexpr int kDiamondsPerYuan = 10;
// A card that has just been bought starts at age 1, not 0, with nothing claimed.
constexpr period_card_info kJustBought{.age = 1, .claims = 0};

void ReportSpending(const std::string& item, uint32_t count, uint32_t price) {
    // `price` is for one piece: 3 pieces at 20 are reported here as 60, while BuyProps gets 3 and
    // 20. The product is formed in 32 unsigned bits and must fit an int.
    QXUserAnalytics::GetSigleton().StaticClick("costDiamond", static_cast<int>(count * price));
    QXUserAnalytics::GetSigleton().BuyProps(item, static_cast<int>(count), price);
}

void ReportRecharge(uint32_t rechargeId) {
    const ExchangeRecord* row = QXRechargeTable::getInstance()->getData(rechargeId);
    // A recharge id without a table row is not reported at all.
    if (!row) return;
    QXUserAnalytics& analytics = QXUserAnalytics::GetSigleton();
    analytics.StaticClick(std::to_string(rechargeId));
    analytics.StaticClick("payCount");
    analytics.StaticClick("payMoney", static_cast<int>(row->price));
    // A price of 6 is reported as 60 diamonds.
    analytics.RechargeDiamond(row->price, kRechargeSource, double{kDiamondsPerYuan} * row->price);
}

/// The week or month card that this recharge buys, or null.
SPeriodCard* PeriodCardOf(uint32_t rechargeId) {
    // Both lookups answer through their parameters. Only the ids matter here, so they share one
    // `price` that is not read.
    uint32_t weekId = 0, monthId = 0, price = 0;
    QXRechargeTable::getInstance()->getWeeklyCardPrice(weekId, price);
    QXRechargeTable::getInstance()->getMonthCardPrice(monthId, price);
    if (rechargeId == weekId) return &Logic().shop().weekCard;
    return rechargeId == monthId ? &Logic().shop().monthCard : nullptr;
}

void BookRecharge(const bill_verify_res& bill) {
    Role& role = *Role::getInstance();
    // Asked before UpdateRechage takes in this bill, so the answer comes from the state before it.
    if (role.IsSecondRecharge()) role.setUserFlag(kFlagSecondRechargeUsed, true);
    role.UpdateRechage(bill.recharge_total, bill.recharge_id);
    role.SetVIPLevel(bill.vip_level);
}

void TakeClaim(SPeriodCard& card, const period_card_adopt_res& claim) {
    NetRewards::_GainDiamonds(claim.diamonds);
    // The server's card replaces the local one whole, so nothing is counted up here.
    card.info = claim.card;
}

void TakeExchangedCard(const exchange_goods_res& exchanged) {
    const one_prop_reward* goods = Logic().cardShop().GetGoodsByID(exchanged.goods_id);
    // Goods that are not in the list leave both the cards and the points untouched. The list
    // supplies template and attributes, the reply only the new card's id and the points left.
    if (!goods) return;
    Role::getInstance()->addCard(goods->template_id, exchanged.card_id, goods->attributes);
    Role::getInstance()->setExchangePoint(ExchangePointTypeEnum::CardPoints, exchanged.points);
}

/// The girl is the role's from the answer on, though the screen that asked for her may be closed by now.
void TakeExchangedGirl(const exchange_goods_res& exchanged) {
    const std::vector<one_prop_reward>& offered = Logic().shop().girlGoods;
    // In this list card_id holds the goods id, so the reply's goods_id is matched against it. The
    // reply's own card_id is the id of the card the role receives.
    const auto goods =
        std::ranges::find(offered, uint32_t{exchanged.goods_id}, [](const one_prop_reward& g) { return +g.card_id; });
    if (!ENGINE_CHECK(goods != offered.end())) return;
    Role::getInstance()->addCard(goods->template_id, exchanged.card_id, goods->attributes);
    Role::getInstance()->setExchangePoint(ExchangePointTypeEnum::GirlPoints, exchanged.points);
}

}  // namespace

bool QXShopData::CheckUpdate() {
    refresh.UpdateIfPassed();
    // Nothing is sent while the countdown still runs or an earlier request is unanswered. If
    // sending fails, refreshPending stays false and the next call tries again.
    if (refresh.seconds != 0 || refreshPending) return false;
    refreshPending = net::Send(Cmd::ShopInfo) == kRequestSent;
    return refreshPending;
}

bool QXShopData::AskForTheDay() {
    // A countdown of zero lets CheckUpdate ask without waiting for the next refresh, but a request
    // still pending holds back a second one.
    refresh.Start(0);
    return CheckUpdate();
}

RequestResult NetShop::RequestShopBuy(uint32_t goodsId, uint8_t count) {
    const RequestResult result = net::Send(Cmd::ShopBuy, shop_buy_req{goodsId, count});
    // _ShopBuyCallBack takes the name, count and price for its report from lastPurchase, so they
    // are noted here as soon as the request is out.
    SShopPropState goods;
    if (result == kRequestSent && count >= 1 && count <= kLargestReportedCount &&
        Logic().shop().GetGoodsByID(goodsId, goods))
        Logic().lastPurchase = {std::to_string(goods.propId), count, goods.price};
    return result;
}

RequestResult NetShop::RequestBillRechange(uint32_t rechargeId) {
    // Only the recharge id is filled in; the complete bill comes back in _BillRechargeCallBack.
    return net::Send(Cmd::BillRecharge, bill_info{rechargeId, 0, 0});
}

RequestResult NetShop::RequestFlashCard(const pick_card_req& request) {
    return net::Send(Cmd::FlashCard, request);
}

RequestResult NetShop::RequestGirlGoodsList() {
    return net::Send(Cmd::ExchangeGoodsList, kGirlGoods);
}

RequestResult NetShop::RequestCardGoodsList() {
    return net::Send(Cmd::ExchangeGoodsList, kCardGoods);
}

RequestResult NetShop::RequestExchangeGirlGoods(const exchange_goods_req& request) {
    return net::Send(Cmd::ExchangeGoods, request);
}

ReplyRoutes NetShop::Routes() {
    return {
        {Cmd::ShopInfo, _ShopInfoCallBack},
        {Cmd::ShopBuy, _ShopBuyCallBack},
        {Cmd::HalfSale, _HalfSaleCallBack},
        {Cmd::BillRecharge, _BillRechargeCallBack},
        {Cmd::BillVerify, _BillVerifyCallBack},
        {Cmd::WeekAdopt, _WeekAdoptCallBack},
        {Cmd::MonthAdopt, _MonthAdoptCallBack},
        {Cmd::MonthData, _MonthDataCallBack},
        {Cmd::FlashCardStateList, _FlashCardStateListCallBack},
        {Cmd::FlashCardState, _FlashCardStateCallBack},
        {Cmd::FlashCard, _FlashCardCallBack},
        {Cmd::ExchangeGoodsList, _GetGirlGoodsListCallBack},
        {Cmd::ExchangeGoods, _ExchangeGirlGoodsBack},
    };
}

// ---- Goods ----

void NetShop::_ShopInfoCallBack(int result, char* body, unsigned length) {
    QXShopData& shop = Logic().shop();
    // Cleared whatever the result is, or a single failed reply would keep CheckUpdate from ever
    // asking again.
    shop.refreshPending = false;
    // The exchange must stand on the left of the ||. On the right, an open shop would skip it and
    // leave goodsAwaited set for a later reply.
    const bool awaited = std::exchange(shop.goodsAwaited, false) || shop.shopOpen;
    net::ReplyIfAwaited(awaited, result, {body, length},
                        [](const shop_record_list& list) { Logic().shop().UpdateData(list); });
}

void NetShop::_ShopBuyCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const shop_buy_res& bought) {
        NetRewards::_DoReward(bought.rewards, NetRewards::kShown);
        // Set after the rewards, so that the server's balance has the last word.
        Role::getInstance()->setDiamond(bought.diamonds);
        // The count is stored by the call inside the check, so ENGINE_CHECK has to evaluate its
        // argument in every build.
        ENGINE_CHECK(Logic().shop().SetBuyCount(bought.goods_id, bought.bought_today));

        const LastPurchase& purchase = Logic().lastPurchase;
        QXUserAnalytics::GetSigleton().StaticClick(purchase.goodsName, static_cast<int>(purchase.count));
        ReportSpending(purchase.goodsName, purchase.count, purchase.price);
    });
}

void NetShop::_HalfSaleCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const db_onsale_list& list) { Logic().shop().UpdateHalfSaleInfo(list); });
}

// ---- Real money ----

void NetShop::_BillRechargeCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const bill_info& bill) {
        // Whoever asks for a bill must have put its recharge id into pendingBill, since
        // RequestBillRechange does not. The check does not stop the booking: the answered bill is
        // stored either way.
        ENGINE_CHECK(bill.recharge_id == Logic().shop().pendingBill.recharge_id);
        Logic().shop().pendingBill = bill;
    });
}

void NetShop::_BillVerifyCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const bill_verify_res& bill) {
        // The bill carries a balance, not the amount bought. With 100 held, 160 is booked as a
        // gain, while 100 or less leaves the diamonds alone.
        if (bill.diamonds > Role::getInstance()->getDiamond()) NetRewards::_GainDiamonds(bill.diamonds);
        Screens().showNotice(QXTextData::GetString2(kTextRechargeArrived), 0);
        ReportRecharge(bill.recharge_id);
        // Week and month cards count neither toward the VIP level nor as a recharge.
        if (SPeriodCard* card = PeriodCardOf(bill.recharge_id))
            card->Set(kJustBought);
        else
            BookRecharge(bill);
    });
}

void NetShop::_WeekAdoptCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const period_card_adopt_res& claim) { TakeClaim(Logic().shop().weekCard, claim); });
}

void NetShop::_MonthAdoptCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const period_card_adopt_res& claim) { TakeClaim(Logic().shop().monthCard, claim); });
}

void NetShop::_MonthDataCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const month_card_notify& push) { Logic().shop().monthCard.Set(push.card); });
}

// ---- Draw pools ----

void NetShop::_FlashCardStateListCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const pick_state_list& list) { Logic().shop().UpdatePickData(list); });
}

void NetShop::_FlashCardStateCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const set_pick_state_req& pool) { Logic().shop().UpdatePickData(pool); });
}

void NetShop::_FlashCardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const pick_card_res& picked) {
        Role& role = *Role::getInstance();
        const uint32_t points = role.getExchangePoint(ExchangePointTypeEnum::GirlPoints);
        // The reply holds the new total, so the fly text shows the difference: 80 held and 95
        // answered gives 15. A total that is not higher changes nothing.
        if (picked.points > points) {
            Screens().showValueFly(static_cast<int>(picked.points - points), QXTextData::GetString(kTextPoints),
                                   kPointsFlyDelay);
            role.setExchangePoint(ExchangePointTypeEnum::GirlPoints, picked.points);
        }

        // Only a balance that went down means the draw was paid for, and the drop is its price:
        // 500 to 400 is reported as one item at 100. This must run before setDiamond overwrites
        // the old balance.
        if (picked.diamonds < role.getDiamond()) {
            const char* kind = picked.pool_kind == pick_card_res::kGirlPool ? "Girl" : "Child";
            // Shop index 2 and pool index 1 of the girl pool give "Girl_2_1".
            ReportSpending(Utility::Format("%s_%d_%d", kind, picked.shop_index, picked.pool_index), 1,
                           role.getDiamond() - picked.diamonds);
        }
        role.setDiamond(picked.diamonds);

        NetRewards::_DoReward(picked.rewards, NetRewards::kQuietly);
        Logic().shop().drawnCards = TemplateIdsOf(picked.rewards);
        // Rewards without a template id leave zeros in the list: {101, 0, 205} becomes {101, 205}.
        std::erase(Logic().shop().drawnCards, 0u);
    });
}

// ---- Point exchange ----

void NetShop::_GetGirlGoodsListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const card_goods_list& list) {
        if (list.kind == kCardGoods) Logic().cardShop().InitExchangeGoods(list.goods);
        // Kept after the screen has shown them, because TakeExchangedGirl looks up template and
        // attributes here when the exchange is answered.
        if (list.kind == kGirlGoods) Logic().shop().girlGoods.assign(list.goods.begin(), list.goods.end());
        if (list.kind == kGirlGoods && UI().exchange) UI().exchange->run(list);
        // A reply of any other kind has stored nothing by now and is turned down.
        return list.kind == kCardGoods || list.kind == kGirlGoods;
    });
}

void NetShop::_ExchangeGirlGoodsBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const exchange_goods_res& exchanged) {
        if (exchanged.kind == kCardGoods) TakeExchangedCard(exchanged);
        if (exchanged.kind == kGirlGoods) TakeExchangedGirl(exchanged);
        // The girl is booked first, so the screen finds her already with the role. It may have
        // closed since the request, hence the null test.
        if (exchanged.kind == kGirlGoods && UI().exchange) UI().exchange->runExchange(exchanged);
        return exchanged.kind == kCardGoods || exchanged.kind == kGirlGoods;
    });
}
