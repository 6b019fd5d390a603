/*
 * Takes a purchase with real money from bill to credit in two steps that may lie far apart. A
 * player's request makes writeBill number an order and keep it in his own state; later the payment
 * side posts a report, and takePayment finds that order by role and number, marks it paid and
 * credits it. Crediting starts a period card or adds diamonds, then announces the yuan paid, so
 * that other features can count them, and pushes the new totals. The functions at the end hand the
 * period cards to other features.
 */
#include "Recharges.h"

#include <nlohmann/json.hpp>

#include "Activities.h"
#include "CardTables.h"
#include "Encoding.h"
#include "Feature.h"
#include "RoleTables.h"
#include "ShopTables.h"
#include "TimeUnits.h"

namespace server {
namespace {

using Kind = ExchangeRecord::Kind;

/// A player may leave bills unpaid; beyond this many the oldest is forgotten, and its payment would not be taken.
constexpr size_t kMostOpenBills = 10;

/// Agreed with the launcher at the start: the payment side signs each report with it. Empty takes no report.
std::string paymentSecret;

// One counter for the whole world, so two players' orders do not share a number. It holds the last
// number given out: the first bill gets 1.
struct OrderNumbers {
    static constexpr auto kName = "order numbers";
    uint32_t last = 0;
};

// Kept under its order number. The price is not kept, so a payment is credited by the product's
// row as it stands at that moment.
struct Order {
    uint32_t rechargeId = 0;
    bool paid = false;
    WIRE_FIELDS(rechargeId, paid)
};

// Paid orders stay in the map, since a repeated report is recognised by them. Only unpaid ones are
// ever dropped.
struct Recharges {
    static constexpr auto kName = "recharges";
    std::map<uint32_t, Order> orders;
    PeriodCard week;
    PeriodCard month;
    WIRE_FIELDS(orders, week, month)
};

const ExchangeRecord& productOf(uint32_t rechargeId) {
    return found(QXRechargeTable::getInstance()->getData(rechargeId), ResultCode::NoSuchGoods);
}

// A card can be bought again as soon as it stops running, which also happens when its claims are
// used up: a week card claimed 7 times is on offer even if its seven days are not over.
bool isOnOffer(Player& player, Kind kind) {
    const Recharges& recharges = player.state<Recharges>();
    switch (kind) {
        case Kind::WeekCard: return !recharges.week.isRunning(kWeekDays);
        case Kind::MonthCard: return !recharges.month.isRunning(kMonthDays);
        case Kind::FirstRechargeGift: return isRunning(player.world(), kHalfRecharge);
        default: return true;
    }
}

bill_info writeBill(Player& player, const bill_info& request) {
    const ExchangeRecord& product = productOf(request.recharge_id);
    require(isOnOffer(player, product.kind),
            product.kind == Kind::FirstRechargeGift ? ResultCode::ShopGoodsChanged : ResultCode::WeekCardAlreadyBought);
    const uint32_t number = ++player.world().state<OrderNumbers>().last;
    auto& orders = player.state<Recharges>().orders;
    const auto isOpen = [](const auto& order) { return !order.second.paid; };
    // The map is sorted by number, so the first open order is the oldest. The count is taken
    // before the new bill goes in: with 10 open, one is dropped and the new one makes 10 again.
    if (std::ranges::count_if(orders, isOpen) >= static_cast<long>(kMostOpenBills))
        orders.erase(std::ranges::find_if(orders, isOpen));
    orders[number] = {product.id};
    return {product.id, number, product.price};
}

// The last row that the total reaches wins, so the table's rows must run from the lowest threshold
// up. With thresholds of 100 and 500 for levels 1 and 2, a total of 300 gives 1. Below every
// threshold it is 0.
uint8_t vipLevelFor(uint32_t rechargeTotal) {
    uint8_t level = 0;
    for (const VipRecord& row : QXVipConfigTable::getInstance()->rows())
        if (row.threshold <= rechargeTotal) level = row.id;
    return level;
}

// Holds for one payment per role: he must have recharged before, and the flag set in
// creditDiamonds ends it. While the half recharge runs nothing is doubled, and the flag stays
// unused for later.
bool isDoubled(Player& player) {
    return player.role().IsRecharged() && !player.role().getUserFlag(kFlagSecondRechargeUsed) &&
           isRunning(player.world(), kSecondRecharge) && !isRunning(player.world(), kHalfRecharge);
}

// The doubling is decided before UpdateRechage books this payment, so it sees the role as it was.
// Only the diamonds are doubled: a card worth 60 then gives 120, yet the recharge total grows by
// 60. The VIP level is worked out from the new total and never lowered, so a higher level that the
// role already has stays.
void creditDiamonds(Player& player, uint32_t rechargeId) {
    Role& role = player.role();
    const uint32_t diamonds =
        found(QXCardTable::getInstance()->getAs<PropCardRecord>(rechargeId), ResultCode::NoSuchCard).value;
    role.addDiamond(diamonds);
    if (isDoubled(player)) {
        role.addDiamond(diamonds);
        role.setUserFlag(kFlagSecondRechargeUsed, true);
    }
    role.UpdateRechage(role.getRecharge() + diamonds, rechargeId);
    role.SetVIPLevel(std::max(role.getVipLevel(), vipLevelFor(role.getRecharge())));
}

// A period card starts afresh, with its claims back at 0, and brings neither diamonds nor recharge
// total here. Every other kind, the first recharge gift included, is credited as diamonds.
void credit(Player& player, const ExchangeRecord& product) {
    switch (product.kind) {
        case Kind::WeekCard: player.state<Recharges>().week = {now()}; break;
        case Kind::MonthCard: player.state<Recharges>().month = {now()}; break;
        default: creditDiamonds(player, product.id);
    }
    // Announced before the push is filled in, so the totals sent include whatever the listeners
    // changed.
    player.announce(Recharged{product.price});
    const Role& role = player.role();
    player.push(Cmd::BillVerify, bill_verify_res{.recharge_id = product.id,
                                                 .recharge_total = role.getRecharge(),
                                                 .vip_level = role.getVipLevel(),
                                                 .diamonds = role.getDiamond()});
}

// Takes 12, but refuses "12", -1, 12.5 and anything above 32 bits. The tests must keep this order,
// as a missing member cannot be read. A report that is not a JSON object has no members and is
// refused too.
uint32_t numberIn(const nlohmann::json& report, const char* member) {
    const auto number = report.find(member);
    require(number != report.end() && number->is_number_unsigned() && *number <= UINT32_MAX, ResultCode::NoSuchOrder);
    return number->get<uint32_t>();
}

/// The report only names the order: what it is worth is the server's own record. Stores do repeat their reports.
/// Only the payment side can sign one, so a player cannot report his own bill paid.
std::string takePayment(World& world, const WebRequest& request) {
    // The signature covers the body as it arrived, still in Base64, so it is checked before
    // anything is decoded or any player looked up.
    const auto signature = request.query.find("sign");
    require(!paymentSecret.empty() && signature != request.query.end() &&
                Utility::SameSecret(signature->second, Utility::HmacSha256Hex(paymentSecret, request.body)),
            ResultCode::NoSuchOrder);
    const std::string text = Utility::Base64Decode(request.body).value_or("");
    const auto report = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Player& player = world.player(numberIn(report, "r"));
    auto& orders = player.state<Recharges>().orders;
    const auto order = orders.find(numberIn(report, "b"));
    require(order != orders.end(), ResultCode::NoSuchOrder);

    // Marked before crediting, in the same step that reads the old mark: a repeated report finds
    // it set, credits nothing and still gets a normal answer.
    if (std::exchange(order->second.paid, true)) return "already credited";
    credit(player, productOf(order->second.rechargeId));
    return "credited";
}

// Only the month card is pushed on entering; the week card travels with the shop's list.
void pushMonthCard(Player& player, const Entered&) {
    player.push(Cmd::MonthData, month_card_notify{.card = player.state<Recharges>().month.info()});
}

const Feature recharges([](Routes& routes) {
    routes.request(Cmd::BillRecharge, writeBill);
    routes.post("/pay", takePayment);
    routes.on(pushMonthCard);
});

}  // namespace

void setPaymentSecret(std::string secret) {
    paymentSecret = std::move(secret);
}

period_card_info weekCardOf(Player& player) {
    return player.state<Recharges>().week.info();
}

// A reference into the player's state: what the caller changes, such as the claims, is kept.
// weekCardOf gives only the client's view.
PeriodCard& periodCardOf(Player& player, bool month) {
    Recharges& recharges = player.state<Recharges>();
    return month ? recharges.month : recharges.week;
}

}  // namespace server
