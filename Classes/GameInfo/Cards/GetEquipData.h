// The card building that the player is in: its tray of bought cards, and the goods of the exchange.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "CardShopRecords.h"

namespace QXGame {

class GetEquipData {
public:
    static constexpr int kNoPrice = -1;

    void ResetData() { *this = {}; }
    void InitData(const ge_card_list& list);
    void AddCards(const buy_action_res& purchase);
    void ProcessSale(const sale_action_res& sale);
    void ProcessAdopt(const adopt_action_res& adopted);
    /// An empty list keeps the goods that are there.
    void InitExchangeGoods(std::span<const one_prop_reward> goods);
    const one_prop_reward* GetGoodsByID(uint32_t goodsId) const;

    std::vector<ge_card_info> tray;
    std::vector<one_prop_reward> exchangeGoods;  ///< `card_id` holds the goods id.
    std::vector<int> selection;                  ///< Tray positions, set by the screen before it sells or picks up.
    uint32_t building = 0;
    int openPrice = kNoPrice;

private:
    bool HasSelection() const { return !selection.empty() && selection.size() <= tray.size(); }
};

}  // namespace QXGame
