// The investment map: areas of twelve houses, held by players and by the computer-run players, who take them from
// each other by fights. A house pays rent every minute into a pot that its holder empties; a guild whose leader holds
// house 1 of an area makes it its territory, and its members there earn a bonus. A speculation multiplies an area's
// rent for a while, and in a guild war its houses have hit points that players heal or bomb.

#include "Investing.h"

#include <algorithm>

#include "ActivityRecords.h"
#include "ActivityTables.h"
#include "Calendar.h"
#include "Circusee.h"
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

/// Of the area table's event coins: what falls on a player at each of the events' payments.
constexpr uint32_t kEventPayments = 10;
/// The arrival line of one who comes to watch the guild war.
constexpr uint8_t kSpectatorArrives = 2;
/// While an event runs, one in this many of the computer-run players' moves goes to its area.
constexpr uint32_t kMovesToTheEvent = 2;

/// How often the events are looked at, to open and end them on time; a request looks too.
constexpr uint32_t kEventCheckSeconds = 15;

void keepOnTime(Map& map, uint32_t asker = 0);
void tellArrival(Map& map, uint16_t areaId, Player& comer);

// ---- Requests ----

uint16_t checkedArea(uint16_t areaId) {
    require(isArea(areaId), ResultCode::WrongAreaId);
    return areaId;
}

house_address checkedHouse(const house_address& house) {
    require(isArea(house.area_id) && IsHouseIndex(house.index), ResultCode::WrongAreaId);
    return house;
}

/// The player now has that area open. Come to the guild war's, he hears its hit points after the reply.
iarea_info view(Player& player, uint16_t areaId) {
    Map map(player);
    keepOnTime(map);
    InvestMap& kept = map.kept();
    kept.watchers.insert(player.id());
    Tenancy& tenancy = player.state<Tenancy>();
    const bool arrives = tenancy.viewing != areaId;
    tenancy.viewing = areaId;
    if (arrives) tellArrival(map, areaId, player);
    if (kept.warArea == areaId && map.war().runs(now())) {
        kept.warGoers.insert(player.id());
        player.announce(TaskDone{kSpectateTask});
        player.pushAfterReply(Cmd::HouseHp, map.hitPointList(player));
    }
    return map.area(player, areaId);
}

iarea_info enterMap(Player& player) {
    const uint16_t own = player.record().house.area_id;
    return view(player, isArea(own) ? own : 1);
}

iarea_info enterArea(Player& player, uint16_t areaId) {
    return view(player, checkedArea(areaId));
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
    player.state<Tenancy>().viewing = 0;
}

heal_house_res healHouse(Player& player, house_address house) {
    Map map(player);
    checkedHouse(house);
    keepOnTime(map);
    const uint32_t at = now();
    // The seizing rule's text would speak of taking territory: the area is simply not the war's.
    require(map.war().runs(at) && map.war().areaId == house.area_id, ResultCode::NotGuildWarArea);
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

/// The event's state as a push tells it, unasked: it closes no waiting dialog.
house_event_state pushedState(Map& map, const HouseEvent& event) {
    return {.area_id = event.areaId,
            .seconds_left = event.secondsLeft(now()),
            .players = event.areaId == 0 ? uint16_t{0} : map.participantsIn(event.areaId)};
}

/// `asker` is left out: he asks for the state, and an unasked one just before his answer would be taken for it.
void announce(Map& map, Cmd command, const HouseEvent& event, uint32_t asker = 0) {
    World& world = map.world();
    const house_event_state state = pushedState(map, event);
    for (const uint32_t id : world.rolesInGameOn(map.serverId()))
        if (id != asker) world.player(id).push(command, state);
}

/// The holders' pots are counted up to the change of their area's rate.
void startSpeculation(Map& map, uint16_t areaId, uint32_t seconds, uint32_t asker = 0) {
    map.settleHolders(map.kept().speculationArea);
    map.settleHolders(areaId);
    map.kept().speculationArea = areaId;
    map.kept().speculationEnds = now() + seconds;
    announce(map, Cmd::StartSpeculate, map.speculation(), asker);
}

void endSpeculation(Map& map, uint32_t asker = 0) {
    map.settleHolders(map.kept().speculationArea);
    map.kept().speculationArea = 0;
    map.kept().speculationEnds = 0;
    announce(map, Cmd::StartSpeculate, {}, asker);
}

/// Whoever has the war's area open hears its hit points, with his own next heal.
void tellHitPoints(Map& map) {
    for (const uint32_t id : map.viewersOf(map.kept().warArea)) {
        Player& viewer = map.world().player(id);
        viewer.push(Cmd::HouseHp, map.hitPointList(viewer));
    }
}

void startWar(Map& map, uint16_t areaId, uint32_t seconds, uint32_t asker = 0) {
    InvestMap& kept = map.kept();
    kept.warArea = areaId;
    kept.warEnds = now() + seconds;
    kept.hitPoints.clear();
    kept.warGoers.clear();
    for (uint8_t index = 1; index <= kHousesPerArea; ++index) kept.hitPoints.push_back(map.mostHitPoints(index));
    for (const uint32_t id : map.viewersOf(areaId)) kept.warGoers.insert(id);
    announce(map, Cmd::StartCircusee, map.war(), asker);
    tellHitPoints(map);
}

/// The territory's guild wins: its members who came to watch may be offered a girl. Everyone else who holds a house in
/// the area gets a consolation, and the players who came without a house there hear that they got none.
void endWar(Map& map, uint32_t asker = 0) {
    InvestMap& kept = map.kept();
    const uint16_t areaId = std::exchange(kept.warArea, 0);
    const std::set<uint32_t> goers = std::exchange(kept.warGoers, {});
    kept.warEnds = 0;
    kept.hitPoints.clear();
    announce(map, Cmd::StartCircusee, {}, asker);
    if (!isArea(areaId)) return;

    const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(areaId);
    const uint32_t prize = row ? row->rewards[0] : 0;
    const uint32_t winner = map.territoryOf(areaId);
    std::set<uint32_t> holders;
    for (uint8_t index = 1; index <= kHousesPerArea; ++index) {
        const uint32_t id = map.holder(areaId, index);
        if (id == 0 || map.world().isComputerRun(id)) continue;
        holders.insert(id);
        Player& player = map.world().player(id);
        const bool won = winner != 0 && player.record().guild_leader_id == winner;
        player.role().addCoin(won ? prize : prize / kConsolationDivisor);
        if (won && goers.contains(id)) {
            offerCircuseeGirl(player, kept.warOpened);
            continue;
        }
        const circusee_over_info over{.outcome = won ? circusee_over_info::kWon : circusee_over_info::kConsolation,
                                      .coins = player.role().getCoin()};
        player.tell(Cmd::CircuseeOver, over);
    }
    for (const uint32_t id : goers) {
        if (holders.contains(id) || !map.world().roleExists(id)) continue;
        Player& player = map.world().player(id);
        player.tell(Cmd::CircuseeOver,
                    circusee_over_info{.outcome = circusee_over_info::kNoReward, .coins = player.role().getCoin()});
    }
}

uint16_t someArea(World& world) {
    return static_cast<uint16_t>(world.dice().between(1, kAreaCount));
}

/// A guild war is fought over a territory, and comes to one whose guild has a member in the game, so that a player
/// meets the war of his own guild; else to any territory. Only a map without territories draws any area.
uint16_t warArea(Map& map) {
    World& world = map.world();
    std::set<uint32_t> guildsInGame;
    for (const uint32_t id : world.rolesInGameOn(map.serverId()))
        if (const uint32_t guild = world.player(id).record().guild_leader_id; guild != 0) guildsInGame.insert(guild);
    std::vector<uint16_t> territories, played;
    for (uint16_t areaId = 1; areaId <= kAreaCount; ++areaId) {
        const uint32_t guild = map.territoryOf(areaId);
        if (guild == 0) continue;
        territories.push_back(areaId);
        if (guildsInGame.contains(guild)) played.push_back(areaId);
    }
    if (!played.empty()) return world.dice().pick(played);
    return territories.empty() ? someArea(world) : world.dice().pick(territories);
}

/// Ends what is over and opens the calendar's run that has come, once for each run. The player who asks for an
/// event's state hears it in his answer.
void keepOnTime(Map& map, uint32_t asker) {
    InvestMap& kept = map.kept();
    const uint32_t at = now();
    if (kept.speculationArea != 0 && at >= kept.speculationEnds) endSpeculation(map, asker);
    if (kept.warArea != 0 && at >= kept.warEnds) endWar(map, asker);
    if (const Window run = calendar::speculation(at);
        kept.speculationArea == 0 && run.runsAt(at) && kept.speculationOpened != run.opens) {
        kept.speculationOpened = run.opens;
        startSpeculation(map, someArea(map.world()), run.closes - at, asker);
    }
    if (const Window run = calendar::guildWar(at); kept.warArea == 0 && run.runsAt(at) && kept.warOpened != run.opens) {
        kept.warOpened = run.opens;
        startWar(map, warArea(map), run.closes - at, asker);
    }
}

/// The servers whose maps the clock keeps: those with a player in the game, and the first.
std::set<uint32_t> serversInPlay(World& world) {
    std::set<uint32_t> servers{kFirstServerId};
    for (const uint32_t id : world.rolesInGame()) servers.insert(serverOf(world.player(id)));
    return servers;
}

void keepEventsOnTime(World& world) {
    for (const uint32_t serverId : serversInPlay(world)) {
        Map map(world, serverId);
        keepOnTime(map);
    }
}

/// Coins fall on the speculation area's players who hold a house there, and on the players who watch the guild war;
/// a share of the area's event experience comes with them.
void payEvents(World& world) {
    for (const uint32_t serverId : serversInPlay(world)) {
        Map map(world, serverId);
        keepOnTime(map);
        const auto pay = [&](const HouseEvent& event, const std::vector<uint32_t>& players, Cmd command) {
            const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(event.areaId);
            if (!event.runs(now()) || !row) return;
            for (const uint32_t id : players) {
                if (id == 0 || world.isComputerRun(id) || !world.player(id).isInGame()) continue;
                Player& player = world.player(id);
                player.role().addCoin(row->rewards[0] / kEventPayments);
                player.role().addExpr(row->rewards[1] / kEventPayments);
                player.tell(command, house_event_reward{player.role().getCoin(), map.participantsIn(event.areaId)});
                player.pushTotals();  // the experience, which the reward does not carry
            }
        };
        const HouseEvent speculation = map.speculation();
        std::vector<uint32_t> holders;
        for (uint8_t index = 1; speculation.areaId != 0 && index <= kHousesPerArea; ++index)
            holders.push_back(map.holder(speculation.areaId, index));
        pay(speculation, holders, Cmd::SpeculateReward);
        pay(map.war(), map.viewersOf(map.war().areaId), Cmd::CircuseeReward);
    }
}

/// Tells whoever has that area open, but the one who came, that someone came to its event.
void tellArrival(Map& map, uint16_t areaId, Player& comer) {
    const uint32_t at = now();
    const bool grab = map.speculation().areaId == areaId && map.speculation().runs(at);
    if (!grab && !(map.war().areaId == areaId && map.war().runs(at))) return;
    const house_event_arrival arrival{.name = comer.record().name,
                                      .kind = grab ? house_event_arrival::kHouseGrab : kSpectatorArrives};
    for (const uint32_t id : map.viewersOf(areaId))
        if (id != comer.id()) map.world().player(id).push(Cmd::ActivityEnter, arrival);
}

/// A computer-run player tries for a house: an empty one he simply takes, a held one he fights for, by the same
/// rules as a player.
void holdersMove(World& world) {
    Map map(world, kFirstServerId);
    Dice& dice = world.dice();
    Player& mover = world.player(dice.pick(computerRunPlayers(world, kFirstServerId)));
    const uint32_t at = now();
    const uint16_t eventArea = map.speculation().runs(at) ? map.speculation().areaId
                               : map.war().runs(at)       ? map.war().areaId
                                                          : 0;
    const auto areaId = eventArea != 0 && dice.chance(1, kMovesToTheEvent)
                            ? eventArea
                            : static_cast<uint16_t>(dice.between(1, kAreaCount));
    const house_address target{areaId, static_cast<uint8_t>(dice.between(1, kHousesPerArea))};
    const uint32_t holderId = map.holder(target.area_id, target.index);
    if (holderId == mover.id() || !maySeize(mover, target)) return;
    // A leader who holds his guild's territory stays in it: moving out would leave it to nobody.
    const own_house_info& own = mover.record().house;
    if (isArea(own.area_id) && map.territoryOf(own.area_id) == mover.id()) return;
    if (holderId != 0) {
        const uint32_t territory = map.territoryOf(target.area_id);
        if (territory != 0 && mover.record().guild_leader_id != territory) return;
        Player& holder = world.player(holderId);
        // A member does not fight his own guild for a house: one who beat his leader out of house 1 would undo their
        // territory.
        const uint32_t guild = mover.record().guild_leader_id;
        if (guild != 0 && holder.record().guild_leader_id == guild) return;
        if (!fightPlayer(mover, holder, QXInvestHouseTable::getInstance()->getFightType(rankOf(target.index))).won)
            return;
    }
    const bool arrives = mover.record().house.area_id != target.area_id;
    map.move(mover, target.area_id, target.index);
    if (arrives) tellArrival(map, target.area_id, mover);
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
    // A staged run stands for the calendar's run of now, which then does not open again.
    const uint32_t at = now();
    if (const Window run = speculation ? calendar::speculation(at) : calendar::guildWar(at); run.runsAt(at))
        (speculation ? map.kept().speculationOpened : map.kept().warOpened) = run.opens;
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

/// Who comes into the game while an event runs hears of it as those in the game did when it opened, so that the
/// map's board, its rent and its question to one who would leave the event's area follow the event that runs.
void tellRunningEvents(Player& player, const Entered&) {
    Map map(player);
    keepOnTime(map, player.id());
    const uint32_t at = now();
    if (map.speculation().runs(at)) player.push(Cmd::StartSpeculate, pushedState(map, map.speculation()));
    if (map.war().runs(at)) player.push(Cmd::StartCircusee, pushedState(map, map.war()));
}

const Feature investing([](Routes& routes) {
    routes.request(Cmd::EnterMap, enterMap);
    routes.request(Cmd::EnterArea, enterArea);
    routes.request(Cmd::EnterHouse, enterHouse);
    routes.request(Cmd::SwitchToHouse, switchToHouse);
    routes.request(Cmd::HouseRent, collectRent);
    routes.request(Cmd::LeaveMap, leaveMap);
    routes.request(Cmd::HealHouse, healHouse);
    // The map opens at the level of its daily task, the number by which the main screen goes to it.
    routes.openFrom(
        [] { return QXActnessTable::getInstance()->openLevel(kHouseTask); },
        {Cmd::EnterMap, Cmd::EnterArea, Cmd::EnterHouse, Cmd::SwitchToHouse, Cmd::HouseRent, Cmd::HealHouse});
    routes.on(forgetWatching);
    routes.on(tellRunningEvents);
    routes.othersEvery("invest holders", others::kTakeHousesEvery, holdersMove);
    routes.every("invest events", kEventCheckSeconds, keepEventsOnTime);
    routes.every("invest event payments", calendar::kHouseEventPaysEvery, payEvents);
    routes.word("invest",
                "seat AREA HOUSE me|weakest|ROLE|empty | rent COINS [SECONDS] | others ROUNDS | cooled | "
                "speculation|war AREA SECONDS|end",
                stageInvest);
});

}  // namespace

HouseEvent speculationOn(World& world, uint32_t serverId, uint32_t asker) {
    Map map(world, serverId);
    keepOnTime(map, asker);
    return map.speculation();
}

HouseEvent guildWarOn(World& world, uint32_t serverId, uint32_t asker) {
    Map map(world, serverId);
    keepOnTime(map, asker);
    return map.war();
}

uint16_t participantsIn(World& world, uint32_t serverId, uint16_t areaId) {
    return Map(world, serverId).participantsIn(areaId);
}

}  // namespace server
