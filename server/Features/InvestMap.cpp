/*
 * Keeps one game server's house map: a flat list of holders by area and house, plus each player's
 * own house record, which are changed together when somebody moves. Rent is not paid by a clock.
 * It is worked out on demand: settle splits the time since the last count, count turns it into
 * whole minutes, and rentOf prices them from the house, the guild's territory and a running
 * speculation. Because the price is read from present state, the pot has to be counted before that
 * state changes.
 */
#include "InvestMap.h"

#include <algorithm>
#include <array>

#include "Guilds.h"
#include "InvestTables.h"
#include "Population.h"
#include "QXCommonConfigTable.h"

namespace server::invest {
namespace {

/// Where the computer-run players first live is drawn from the seed of the world, not from a request's dice.
constexpr uint32_t kSeatingSalt = 0x2545F491;
/// The house that stays empty in every area at the start, so that a newcomer has somewhere to begin.
constexpr uint8_t kKeptEmpty = 12;

}  // namespace

uint32_t setting(uint32_t id) {
    return QXCommonConfigTable::getInstance()->getDValue(id);
}

// A smaller number is a better house: maySeize compares these ranks to allow one step up at most.
uint8_t rankOf(uint8_t index) {
    return QXInvestHouseTable::getHouseTypeById(index);
}

// Area 0 fails here, which is how a player without a house and an event that is not running are
// told apart from real areas.
bool isArea(uint32_t areaId) {
    return areaId >= 1 && areaId <= kAreaCount;
}

Map::Map(World& world, uint32_t serverId)
    : m_world(world),
      m_serverId(serverId),
      m_map(world.state<InvestMap>(std::string(InvestMap::kName) + " " + std::to_string(serverId))) {
    // Seating also sizes the holder list, so it must come before any call to holder, whose at()
    // would throw on an empty list.
    if (!m_map.seated) seat();
}

Map::Map(Player& player) : Map(player.world(), serverOf(player)) {}

ihouse_brief_info Map::brief(uint16_t areaId, uint8_t index) {
    const uint32_t id = holder(areaId, index);
    ihouse_brief_info house{.index = index, .owner_id = id};
    if (id == 0) return house;
    Player& owner = m_world.player(id);
    // A guild is known by its leader's player id, which lets territoryOf recognise a leader by
    // comparing guild_id with owner_id.
    house.guild_id = owner.record().guild_leader_id;
    house.owner_name = owner.record().name;
    return house;
}

// Brings the pot up to date but does not empty it; collectRent does that.
iarea_info Map::area(Player& player, uint16_t areaId) {
    iarea_info info{.area_id = areaId, .area_count = kAreaCount, .own_rent = settle(player).owed};
    for (uint8_t index = 1; index <= kHousesPerArea; ++index) info.houses.push_back(brief(areaId, index));
    return info;
}

uint32_t Map::territoryOf(uint16_t areaId) {
    const ihouse_brief_info top = brief(areaId, kTopRank);
    return top.owner_id != 0 && top.guild_id == top.owner_id ? top.guild_id : 0;
}

uint32_t Map::rentOf(Player& player, uint32_t at) {
    const own_house_info& own = player.record().house;
    const QXInvestHouseTable& houses = *QXInvestHouseTable::getInstance();
    uint32_t speed = houses.getSpeed(QXInvestHouseTable::kHomeless);
    if (!isArea(own.area_id) || !IsHouseIndex(own.house_index)) return speed;

    speed = std::max(speed, houses.getSpeed(rankOf(own.house_index)));
    const uint32_t territory = territoryOf(own.area_id);
    if (territory != 0 && player.record().guild_leader_id == territory) {
        // Counts the player's own house too, so a member in the territory earns the bonus at least
        // once.
        uint32_t held = 0;
        for (uint8_t index = 1; index <= kHousesPerArea; ++index)
            held += brief(own.area_id, index).guild_id == territory ? 1 : 0;
        speed += setting(Setting::GuildRentBonus) * held;
    }
    uint32_t factor = 1;
    // The end itself is included: a minute complete exactly at speculationEnds still gets the
    // factor.
    if (m_map.speculationArea == own.area_id && at <= m_map.speculationEnds) {
        const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(own.area_id);
        factor = row ? row->speculationFactor : 1;
    }
    // Only the area's part is multiplied. With house 10, bonus 2 for each of 3 houses, area 5 and
    // factor 3, a minute pays 10 + 6 + 15 = 31.
    return speed + QXInvestAreaTable::getInstance()->getSpeed(own.area_id) * factor;
}

Tenancy& Map::settle(Player& player) {
    Tenancy& tenancy = player.state<Tenancy>();
    const uint32_t at = now();
    // A first count only starts the clock and pays nothing. A stamp ahead of now is pulled back,
    // since the unsigned subtraction in count would wrap.
    if (tenancy.rentStamp == 0 || tenancy.rentStamp > at) tenancy.rentStamp = at;
    // A speculation that is over but not yet ended still pays its own minutes, and no more.
    const uint32_t ends = m_map.speculationEnds;
    // With the stamp at 1000, the end at 1150 and now at 1300, the first count pays 2 minutes with
    // the factor and leaves the stamp at 1120; the second pays 3 minutes without it.
    if (m_map.speculationArea != 0 && m_map.speculationArea == player.record().house.area_id &&
        tenancy.rentStamp < ends && ends < at)
        count(player, tenancy, ends);
    count(player, tenancy, at);
    return tenancy;
}

void Map::count(Player& player, Tenancy& tenancy, uint32_t until) {
    const uint32_t minutes = (until - tenancy.rentStamp) / kSecondsAMinute;
    if (minutes == 0) return;
    // The stamp advances by whole minutes only, so leftover seconds carry over to the next count.
    // It moves before rentOf is asked, because the whole batch is priced at its last minute's end.
    tenancy.rentStamp += minutes * kSecondsAMinute;
    tenancy.owed += minutes * rentOf(player, tenancy.rentStamp);
}

void Map::settleHolders(uint16_t areaId) {
    // Callers may pass area 0 when no speculation was running; nothing is counted then.
    if (!isArea(areaId)) return;
    for (uint8_t index = 1; index <= kHousesPerArea; ++index)
        if (const uint32_t id = holder(areaId, index); id != 0) settle(m_world.player(id));
}

void Map::move(Player& player, uint16_t areaId, uint8_t index) {
    // Must precede any change to the house record, or minutes spent in the old house would be paid
    // at the new one's rate.
    settle(player);
    own_house_info& own = player.record().house;
    // The old slot is cleared only if it still names this player, so a stale record cannot evict
    // someone else.
    if (isArea(own.area_id) && IsHouseIndex(own.house_index) && holder(own.area_id, own.house_index) == player.id())
        empty(own.area_id, own.house_index);

    if (const uint32_t former = holder(areaId, index); former != 0 && former != player.id()) {
        Player& loser = m_world.player(former);
        // The loser's minutes are counted while his record still names the house he is losing.
        settle(loser);
        loser.record().house = {};
        if (loser.isInGame()) loser.push(Cmd::NotifyCoord, loser.record().house);
    }
    holder(areaId, index) = player.id();
    own = {.area_id = areaId, .house_index = index};
    tell(Cmd::HouseFull, house_taken_notify{areaId, brief(areaId, index)});
    if (player.isInGame()) player.push(Cmd::NotifyCoord, own);
}

// Clears the slot alone; the former holder's own record is left to the caller.
void Map::empty(uint16_t areaId, uint8_t index) {
    holder(areaId, index) = 0;
    tell(Cmd::HouseEmpty, house_address{areaId, index});
}

uint32_t Map::mostHitPoints(uint8_t index) {
    const InvestHouseRecord* row = QXInvestHouseTable::getInstance()->getData(rankOf(index));
    return row ? row->maxHealth : 0;
}

house_hp_list Map::hitPointList(Player& player) {
    house_hp_list list{};
    list.next_heal_time = player.state<Tenancy>().nextHeal;
    list.heal_price = kHealPrice;
    for (const uint32_t hp : m_map.hitPoints) list.hit_points.push_back(hp);
    return list;
}

std::vector<uint32_t> Map::viewersOf(uint16_t areaId) {
    std::vector<uint32_t> viewers;
    for (const uint32_t id : m_map.watchers) {
        Player& watcher = m_world.player(id);
        // Both tests are needed: forgetWatching drops the watcher entry but leaves viewing at its
        // old value.
        if (watcher.isInGame() && watcher.state<Tenancy>().viewing == areaId) viewers.push_back(id);
    }
    return viewers;
}

uint16_t Map::participantsIn(uint16_t areaId) {
    // A set, so a holder who also has the area open counts once: 5 holders and 3 viewers, 2 of
    // them holders, make 6.
    std::set<uint32_t> present;
    for (uint8_t index = 1; index <= kHousesPerArea; ++index)
        if (const uint32_t id = holder(areaId, index); id != 0) present.insert(id);
    for (const uint32_t id : viewersOf(areaId)) present.insert(id);
    return static_cast<uint16_t>(present.size());
}

/// The computer-run players move in: three guilds each in an area of their own, led from house 1, and the rest
/// spread over the map. One house of every area stays empty.
void Map::seat() {
    m_map.seated = true;
    m_map.holders.assign(kAreaCount * kHousesPerArea, 0);
    const std::vector<uint32_t> others = computerRunPlayers(m_world, m_serverId);
    std::set<uint32_t> seated;
    const auto put = [&](uint32_t id, uint16_t areaId, uint8_t index) {
        // Refuses a player already seated or a house already taken, so nobody gets two houses and
        // no holder is overwritten.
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
            // The index advances only on success, so a member who is refused leaves no gap in the
            // row of houses.
            if (put(member, kTerritories[at], index)) ++index;
        }
    }
    // The same world seed and server id give the same seating again.
    Dice dice(populationSeed(m_world) ^ (m_serverId * kSeatingSalt));
    for (const uint32_t id : others) {
        if (seated.contains(id)) continue;
        // Tries are limited so that a full map cannot loop forever; a player whose draws all hit
        // taken houses starts without one.
        for (int tries = 0; tries < kHousesPerArea; ++tries) {
            const auto areaId = static_cast<uint16_t>(dice.between(1, kAreaCount));
            const auto index = static_cast<uint8_t>(dice.between(1, kKeptEmpty - 1));
            if (put(id, areaId, index)) break;
        }
    }
}

}  // namespace server::invest
