// The shop table joined with what the server reports: purchases, draw pools, week and month cards, half-price sales.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "Countdown.h"
#include "ShopRecords.h"
#include "StreamDeclarations.h"

namespace QXGame {

struct SShopPropState {
    uint32_t goodsId = 0;
    uint32_t propId = 0;
    uint32_t price = 0;
    uint32_t buyCount = 0;
    uint32_t buyLimit = 0;  ///< 0 for no limit.
    uint32_t level = 0;     ///< A prop's sub-tag, or the VIP level that a package needs.
    uint32_t type = 0;
    uint32_t label = 0;
    bool available = false;
};

/// A week or month card: one claim a day.
struct SPeriodCard {
    static constexpr uint32_t kWeek = 7;
    static constexpr uint32_t kMonth = 30;

    /// Takes the server's word as of now.
    void Set(const period_card_info& state) { *this = {state, LocalNow()}; }
    void UpdateTime(uint32_t days);
    uint32_t GetLeftCount(uint32_t days, uint32_t& wait);

    period_card_info info{};
    uint32_t stamp = 0;

private:
    bool _IsRunning(uint32_t days) const { return info.age != 0 && info.claims < days; }
};

struct SDrawPool {
    Countdown freePick;
    uint32_t guarantee = 0;
};

class QXShopData {
public:
    static constexpr uint32_t kFullPrice = 100;
    static constexpr size_t kPoolsPerKind = 3;
    static constexpr size_t kFirstChildPool = 0;
    static constexpr size_t kFirstGirlPool = kPoolsPerKind;
    static constexpr uint32_t kArenaAttemptGoods = 10001;
    static constexpr uint32_t kContestAttemptGoods = 10009;

    void ResetData() { *this = {}; }
    /// The shop is never kept in a file: these only log.
    void LoadData(KXFoundation::IStream& in);
    void SaveData(KXFoundation::OStream& out);

    void LoadDataFromTable();
    void UpdateData(const shop_record_list& list);
    bool SetBuyCount(uint32_t id, uint32_t count);
    bool GetGoodsByID(uint32_t id, SShopPropState& out) const;
    uint32_t GetSalePrice(uint32_t id) const;

    void UpdateTime();
    /// Asks for the shop again once its refresh is due; true when the request went out.
    bool CheckUpdate();
    /// The server forgets the day's purchases at midnight: asks for the new day's at once, unless a request is out.
    bool AskForTheDay();

    void UpdatePickData(const pick_state_list& list);
    void UpdatePickData(const set_pick_state_req& change);

    void UpdateWeekDataTime() { weekCard.UpdateTime(SPeriodCard::kWeek); }
    void UpdateMonthDataTime() { monthCard.UpdateTime(SPeriodCard::kMonth); }
    /// The claims still to come. `wait` gets the seconds until the next, 0 when one is due.
    uint32_t GetWeekLeftCount(uint32_t& wait) { return weekCard.GetLeftCount(SPeriodCard::kWeek, wait); }
    uint32_t GetMonthLeftCount(uint32_t& wait) { return monthCard.GetLeftCount(SPeriodCard::kMonth, wait); }

    static bool IsOnHalfSale();
    static bool IsOnHalfRecharge();
    void UpdateHalfSaleInfo(const db_onsale_list& list);
    /// Percent of the full price.
    uint32_t GetSaleHalfRate(uint32_t id) const;

    std::map<uint32_t, SShopPropState> goods;
    Countdown refresh;
    bool refreshPending = false;
    bool shopOpen = false;  ///< The shop screen is up, and waits for the goods that it asks for.
    /// A spinner waits for the goods. It outlives a shop that a tap, begun before the spinner came, has closed.
    bool goodsAwaited = false;

    std::array<SDrawPool, 2 * kPoolsPerKind> pools;
    std::vector<uint32_t> drawnCards;  ///< Template ids of the last pick.
    /// The girls on offer for girl points, as last listed; `card_id` holds the goods id.
    std::vector<one_prop_reward> girlGoods;

    SPeriodCard weekCard;
    SPeriodCard monthCard;
    bill_info pendingBill{};

    uint32_t halfSaleRate = kFullPrice;
    std::vector<uint32_t> halfSaleGoods;

    // Left by a tip for the shop screen, which clears them.
    uint32_t tabToOpen = 0;   ///< A sub-tag of the props.
    uint32_t cardToFind = 0;  ///< The place, from 1, of the only goods to list under the second.

private:
    void _SetPool(size_t slot, const pick_state& state);
    void _EndHalfSale();
};

}  // namespace QXGame
