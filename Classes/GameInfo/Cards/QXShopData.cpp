/*
 * Joins the shop table with the server's counts, and keeps the timers of pools, cards and sales.
 * UpdateData rebuilds the goods from the table and only then applies the counts, since the rebuild
 * wipes them. It also ends the half-price sale, so UpdateHalfSaleInfo has to come after it to set
 * one.
 */
#include "QXShopData.h"

#include <algorithm>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "Role.h"
#include "ShopTables.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

bool IsRunningNow(ActivityTypeEnum id) {
    // Brings the activity times up to date first, so the answer holds for this moment.
    Logic().activity().UpdateActvityStateTime();
    return !Logic().activity().IsActivityOver(id);
}

bool IsOffered(const SalePropRecord& row) {
    const uint8_t star = Role::getInstance()->getStar();
    // Both ends of the range are included.
    if (star < row.range.low || star > row.range.high) return false;
    // Each recharge is listed twice, and this column says which row is the half-price one.
    return row.type != SalePropRecord::kRechargeType || row.vipLevel == (QXShopData::IsOnHalfRecharge() ? 1 : 0);
}

SShopPropState DescribeGoods(const SalePropRecord& row) {
    return {.goodsId = row.id,
            .propId = row.propId,
            .price = row.basePrice,
            .buyLimit = row.limit,
            .level = row.vipLevel,
            .type = row.type,
            .label = row.label,
            .available = IsOffered(row)};
}

}  // namespace

void SPeriodCard::UpdateTime(uint32_t days) {
    if (!_IsRunning(days)) return;
    const uint32_t now = LocalNow();
    // The stamp moves along with the age, so the same seconds are never added twice.
    info.age += SecondsBetween(stamp, now);
    stamp = now;
}

uint32_t SPeriodCard::GetLeftCount(uint32_t days, uint32_t& wait) {
    wait = 0;
    UpdateTime(days);
    // An age of 0 means that there is no card. An age of exactly `days` full days still passes,
    // and the cap below then keeps it on the last day.
    if (!_IsRunning(days) || info.age > days * kSecondsPerDay) return 0;

    // A week card aged 90000 seconds is on day 2. With one claim made, today's is due and 6 are
    // left. With two made, 5 are left and the wait is 82800 seconds, the rest of the day.
    const uint32_t today = std::min(info.age / kSecondsPerDay + 1, days);
    if (info.claims < today) return days + 1 - today;
    wait = kSecondsPerDay - info.age % kSecondsPerDay;
    return days - today;
}

void QXShopData::LoadData(KXFoundation::IStream&) {
    engine::logAssertion();
}

void QXShopData::SaveData(KXFoundation::OStream&) {
    engine::logAssertion();
}

void QXShopData::LoadDataFromTable() {
    const QXShopTable& table = *QXShopTable::getInstance();
    goods.clear();
    for (const SaleRecord& row : table.rows()) {
        // Common sales get only an id and a price here; the other fields keep their defaults.
        if (QXShopTable::isCommonSale(row.id))
            goods[row.id] = {.goodsId = row.id, .price = row.basePrice};
        else if (const SalePropRecord* sale = table.getGoods(row.id); ENGINE_CHECK(sale))
            goods[row.id] = DescribeGoods(*sale);
    }
}

void QXShopData::UpdateData(const shop_record_list& list) {
    _EndHalfSale();
    refresh.Start(list.refresh_seconds);
    LoadDataFromTable();
    for (const shop_record& record : list.records) ENGINE_CHECK(SetBuyCount(record.goods_id, record.bought_today));
    weekCard.Set(list.week_card);
}

bool QXShopData::SetBuyCount(uint32_t id, uint32_t count) {
    const auto found = goods.find(id);
    if (found == goods.end()) return false;
    SShopPropState& state = found->second;
    state.buyCount = count;
    // The price is looked up again because it depends on the number bought.
    ENGINE_CHECK(QXShopTable::getInstance()->getPrice(id, static_cast<uint16_t>(count), state.price) == 0);
    // With a limit of 5, the fifth purchase ends the offer. A lower count does not reopen it; only
    // a rebuild from the table does.
    if (state.buyLimit != 0 && count >= state.buyLimit) state.available = false;
    return true;
}

// `out` is left as it was when the goods are unknown.
bool QXShopData::GetGoodsByID(uint32_t id, SShopPropState& out) const {
    const auto found = goods.find(id);
    if (found != goods.end()) out = found->second;
    return found != goods.end();
}

uint32_t QXShopData::GetSalePrice(uint32_t id) const {
    SShopPropState state;
    return GetGoodsByID(id, state) ? state.price : 0;
}

void QXShopData::UpdateTime() {
    refresh.UpdateIfPassed();
    for (SDrawPool& pool : pools) pool.freePick.UpdateIfPassed();
}

void QXShopData::UpdatePickData(const pick_state_list& list) {
    // Stops at the shorter of the two lists, so missing pools keep their state and surplus ones
    // are ignored.
    for (size_t slot = 0; slot < std::min(list.pools.size(), pools.size()); ++slot) _SetPool(slot, list.pools[slot]);
}

void QXShopData::UpdatePickData(const set_pick_state_req& change) {
    if (!ENGINE_CHECK(change.pool_index < kPoolsPerKind)) return;
    const size_t first = change.pool_kind == pick_card_res::kGirlPool ? kFirstGirlPool : kFirstChildPool;
    // Girl pool 1 is slot 4, as the three child pools come first.
    _SetPool(first + change.pool_index, change.state);
}

void QXShopData::_SetPool(size_t slot, const pick_state& state) {
    pools[slot].freePick.Start(state.free_in_seconds);
    pools[slot].guarantee = state.guarantee;
}

bool QXShopData::IsOnHalfSale() {
    return IsRunningNow(kHalfSaleActivity);
}

bool QXShopData::IsOnHalfRecharge() {
    return IsRunningNow(kHalfRechargeActivity);
}

void QXShopData::UpdateHalfSaleInfo(const db_onsale_list& list) {
    // A list that arrives when the sale is not running removes the old rate and goods too.
    if (!IsOnHalfSale()) return _EndHalfSale();
    halfSaleRate = list.rate;
    halfSaleGoods = list.goods_ids;
}

void QXShopData::_EndHalfSale() {
    halfSaleRate = kFullPrice;
    halfSaleGoods.clear();
}

uint32_t QXShopData::GetSaleHalfRate(uint32_t id) const {
    // Goods outside the sale list stay at 100 percent, whatever the rate is.
    return std::ranges::count(halfSaleGoods, id) > 0 ? halfSaleRate : kFullPrice;
}

}  // namespace QXGame
