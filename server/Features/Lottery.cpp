// The lottery of the activity centre: each role plays the rounds of the roulette table in order, a stake each, once a
// day. The sector falls by the row's weights, and the stake comes back times the sector's multiplier.

#include <cmath>
#include <numeric>

#include "Activities.h"
#include "ActivityRecords.h"
#include "ExchangeTables.h"
#include "Feature.h"

namespace server {
namespace {

/// Multipliers are written with two decimals; they are paid exactly.
constexpr uint32_t kHundredths = 100;

/// What the lottery takes and gives, the same for every role.
struct Currency {
    static constexpr auto kName = "lottery currency";
    uint8_t costType = kLotteryCoins;
};

struct Rounds {
    static constexpr auto kName = "lottery";
    uint8_t next = 1;
    uint8_t sector = 0;
};

uint8_t costTypeOf(World& world) {
    return world.state<Currency>().costType;
}

enter_lottery_res enter(Player& player) {
    return {0, player.state<Rounds>().next, costTypeOf(player.world())};
}

uint8_t fallingSector(Player& player, const RouletteRecord& row) {
    const uint32_t total = std::accumulate(row.weights.begin(), row.weights.end(), 0u);
    require(total > 0 && row.weights.size() == row.multipliers.size(), ResultCode::NoLotteryRecord);
    uint32_t roll = player.dice().between(1, total);
    uint8_t sector = 0;
    while (roll > row.weights[sector]) roll -= row.weights[sector++];
    return sector;
}

lottery_state spin(Player& player) {
    require(isRunning(player.world(), kLottery), ResultCode::ActivityOver);
    Rounds& rounds = player.state<Rounds>();
    const uint8_t costType = costTypeOf(player.world());
    const RouletteRecord& row =
        found(QXRouletteTable::getInstance()->getRecordPtr(costType, rounds.next), ResultCode::NoLotteryRecord);

    const auto currency = costType == kLotteryCoins ? CostTypeEnum::Coins : CostTypeEnum::Diamonds;
    player.spend(currency, row.cost);
    rounds.sector = fallingSector(player, row);
    const auto multiplier = static_cast<uint32_t>(std::lround(row.multipliers[rounds.sector] * kHundredths));
    const uint32_t won = static_cast<uint32_t>(uint64_t{row.cost} * multiplier / kHundredths);
    Role& role = player.role();
    if (currency == CostTypeEnum::Coins)
        role.setCoin(role.getCoin() + won);
    else
        role.setDiamond(role.getDiamond() + won);
    ++rounds.next;
    return {rounds.next, rounds.sector, costType, currency == CostTypeEnum::Coins ? role.getCoin() : role.getDiamond()};
}

void startAfresh(Player& player, const NewDay&) {
    player.state<Rounds>().next = 1;
}

void stageLottery(World& world, Words& words) {
    world.state<Currency>().costType = words.word() == "diamonds" ? kLotteryDiamonds : kLotteryCoins;
}

const Feature lottery([](Routes& routes) {
    routes.request(Cmd::EnterLottery, enter);
    routes.request(Cmd::DoLottery, spin);
    routes.on(startAfresh);
    routes.word("lottery", "coins|diamonds", stageLottery);
});

}  // namespace
}  // namespace server
