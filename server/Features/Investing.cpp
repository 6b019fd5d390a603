// The investment map: areas of twelve houses, held by players and by the computer-run players, who take them from
// each other by fights. A house pays rent every minute into a pot that its holder empties; a guild whose leader holds
// house 1 of an area makes it its territory, and its members there earn a bonus. A speculation multiplies an area's
// rent for a while, and in a guild war its houses have hit points that players heal or bomb.

#include "Investing.h"

#include <algorithm>
#include <set>

#include "ActivityRecords.h"
#include "Duels.h"
#include "Feature.h"
#include "Guilds.h"
#include "InvestRecords.h"
#include "InvestTables.h"
#include "Population.h"
#include "QXCommonConfigTable.h"

namespace server {
namespace {

/// Where the computer-run players first live is drawn from the seed of the world, not from a request's dice.
constexpr uint32_t kSeatingSalt = 0x2545F491;

constexpr uint16_t kAreaCount = 8;
constexpr uint8_t kTopRank = 1;
constexpr uint8_t kLowestRank = 5;
/// A house fight costs this much strength, win or lose; taking an empty house costs nothing.
constexpr uint32_t kStrengthAFight = 2;
constexpr uint32_t kSecondsAMinute = 60;

// The guild war.
constexpr uint32_t kHealPrice = 200;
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

/// How often the computer-run holders try to take a house.
constexpr uint32_t kHoldersSeconds = 90;
/// How often the events are looked at, to end them on time.
constexpr uint32_t kEventCheckSeconds = 60;
/// The house that stays empty in every area at the start, so that a newcomer has somewhere to begin.
constexpr uint8_t kKeptEmpty = 12;

struct InvestMap {
    static constexpr auto kName = "invest map";

    bool seated = false;
    std::vector<uint32_t> holders;  ///< Area 1's houses 1 to 12 first, then area 2's, and so on.
    uint16_t speculationArea = 0;
    uint32_t speculationEnds = 0;
    uint16_t warArea = 0;
    uint32_t warEnds = 0;
    std::vector<uint32_t> hitPoints;  ///< Of the war area's houses, house 1 first.
    std::set<uint32_t> watchers;      ///< Who has the map open.
    WIRE_FIELDS(seated, holders, speculationArea, speculationEnds, warArea, warEnds, hitPoints, watchers)
};

/// A player's side of the map.
struct Tenancy {
    static constexpr auto kName = "tenancy";
    uint32_t rentStamp = 0;  ///< The start of the first minute not yet counted into the pot; 0 before the first.
    uint32_t owed = 0;
    uint32_t lastFight = 0;
    uint32_t nextHeal = 0;
};

uint32_t setting(uint32_t id) {
    return QXCommonConfigTable::getInstance()->getDValue(id);
}

uint8_t rankOf(uint8_t index) {
    return QXInvestHouseTable::getHouseTypeById(index);
}

bool isArea(uint32_t areaId) {
    return areaId >= 1 && areaId <= kAreaCount;
}

uint32_t serverOf(Player& player) {
    return player.world().entry(player.id()).serverId;
}

class Map {
public:
    Map(World& world, uint32_t serverId)
        : m_world(world),
          m_serverId(serverId),
          m_map(world.state<InvestMap>(std::string(InvestMap::kName) + " " + std::to_string(serverId))) {
        if (!m_map.seated) seat();
    }
    explicit Map(Player& player) : Map(player.world(), serverOf(player)) {}

    InvestMap& kept() { return m_map; }
    World& world() { return m_world; }

    uint32_t& holder(uint16_t areaId, uint8_t index) {
        return m_map.holders.at((areaId - 1) * kHousesPerArea + index - 1);
    }

    ihouse_brief_info brief(uint16_t areaId, uint8_t index) {
        const uint32_t id = holder(areaId, index);
        ihouse_brief_info house{.index = index, .owner_id = id};
        if (id == 0) return house;
        Player& owner = m_world.player(id);
        house.guild_id = owner.record().guild_leader_id;
        house.owner_name = owner.record().name;
        return house;
    }

    iarea_info area(Player& player, uint16_t areaId) {
        iarea_info info{.area_id = areaId, .area_count = kAreaCount, .own_rent = settle(player).owed};
        for (uint8_t index = 1; index <= kHousesPerArea; ++index) info.houses.push_back(brief(areaId, index));
        return info;
    }

    /// The guild whose leader holds house 1, or 0.
    uint32_t territoryOf(uint16_t areaId) {
        const ihouse_brief_info top = brief(areaId, kTopRank);
        return top.owner_id != 0 && top.guild_id == top.owner_id ? top.guild_id : 0;
    }

    /// The rent of a minute, as the map shows it to the player.
    uint32_t rentOf(Player& player) {
        const own_house_info& own = player.record().house;
        const QXInvestHouseTable& houses = *QXInvestHouseTable::getInstance();
        uint32_t speed = houses.getSpeed(QXInvestHouseTable::kHomeless);
        if (!isArea(own.area_id) || !IsHouseIndex(own.house_index)) return speed;

        speed = std::max(speed, houses.getSpeed(rankOf(own.house_index)));
        const uint32_t territory = territoryOf(own.area_id);
        if (territory != 0 && player.record().guild_leader_id == territory) {
            uint32_t held = 0;
            for (uint8_t index = 1; index <= kHousesPerArea; ++index)
                held += brief(own.area_id, index).guild_id == territory ? 1 : 0;
            speed += setting(Setting::GuildRentBonus) * held;
        }
        uint32_t factor = 1;
        if (m_map.speculationArea == own.area_id && now() < m_map.speculationEnds) {
            const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(own.area_id);
            factor = row ? row->speculationFactor : 1;
        }
        return speed + QXInvestAreaTable::getInstance()->getSpeed(own.area_id) * factor;
    }

    /// Counts the whole minutes since the last count into the pot, at the rate of the house held meanwhile.
    Tenancy& settle(Player& player) {
        Tenancy& tenancy = player.state<Tenancy>();
        const uint32_t at = now();
        if (tenancy.rentStamp == 0 || tenancy.rentStamp > at) tenancy.rentStamp = at;
        const uint32_t minutes = (at - tenancy.rentStamp) / kSecondsAMinute;
        tenancy.owed += minutes * rentOf(player);
        tenancy.rentStamp += minutes * kSecondsAMinute;
        return tenancy;
    }

    /// Puts the player in that house; its holder, if any, and the player's former house are left empty.
    void move(Player& player, uint16_t areaId, uint8_t index) {
        settle(player);
        own_house_info& own = player.record().house;
        if (isArea(own.area_id) && IsHouseIndex(own.house_index) && holder(own.area_id, own.house_index) == player.id())
            empty(own.area_id, own.house_index);

        if (const uint32_t former = holder(areaId, index); former != 0 && former != player.id()) {
            Player& loser = m_world.player(former);
            settle(loser);
            loser.record().house = {};
            if (loser.isInGame()) loser.push(Cmd::NotifyCoord, loser.record().house);
        }
        holder(areaId, index) = player.id();
        own = {.area_id = areaId, .house_index = index};
        tell(Cmd::HouseFull, house_taken_notify{areaId, brief(areaId, index)});
        if (player.isInGame()) player.push(Cmd::NotifyCoord, own);
    }

    void empty(uint16_t areaId, uint8_t index) {
        holder(areaId, index) = 0;
        tell(Cmd::HouseEmpty, house_address{areaId, index});
    }

    /// Pushes to everyone who has the map open; those who left the game are forgotten.
    template <class Record>
    void tell(Cmd command, const Record& record) {
        for (auto watcher = m_map.watchers.begin(); watcher != m_map.watchers.end();) {
            Player& player = m_world.player(*watcher);
            if (!player.isInGame()) {
                watcher = m_map.watchers.erase(watcher);
                continue;
            }
            player.push(command, record);
            ++watcher;
        }
    }

    HouseEvent speculation() const { return {m_map.speculationArea, m_map.speculationEnds}; }
    HouseEvent war() const { return {m_map.warArea, m_map.warEnds}; }

    uint32_t mostHitPoints(uint8_t index) {
        const InvestHouseRecord* row = QXInvestHouseTable::getInstance()->getData(rankOf(index));
        return row ? row->maxHealth : 0;
    }

    house_hp_list hitPointList() {
        house_hp_list list{};
        list.heal_price = kHealPrice;
        for (const uint32_t hp : m_map.hitPoints) list.hit_points.push_back(hp);
        return list;
    }

private:
    /// The computer-run players move in: three guilds each in an area of their own, led from house 1, and the rest
    /// spread over the map. One house of every area stays empty.
    void seat() {
        m_map.seated = true;
        m_map.holders.assign(kAreaCount * kHousesPerArea, 0);
        const std::vector<uint32_t> others = computerRunPlayers(m_world, m_serverId);
        std::set<uint32_t> seated;
        const auto put = [&](uint32_t id, uint16_t areaId, uint8_t index) {
            if (seated.contains(id) || holder(areaId, index) != 0) return false;
            holder(areaId, index) = id;
            m_world.player(id).record().house = {.area_id = areaId, .house_index = index};
            seated.insert(id);
            return true;
        };

        constexpr std::array kTerritories{uint16_t{2}, uint16_t{4}, uint16_t{7}};
        const std::vector<Guild*> guilds = guildsOn(m_world, m_serverId);
        for (size_t at = 0; at < std::min(guilds.size(), kTerritories.size()); ++at) {
            uint8_t index = kTopRank;
            for (const uint32_t member : guilds[at]->members) {
                if (index >= kKeptEmpty) break;
                if (put(member, kTerritories[at], index)) ++index;
            }
        }
        Dice dice(populationSeed(m_world) ^ (m_serverId * kSeatingSalt));
        for (const uint32_t id : others) {
            if (seated.contains(id)) continue;
            for (int tries = 0; tries < kHousesPerArea; ++tries) {
                const auto areaId = static_cast<uint16_t>(dice.between(1, kAreaCount));
                const auto index = static_cast<uint8_t>(dice.between(1, kKeptEmpty - 1));
                if (put(id, areaId, index)) break;
            }
        }
    }

    World& m_world;
    uint32_t m_serverId;
    InvestMap& m_map;
};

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
    routes.othersEvery("invest holders", kHoldersSeconds, holdersMove);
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
