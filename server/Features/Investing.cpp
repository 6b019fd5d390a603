// The investment map: areas of twelve houses, held by players and by the computer-run players, who take them from
// each other by fights. A house pays rent every minute into a pot that its holder empties; a guild whose leader holds
// house 1 of an area makes it its territory, and its members there earn a bonus. A speculation multiplies an area's
// rent for a while, and in a guild war its houses have hit points that players heal or bomb.

#include "Investing.h"

#include <algorithm>

#include "ActivityRecords.h"
#include "DayMissions.h"
#include "Duels.h"
#include "Feature.h"
#include "InvestMap.h"
#include "InvestTables.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCommonConfigTable.h"

namespace server {
namespace {

using namespace invest;

constexpr uint8_t kLowestRank = 5;
/// A house fight costs this much strength, win or lose; taking an empty house costs nothing.
constexpr uint32_t kStrengthAFight = 2;

// The guild war.
constexpr uint32_t kHealCooldown = 60;
constexpr uint32_t kHealPercent = 10;  ///< Of the house's most hit points, given or taken by one heal or bomb.
constexpr uint32_t kPercent = 100;
/// Of the area table's event coins: what a house holder of a losing guild gets.
constexpr uint32_t kConsolationDivisor = 4;

// The speculation's opening time.
constexpr uint32_t kSpeculationHourSetting = 7;
constexpr uint32_t kSpeculationMinuteSetting = 8;
constexpr uint32_t kSpeculationSeconds = 3600;
constexpr uint32_t kSecondsAnHour = 3600;

/// How often the events are looked at, to end them on time.
constexpr uint32_t kEventCheckSeconds = 60;

// ---- Requests ----

uint16_t checkedArea(uint16_t areaId) {
    require(isArea(areaId), ResultCode::WrongAreaId);
    return areaId;
}

house_address checkedHouse(const house_address& house) {
    require(isArea(house.area_id) && IsHouseIndex(house.index), ResultCode::WrongAreaId);
    return house;
}

iarea_info enterMap(Player& player) {
    Map map(player);
    map.kept().watchers.insert(player.id());
    const uint16_t own = player.record().house.area_id;
    return map.area(player, isArea(own) ? own : 1);
}

iarea_info enterArea(Player& player, uint16_t areaId) {
    Map map(player);
    map.kept().watchers.insert(player.id());
    if (map.war().areaId == areaId && map.war().runs(now())) player.announce(TaskDone{kSpectateTask});
    return map.area(player, checkedArea(areaId));
}

opponent_brief_info enterHouse(Player& player, house_address house) {
    Map map(player);
    checkedHouse(house);
    const uint32_t id = map.holder(house.area_id, house.index);
    return id == 0 ? opponent_brief_info{} : briefOf(player.world().player(id));
}

/// The same rule as the map's marks: from a house in this area at most one rank up, else only the lowest rank.
bool maySeize(Player& player, const house_address& target) {
    const own_house_info& own = player.record().house;
    const uint8_t rank = rankOf(target.index);
    if (own.area_id == target.area_id && IsHouseIndex(own.house_index)) return rank + 1 >= rankOf(own.house_index);
    return rank >= kLowestRank;
}

switch_house_res switchToHouse(Player& player, house_address house) {
    Map map(player);
    checkedHouse(house);
    const uint32_t holderId = map.holder(house.area_id, house.index);
    require(holderId != player.id() && maySeize(player, house), ResultCode::HouseNotSeizable);

    Tenancy& tenancy = player.state<Tenancy>();
    const uint32_t at = now();
    require(tenancy.lastFight == 0 || at >= tenancy.lastFight + setting(Setting::HouseTimerSeconds),
            ResultCode::SeizeCoolingDown);
    if (holderId != 0) {
        const uint32_t territory = map.territoryOf(house.area_id);
        const bool guarded = territory != 0 && map.brief(house.area_id, house.index).guild_id == territory &&
                             player.record().guild_leader_id != territory;
        require(!guarded || (map.war().areaId == house.area_id && map.war().runs(at)), ResultCode::NoGuildWar);
    }
    tenancy.lastFight = at;
    player.announce(TaskDone{kHouseTask});

    switch_house_res answer{};
    if (holderId == 0) {
        map.move(player, house.area_id, house.index);
        return answer;
    }
    player.spend(CostTypeEnum::Strength, kStrengthAFight);
    Player& holder = player.world().player(holderId);
    const PlayerFight fight =
        fightPlayer(player, holder, QXInvestHouseTable::getInstance()->getFightType(rankOf(house.index)));
    answer.owner = fight.defender;
    answer.fight = fight.record;
    answer.fight.new_value = player.role().getStrength();
    if (fight.won) map.move(player, house.area_id, house.index);
    return answer;
}

uint32_t collectRent(Player& player) {
    Map map(player);
    Tenancy& tenancy = map.settle(player);
    player.role().addCoin(std::exchange(tenancy.owed, 0));
    return player.role().getCoin();
}

void leaveMap(Player& player) {
    Map(player).kept().watchers.erase(player.id());
}

heal_house_res healHouse(Player& player, house_address house) {
    Map map(player);
    checkedHouse(house);
    const uint32_t at = now();
    require(map.war().runs(at), ResultCode::NoGuildWar);
    require(map.war().areaId == house.area_id, ResultCode::NotGuildWarArea);
    Tenancy& tenancy = player.state<Tenancy>();
    require(tenancy.nextHeal <= at, ResultCode::CoolingDown);
    player.spend(CostTypeEnum::Coins, kHealPrice);

    const ihouse_brief_info target = map.brief(house.area_id, house.index);
    const bool friendly =
        target.owner_id == player.id() || (target.guild_id != 0 && target.guild_id == player.record().guild_leader_id);
    const uint32_t most = map.mostHitPoints(house.index);
    const uint32_t step = most * kHealPercent / kPercent;
    uint32_t& hp = map.kept().hitPoints.at(house.index - 1);
    hp = friendly ? std::min(most, hp + step) : hp - std::min(hp, step);
    tenancy.nextHeal = at + kHealCooldown;
    map.tell(Cmd::HouseChangeHp, house_hp_change{house.index, hp});
    return {player.role().getCoin(), tenancy.nextHeal};
}

// ---- The events ----

void announce(World& world, Cmd command, const HouseEvent& event) {
    const house_event_state state{.area_id = event.areaId,
                                  .seconds_left = event.secondsLeft(now()),
                                  .players = static_cast<uint16_t>(world.rolesInGame().size())};
    for (const uint32_t id : world.rolesInGame()) world.player(id).push(command, state);
}

void startSpeculation(Map& map, uint16_t areaId, uint32_t seconds) {
    map.kept().speculationArea = areaId;
    map.kept().speculationEnds = now() + seconds;
    announce(map.world(), Cmd::StartSpeculate, map.speculation());
}

void endSpeculation(Map& map) {
    map.kept().speculationArea = 0;
    map.kept().speculationEnds = 0;
    announce(map.world(), Cmd::StartSpeculate, {});
}

void startWar(Map& map, uint16_t areaId, uint32_t seconds) {
    InvestMap& kept = map.kept();
    kept.warArea = areaId;
    kept.warEnds = now() + seconds;
    kept.hitPoints.clear();
    for (uint8_t index = 1; index <= kHousesPerArea; ++index) kept.hitPoints.push_back(map.mostHitPoints(index));
    announce(map.world(), Cmd::StartCircusee, map.war());
    map.tell(Cmd::HouseHp, map.hitPointList());
}

/// The territory's guild wins; everyone else who holds a house in the area gets a consolation.
void endWar(Map& map) {
    InvestMap& kept = map.kept();
    const uint16_t areaId = std::exchange(kept.warArea, 0);
    kept.warEnds = 0;
    kept.hitPoints.clear();
    announce(map.world(), Cmd::StartCircusee, {});
    if (!isArea(areaId)) return;

    const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(areaId);
    const uint32_t prize = row ? row->rewards[0] : 0;
    const uint32_t winner = map.territoryOf(areaId);
    for (uint8_t index = 1; index <= kHousesPerArea; ++index) {
        const uint32_t id = map.holder(areaId, index);
        if (id == 0 || map.world().isComputerRun(id)) continue;
        Player& player = map.world().player(id);
        const bool won = winner != 0 && player.record().guild_leader_id == winner;
        const uint32_t coins = won ? prize : prize / kConsolationDivisor;
        player.role().addCoin(coins);
        const circusee_over_info over{.outcome = won ? circusee_over_info::kWon : circusee_over_info::kConsolation,
                                      .coins = player.role().getCoin()};
        player.tell(Cmd::CircuseeOver, over);
    }
}

void endWhatIsOver(World& world) {
    Map map(world, kFirstServerId);
    const uint32_t at = now();
    if (map.kept().speculationArea != 0 && at >= map.kept().speculationEnds) endSpeculation(map);
    if (map.kept().warArea != 0 && at >= map.kept().warEnds) endWar(map);
}

uint16_t someArea(World& world) {
    return static_cast<uint16_t>(world.dice().between(1, kAreaCount));
}

void openSpeculation(World& world) {
    Map map(world, kFirstServerId);
    if (map.kept().speculationArea == 0) startSpeculation(map, someArea(world), kSpeculationSeconds);
}

void openWar(World& world) {
    Map map(world, kFirstServerId);
    if (map.kept().warArea == 0) startWar(map, someArea(world), setting(Setting::CircuseeSeconds));
}

/// A computer-run player tries for a house: an empty one he simply takes, a held one he fights for, by the same
/// rules as a player.
void holdersMove(World& world) {
    Map map(world, kFirstServerId);
    Dice& dice = world.dice();
    Player& mover = world.player(dice.pick(computerRunPlayers(world, kFirstServerId)));
    const house_address target{static_cast<uint16_t>(dice.between(1, kAreaCount)),
                               static_cast<uint8_t>(dice.between(1, kHousesPerArea))};
    const uint32_t holderId = map.holder(target.area_id, target.index);
    if (holderId == mover.id() || !maySeize(mover, target)) return;
    if (holderId != 0) {
        const uint32_t territory = map.territoryOf(target.area_id);
        if (territory != 0 && mover.record().guild_leader_id != territory) return;
        Player& holder = world.player(holderId);
        if (!fightPlayer(mover, holder, QXInvestHouseTable::getInstance()->getFightType(rankOf(target.index))).won)
            return;
    }
    map.move(mover, target.area_id, target.index);
}

// ---- Staging ----

uint32_t weakestOther(World& world) {
    const std::vector<uint32_t> others = computerRunPlayers(world, kFirstServerId);
    return *std::ranges::min_element(others, {}, [&](uint32_t id) { return worthOf(world.player(id)); });
}

void stageInvest(Staging& staging, Words& words) {
    World& world = staging;
    Map map(world, kFirstServerId);
    if (words.take("seat")) {
        const auto areaId = checkedArea(static_cast<uint16_t>(words.number(kAreaCount)));
        const auto index = static_cast<uint8_t>(words.number(kHousesPerArea));
        require(IsHouseIndex(index), ResultCode::WrongAreaId);
        if (words.take("empty")) return map.empty(areaId, index);
        Player& who = words.take("me")        ? static_cast<Player&>(staging)
                      : words.take("weakest") ? world.player(weakestOther(world))
                                              : world.player(words.number());
        words.finish();
        return map.move(who, areaId, index);
    }
    if (words.take("rent")) {  // the start of the minutes not yet counted, this many seconds ago
        Player& player = staging;
        Tenancy& tenancy = map.settle(player);
        tenancy.owed = words.number();
        tenancy.rentStamp = now() - words.numberOr(0);
        return;
    }
    if (words.take("others")) {  // that many rounds of the computer-run holders, at once
        for (uint32_t round = words.number(kAreaCount * kHousesPerArea); round > 0; --round) holdersMove(world);
        return;
    }
    if (words.take("cooled")) {
        static_cast<Player&>(staging).state<Tenancy>().lastFight = 0;
        return;
    }
    const bool speculation = words.take("speculation");
    if (!speculation && !words.take("war")) throw Words::Misuse{};
    if (words.take("end")) return speculation ? endSpeculation(map) : endWar(map);
    const auto areaId = checkedArea(static_cast<uint16_t>(words.number(kAreaCount)));
    const uint32_t seconds = words.number(INT32_MAX);
    words.finish();
    if (speculation)
        startSpeculation(map, areaId, seconds);
    else
        startWar(map, areaId, seconds);
}

void forgetWatching(Player& player, const Entered&) {
    Map(player).kept().watchers.erase(player.id());
}

const Feature investing([](Routes& routes) {
    routes.request(Cmd::EnterMap, enterMap);
    routes.request(Cmd::EnterArea, enterArea);
    routes.request(Cmd::EnterHouse, enterHouse);
    routes.request(Cmd::SwitchToHouse, switchToHouse);
    routes.request(Cmd::HouseRent, collectRent);
    routes.request(Cmd::LeaveMap, leaveMap);
    routes.request(Cmd::HealHouse, healHouse);
    routes.on(forgetWatching);
    routes.othersEvery("invest holders", others::kTakeHousesEvery, holdersMove);
    routes.every("invest events", kEventCheckSeconds, endWhatIsOver);
    routes.daily(
        "invest speculation",
        setting(kSpeculationHourSetting) * kSecondsAnHour + setting(kSpeculationMinuteSetting) * kSecondsAMinute,
        openSpeculation);
    routes.daily("invest guild war",
                 setting(Setting::CircuseeHour) * kSecondsAnHour + setting(Setting::CircuseeMinute) * kSecondsAMinute,
                 openWar);
    routes.word("invest",
                "seat AREA HOUSE me|weakest|ROLE|empty | rent COINS [SECONDS] | others ROUNDS | cooled | "
                "speculation|war AREA SECONDS|end",
                stageInvest);
});

}  // namespace

HouseEvent speculationOn(World& world, uint32_t serverId) {
    return Map(world, serverId).speculation();
}

HouseEvent guildWarOn(World& world, uint32_t serverId) {
    return Map(world, serverId).war();
}

}  // namespace server
