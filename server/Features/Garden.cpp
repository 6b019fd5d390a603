// The flower garden: plots where flowers grow coins for a while after they are planted with energy. The player picks
// the coins, shakes the garden for a bonus, opens more plots with diamonds, and visits other gardens, computer-run
// ones among them, to water or trample them once a day each for a few coins.

#include <algorithm>
#include <set>

#include "DayMissions.h"
#include "Feature.h"
#include "GardenRecords.h"
#include "GirlTables.h"
#include "Population.h"
#include "Shop.h"
#include "ShopTables.h"

namespace server {
namespace {

constexpr uint8_t kMostPlots = 10;
constexpr uint8_t kFirstPlots = 2;
constexpr uint8_t kPlantable = 4;  ///< Flowers 1 to this can be planted; the table has more.
constexpr uint32_t kSecondsAMinute = 60;
constexpr uint32_t kShakeGoods = 10007;
constexpr uint32_t kNextPlotGoods = 10008;
/// A shake pays this many minutes of what the growing flowers yield.
constexpr uint32_t kShakeMinutes = 30;
/// Watering or trampling pays this many coins for each of the visitor's stars.
constexpr uint32_t kTendCoinsAStar = 20;
constexpr uint32_t kTendLeastCoins = 50;

struct Plot {
    uint8_t flowerId = 0;  ///< 0 while empty.
    uint32_t endsAt = 0;
    uint32_t grownFrom = 0;  ///< The start of the growth not yet picked.
    uint32_t speed = 0;      ///< Coins a minute, fixed when planted.
};

struct Garden {
    static constexpr auto kName = "garden";
    std::vector<Plot> plots;
    uint32_t tendedDay = 0;  ///< The local midnight that ends the day of `tended`.
    std::set<uint32_t> tended;
    WIRE_FIELDS(plots, tendedDay, tended)
};

uint8_t openPlots(Player& player) {
    uint8_t& open = player.record().garden_plots;
    open = std::clamp<uint8_t>(open, kFirstPlots, kMostPlots);
    return open;
}

Garden& gardenOf(Player& player) {
    Garden& garden = player.state<Garden>();
    garden.plots.resize(openPlots(player));
    return garden;
}

bool grows(const Plot& plot, uint32_t at) {
    return plot.flowerId != 0 && at < plot.endsAt;
}

/// What the plot has grown and not yet given: its speed over the seconds of growth since the last picking.
uint32_t ripe(const Plot& plot, uint32_t at) {
    if (plot.flowerId == 0) return 0;
    const uint32_t until = std::min(at, plot.endsAt);
    return until > plot.grownFrom ? plot.speed * (until - plot.grownFrom) / kSecondsAMinute : 0;
}

Counted<uint8_t, flower_info> flowersOf(Garden& garden) {
    const uint32_t at = now();
    Counted<uint8_t, flower_info> flowers;
    for (size_t index = 0; index < garden.plots.size(); ++index) {
        const Plot& plot = garden.plots[index];
        flower_info flower{
            .flower_id = plot.flowerId, .plot = static_cast<uint8_t>(index), .state = flower_info::kIdle};
        if (grows(plot, at)) {
            flower.state = flower_info::kGrowing;
            flower.seconds_left = plot.endsAt - at;
            flower.seconds_grown = at - plot.grownFrom;
        }
        flowers.push_back(flower);
    }
    return flowers;
}

void plant(Plot& plot, const FlowerRecord& flower, uint32_t star, uint32_t at, uint32_t grown = 0) {
    plot = {.flowerId = flower.id,
            .endsAt = at + flower.growthSeconds - grown,
            .grownFrom = at - grown,
            .speed = flower.getOutput(static_cast<uint16_t>(star))};
}

/// A computer-run player's garden is kept planted, with flowers at every stage, for visitors to find.
void keepPlanted(Player& owner) {
    Garden& garden = gardenOf(owner);
    const uint32_t at = now();
    if (std::ranges::any_of(garden.plots, [at](const Plot& plot) { return grows(plot, at); })) return;
    Dice& dice = owner.world().dice();
    for (Plot& plot : garden.plots) {
        const FlowerRecord* flower =
            QXFlowerTable::getInstance()->getData(static_cast<uint8_t>(dice.between(1, kPlantable)));
        if (flower) plant(plot, *flower, owner.role().getStar(), at, dice.between(0, flower->growthSeconds / 2));
    }
}

// ---- The own garden ----

Counted<uint8_t, flower_info> listGarden(Player& player) {
    return flowersOf(gardenOf(player));
}

plant_flower_res plantFlower(Player& player, uint8_t flowerId) {
    const FlowerRecord* flower = QXFlowerTable::getInstance()->getData(flowerId);
    require(flower && flowerId >= 1 && flowerId <= kPlantable, ResultCode::NoSuchFlower);
    Garden& garden = gardenOf(player);
    const uint32_t at = now();
    const auto free = std::ranges::find_if(garden.plots, [at](const Plot& plot) { return !grows(plot, at); });
    require(free != garden.plots.end(), ResultCode::PlotsFull);
    player.spend(CostTypeEnum::Energy, flower->energyCost);
    // What a withered flower grew before is not lost.
    player.role().addCoin(ripe(*free, at));
    plant(*free, *flower, player.role().getStar(), at);
    player.announce(TaskDone{kGardenTask});
    return {.plot = static_cast<uint8_t>(free - garden.plots.begin()),
            .flower_id = flowerId,
            .coins = player.role().getCoin(),
            .energy = player.role().getEnergy()};
}

remove_flower_res removeFlower(Player& player, uint8_t index) {
    Garden& garden = gardenOf(player);
    require(index < garden.plots.size() && grows(garden.plots[index], now()), ResultCode::PlotOutOfRange);
    player.role().addCoin(ripe(garden.plots[index], now()));
    garden.plots[index] = {};
    return {index, player.role().getCoin()};
}

uint32_t pick(Player& player) {
    const uint32_t at = now();
    for (Plot& plot : gardenOf(player).plots) {
        player.role().addCoin(ripe(plot, at));
        plot.grownFrom = at;
        if (!grows(plot, at)) plot = {};
    }
    return player.role().getCoin();
}

open_plot_res openPlot(Player& player) {
    const uint8_t open = openPlots(player);
    require(open < kMostPlots, ResultCode::OpenPlotFailed);
    uint32_t price = 0;
    require(QXShopTable::getInstance()->getPrice(kNextPlotGoods, open, price) == ResultCode::Success && price > 0,
            ResultCode::OpenPlotFailed);
    player.spend(CostTypeEnum::Diamonds, price);
    player.record().garden_plots = open + 1;
    gardenOf(player);
    return {.plot_count = player.record().garden_plots, .diamonds = player.role().getDiamond()};
}

swing_tree_res shake(Player& player) {
    Garden& garden = gardenOf(player);
    const uint32_t at = now();
    uint32_t speed = 0;
    for (const Plot& plot : garden.plots)
        if (grows(plot, at)) speed += plot.speed;
    require(speed > 0, ResultCode::NoSuchGardenTarget);

    swing_tree_res answer{};
    if (player.role().checkFreeNum(FreeNumTypeEnum::GardenShake, 1)) {
        player.spendFreeUse(FreeNumTypeEnum::GardenShake);
        answer.kind = swing_tree_res::kFree;
        answer.balance = player.role().getFreeNum(FreeNumTypeEnum::GardenShake);
    } else {
        uint32_t price = 0;
        require(QXShopTable::getInstance()->getPrice(kShakeGoods, boughtToday(player, kShakeGoods), price) ==
                        ResultCode::Success &&
                    price > 0,
                ResultCode::NoFreeTimesLeft);
        player.spend(CostTypeEnum::Diamonds, price);
        answer.buy_count = notePurchase(player, kShakeGoods);
        answer.balance = player.role().getDiamond();
    }
    // The client spreads what the shake paid over the growing plots, as seconds of growth that wait to be picked, and
    // shows them: the plots here grow as much, so that picking pays what it shows.
    const uint32_t gain = speed * kShakeMinutes;
    const auto growing =
        static_cast<uint32_t>(std::ranges::count_if(garden.plots, [at](const Plot& plot) { return grows(plot, at); }));
    for (Plot& plot : garden.plots)
        if (grows(plot, at) && plot.speed > 0) plot.grownFrom -= gain / growing * kSecondsAMinute / plot.speed;
    player.role().addCoin(gain);
    answer.coins = player.role().getCoin();
    return answer;
}

// ---- Visits ----

Player& gardener(Player& visitor, uint32_t roleId) {
    World& world = visitor.world();
    require(roleId != visitor.id() && world.roleExists(roleId), ResultCode::NoSuchGardenTarget);
    require(world.entry(roleId).serverId == serverOf(visitor), ResultCode::NoSuchGardenTarget);
    Player& owner = world.player(roleId);
    if (world.isComputerRun(roleId)) keepPlanted(owner);
    return owner;
}

visit_garden_res visit(Player& player, uint32_t roleId) {
    return {roleId, flowersOf(gardenOf(gardener(player, roleId)))};
}

opt_flower_res tend(Player& player, opt_flower_req request) {
    require(request.operation == opt_flower_req::kWater || request.operation == opt_flower_req::kTrample,
            ResultCode::NoSuchGardenOperation);
    Player& owner = gardener(player, request.role_id);
    const uint32_t at = now();
    require(std::ranges::any_of(gardenOf(owner).plots, [at](const Plot& plot) { return grows(plot, at); }),
            ResultCode::NoSuchGardenTarget);

    Garden& own = gardenOf(player);
    const uint32_t today = at + secondsLeftToday();  // the next midnight names the day
    if (own.tendedDay != today) own = {own.plots, today, {}};
    require(!own.tended.contains(uint32_t{request.role_id}), ResultCode::NoSuchGardenTarget);
    player.spendFreeUse(FreeNumTypeEnum::GardenVisit);
    own.tended.insert(uint32_t{request.role_id});
    player.announce(TaskDone{kGardenTask});
    player.role().addCoin(std::max(kTendLeastCoins, kTendCoinsAStar * player.role().getStar()));
    return {.coins = player.role().getCoin()};
}

// ---- Staging ----

void stageGarden(Staging& staging, Words& words) {
    Player& player = staging;
    if (words.take("plots")) {
        player.record().garden_plots = static_cast<uint8_t>(words.number(kMostPlots));
        words.finish();
        gardenOf(player);
        return;
    }
    if (words.take("grown")) {  // every growing flower has grown this much longer
        const uint32_t seconds = words.number();
        words.finish();
        for (Plot& plot : gardenOf(player).plots)
            if (plot.flowerId != 0) plot.grownFrom -= seconds, plot.endsAt -= seconds;
        return;
    }
    throw Words::Misuse{};
}

const Feature garden([](Routes& routes) {
    routes.request(Cmd::FlowerList, listGarden);
    routes.request(Cmd::FlowerPlant, plantFlower);
    routes.request(Cmd::FlowerRemove, removeFlower);
    routes.request(Cmd::FlowerPick, pick);
    routes.request(Cmd::FlowerOpenSlot, openPlot);
    routes.request(Cmd::FlowerSwing, shake);
    routes.request(Cmd::FlowerVisit, visit);
    routes.request(Cmd::FlowerOpt, tend);
    routes.word("garden", "plots N | grown SECONDS", stageGarden);
});

}  // namespace
}  // namespace server
