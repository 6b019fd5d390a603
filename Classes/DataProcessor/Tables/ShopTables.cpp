/*
 * Loads prices and works out what a purchase costs. One shop table holds two kinds of record, told
 * apart by id: plain action prices and goods with extra conditions. Callers go through the base
 * type's virtual methods. The recharge table instead scans its rows by kind.
 */
#include "ShopTables.h"

#include "ResultCode.h"
#include "TableRow.h"

bool SaleRecord::load(TableRow& row) {
    return row.read(id, cell::skip, basePrice, step, delta);
}

int SaleRecord::getPrice(uint16_t bought, uint32_t& price) const {
    // The division drops the remainder, so the price climbs in stairs: base 100, step 5 and delta
    // 10 give 100 for 4 purchases and 120 for 12. A step of 0 counts as 1, which avoids dividing
    // by zero.
    price = basePrice + delta * (bought / std::max(step, 1u));
    return ResultCode::Success;
}

bool SalePropRecord::load(TableRow& row) {
    return SaleRecord::load(row) && row.readAll(propId, range, type, label, limit, vipLevel);
}

int SalePropRecord::getPrice(uint16_t bought, uint32_t& price) const {
    if (label == kLimitedLabel && bought > limit) return ResultCode::PurchaseLimitReached;
    return SaleRecord::getPrice(bought, price);
}

std::shared_ptr<SaleRecord> QXShopTable::createRecord(uint32_t id) {
    return isCommonSale(id) ? std::make_shared<SaleRecord>() : std::make_shared<SalePropRecord>();
}

std::shared_ptr<SaleRecord> QXShopTable::createObj(TableRow& columns) {
    // The id is peeked at first because it decides which type to build; that type's load then
    // reads the same column again.
    return loaded(createRecord(columns.peek<uint32_t>(0)), columns);
}

const SalePropRecord* QXShopTable::getGoods(uint32_t id) const {
    return dynamic_cast<const SalePropRecord*>(getData(id));
}

bool QXShopTable::getPropId(uint32_t id, uint32_t& propId) const {
    const SaleRecord* sale = getData(id);
    if (sale) propId = sale->getPropId();
    return sale;
}

int QXShopTable::getPrice(uint32_t id, uint16_t bought, uint32_t& price) const {
    const SaleRecord* sale = getData(id);
    return sale ? sale->getPrice(bought, price) : ResultCode::NoItemPrice;
}

bool ExchangeRecord::load(TableRow& row) {
    return row.readAll(id, price, giftPackageId, kind);
}

int QXRechargeTable::getWeeklyCardPrice(uint32_t& id, uint32_t& price) const {
    return lastOfKind(ExchangeRecord::Kind::WeekCard, id, price);
}

int QXRechargeTable::getMonthCardPrice(uint32_t& id, uint32_t& price) const {
    return lastOfKind(ExchangeRecord::Kind::MonthCard, id, price);
}

int QXRechargeTable::lastOfKind(ExchangeRecord::Kind kind, uint32_t& id, uint32_t& price) const {
    id = price = 0;
    // The loop runs on after a match, so the last row of the kind wins. Without a match both
    // outputs stay 0.
    for (const ExchangeRecord& option : rows()) {
        if (option.kind != kind) continue;
        id = option.id;
        price = option.price;
    }
    return ResultCode::Success;
}

void QXRechargeTable::getAllRewardList(std::vector<PropRewardPair>& out, bool activityRunning) const {
    using enum ExchangeRecord::Kind;
    for (const ExchangeRecord& option : rows()) {
        if (option.kind == WeekCard || option.kind == MonthCard) continue;
        // Equal flags keep the row: first-recharge gifts with the activity running, other gifts
        // without it.
        if ((option.kind == FirstRechargeGift) == activityRunning)
            out.push_back({option.id, option.price, option.giftPackageId});
    }
    // The seventh option is shown ahead of the sixth.
    constexpr size_t kSeventh = 6;
    if (out.size() > kSeventh) std::swap(out[kSeventh - 1], out[kSeventh]);
}

bool PayConfigRecord::load(TableRow& row) {
    using cell::LongQuoted;
    return row.readAll(id, LongQuoted{name}, LongQuoted{firstDescription}, LongQuoted{secondDescription});
}
