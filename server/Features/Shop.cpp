/*
 * Sells goods for diamonds and counts what each player has bought today. A purchase is checked,
 * paid, granted and only then counted, because the price and the limit both depend on the count
 * before it. The counts are emptied on each new day. The two functions at the end are open to
 * other features, so that sales made elsewhere can share the same counts.
 */
#include "Shop.h"

#include <algorithm>

#include "Activities.h"
#include "CardTables.h"
#include "DayMissions.h"
#include "Feature.h"
#include "Recharges.h"
#include "ShopRecords.h"
#include "ShopTables.h"

namespace server {
namespace {

constexpr uint8_t kPropsType = 2;
constexpr uint8_t kHalfSaleRate = 50;

// Pieces bought today, by goods id. Goods not bought today have no entry.
struct Purchases {
    static constexpr auto kName = "purchases";
    std::map<uint32_t, uint8_t> todayById;
    WIRE_FIELDS(todayById)
};

/// The first sub-tag is left out: its goods are also sold outside the shop, where the client knows of no sale.
bool isOnHalfSale(World& world, const SalePropRecord& goods) {
    return goods.type == kPropsType && goods.vipLevel > 1 && isRunning(world, kHalfSale);
}

/// All pieces of one purchase cost what the first does.
uint32_t unitPrice(Player& player, const SalePropRecord& goods) {
    // The sale comes first, so while it runs the price no longer depends on how many were bought
    // today.
    if (isOnHalfSale(player.world(), goods)) return goods.discounted(kHalfSaleRate);
    uint32_t price = 0;
    requireSuccess(goods.getPrice(boughtToday(player, goods.id), price));
    return price;
}

shop_record_list listShop(Player& player) {
    shop_record_list list{.refresh_seconds = secondsLeftToday(), .week_card = weekCardOf(player)};
    for (const auto& [id, count] : player.state<Purchases>().todayById) list.records.push_back({id, count});
    return list;
}

db_onsale_list listHalfSale(Player& player) {
    db_onsale_list list{.rate = kHalfSaleRate};
    // Rows without goods are passed over. While the sale is not running the list stays empty,
    // though the rate is still sent.
    for (const SaleRecord& row : QXShopTable::getInstance()->rows()) {
        const SalePropRecord* goods = QXShopTable::getInstance()->getGoods(row.id);
        if (goods && isOnHalfSale(player.world(), *goods)) list.goods_ids.push_back(row.id);
    }
    return list;
}

// Each VIP level's package is sold once per role, one piece at a time. The mark lies in the role
// and not among today's counts, so a new day does not put the package on sale again.
void grantVipPackage(Player& player, const SalePropRecord& goods, uint8_t count) {
    Role& role = player.role();
    require(role.getVipLevel() >= goods.vipLevel, ResultCode::VipLevelTooLow);
    require(count == 1 && !role.GetVIPBuyState(goods.vipLevel), ResultCode::VipTradeRepeated);
    role.SetVIPBuyState(goods.vipLevel, true);
    const auto* package = QXCardTable::getInstance()->getAs<PropCardRecord>(goods.propId);
    player.grantPackage(found(package, ResultCode::NotVipProp).value);
}

shop_buy_res buy(Player& player, const shop_buy_req& request) {
    const uint8_t count = request.count;
    const auto& goods = found(QXShopTable::getInstance()->getGoods(request.goods_id), ResultCode::NoSuchGoods);
    // Recharge goods cost real money and go through a bill instead. A count of 0 would cost
    // nothing and yet count as a purchase for the day's task.
    require(count != 0 && goods.type != SalePropRecord::kRechargeType, ResultCode::NoSuchGoods);
    require(goods.checkStar(player.role().getStar()), ResultCode::ShopStarTooLow);
    // A limit of 0 means none. With a limit of 5 and 3 bought, 2 more pass and 3 are refused. The
    // sum is made in int, so it cannot wrap at 255.
    require(goods.limit == 0 || boughtToday(player, goods.id) + count <= goods.limit, ResultCode::PurchaseLimitReached);

    player.spend(CostTypeEnum::Diamonds, count * unitPrice(player, goods));
    if (goods.type == SalePropRecord::kVipType)
        grantVipPackage(player, goods, count);
    else
        player.grant(goods.propId, count);
    player.announce(TaskDone{kBuyCardTask});
    // The braces are evaluated from left to right: the diamonds are those left after paying, and
    // the purchase is noted before the rewards are taken.
    return {goods.id, player.role().getDiamond(), notePurchase(player, goods.id, count), player.takeRewards()};
}

void forgetPurchases(Player& player, const NewDay&) {
    player.state<Purchases>() = {};
}

const Feature shop([](Routes& routes) {
    routes.request(Cmd::ShopInfo, listShop);
    routes.request(Cmd::HalfSale, listHalfSale);
    routes.request(Cmd::ShopBuy, buy);
    routes.on(forgetPurchases);
});

}  // namespace

// Asks without inserting, so that goods merely looked at do not turn up in the shop's list with a
// count of 0.
uint8_t boughtToday(Player& player, uint32_t saleId) {
    const auto& counts = player.state<Purchases>().todayById;
    return counts.contains(saleId) ? counts.at(saleId) : 0;
}

// Returns the new count, which stops at 255: 250 and 10 more give 255, where a plain uint8_t would
// wrap to 4 and open the limit again.
uint8_t notePurchase(Player& player, uint32_t saleId, uint32_t pieces) {
    uint8_t& count = player.state<Purchases>().todayById[saleId];
    return count = static_cast<uint8_t>(std::min<uint32_t>(count + pieces, UINT8_MAX));
}

}  // namespace server
