// Prices: of the shop's goods, of single actions and of recharges.
#pragma once

#include "DataBase.h"

/// The price of an action, and the base of the shop's goods.
struct SaleRecord {
    uint32_t id = 0;
    uint32_t basePrice = 0;
    uint32_t step = 0;   ///< purchases between two rises
    uint16_t delta = 0;  ///< one rise

    virtual ~SaleRecord() = default;
    virtual bool load(TableRow& row);

    uint32_t getId() const { return id; }
    bool isDeltaPrice() const { return delta != 0; }
    /// The price during a sale, which knows no rises.
    uint32_t discounted(uint32_t percent) const { return basePrice * percent / 100; }
    /// The price after `bought` purchases.
    virtual int getPrice(uint16_t bought, uint32_t& price) const;
    virtual uint32_t getPropId() const { return 0; }
    virtual bool checkLevel(uint32_t /*level*/) const { return true; }
    virtual bool checkStar(uint8_t /*star*/) const { return true; }
    virtual bool starMatch(uint8_t /*star*/) const { return true; }
    virtual uint8_t getType() const { return 0; }
    virtual uint8_t getLabel() const { return 0; }
    virtual bool isShopSale() const { return false; }
    virtual uint8_t getVipLimit() const { return 0; }
};

struct SalePropRecord : SaleRecord {
    static constexpr uint8_t kRechargeType = 3;
    static constexpr uint8_t kVipType = 4;
    static constexpr uint8_t kHotLabel = 1;
    static constexpr uint8_t kLimitedLabel = 2;

    uint32_t propId = 0;
    RangeOf<uint8_t> range;  ///< the stars or levels of the roles to whom it is offered
    uint8_t type = 0;        ///< its tab
    uint8_t label = 0;
    uint8_t limit = 0;
    uint8_t vipLevel = 0;  ///< for `kRechargeType`: 1 only during the half-price activity, 0 only outside it

    bool load(TableRow& row) override;
    int getPrice(uint16_t bought, uint32_t& price) const override;
    uint32_t getPropId() const override { return propId; }
    bool checkLevel(uint32_t level) const override { return range.low <= level && level < range.high; }
    bool checkStar(uint8_t star) const override { return range.high == 0 || (range.low <= star && star <= range.high); }
    bool starMatch(uint8_t star) const override { return star == range.low; }
    uint8_t getType() const override { return type; }
    uint8_t getLabel() const override { return label; }
    bool isShopSale() const override { return true; }
    uint8_t getVipLimit() const override { return type == kVipType ? vipLevel : 0; }
};

class QXShopTable : public Table<QXShopTable, uint32_t, SaleRecord> {
public:
    static constexpr uint32_t kLastGoodsId = 10000;

    static bool isCommonSale(uint32_t id) { return id > kLastGoodsId; }
    /// Null for an unknown id and for the price of an action.
    const SalePropRecord* getGoods(uint32_t id) const;
    bool getPropId(uint32_t id, uint32_t& propId) const;
    int getPrice(uint32_t id, uint16_t bought, uint32_t& price) const;

private:
    static std::shared_ptr<SaleRecord> createRecord(uint32_t id);
    std::shared_ptr<SaleRecord> createObj(TableRow& columns) override;
};

/// A recharge option.
struct ExchangeRecord {
    enum class Kind : uint8_t { WeekCard = 1, FirstRechargeGift = 2, MonthCard = 3 };  // any other is a plain gift

    uint32_t id = 0;  ///< for the week and month cards also their card template
    uint32_t price = 0;
    uint32_t giftPackageId = 0;
    Kind kind{};

    bool load(TableRow& row);
};

struct PropRewardPair {
    uint32_t id = 0;
    uint32_t price = 0;
    uint32_t giftPackageId = 0;
};

class QXRechargeTable : public Table<QXRechargeTable, uint32_t, ExchangeRecord> {
public:
    int getWeeklyCardPrice(uint32_t& id, uint32_t& price) const;
    int getMonthCardPrice(uint32_t& id, uint32_t& price) const;
    /// Appends the gifts of the first-recharge activity while it runs, else the plain ones.
    void getAllRewardList(std::vector<PropRewardPair>& out, bool activityRunning) const;

private:
    int lastOfKind(ExchangeRecord::Kind kind, uint32_t& id, uint32_t& price) const;
};

struct PayConfigRecord {
    uint16_t id = 0;  ///< the payment type
    std::string name;
    std::string firstDescription;
    std::string secondDescription;

    bool load(TableRow& row);
};
class QXPayConfig : public Table<QXPayConfig, uint16_t, PayConfigRecord> {};
