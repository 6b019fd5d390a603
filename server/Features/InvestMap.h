// The investment map as the server keeps it for one game server: who holds each house, each player's rent pot, the
// running events and who has the map open to hear of changes. Its requests and events are served in Investing.cpp.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "InvestRecords.h"
#include "Investing.h"
#include "World.h"

namespace server::invest {

constexpr uint16_t kAreaCount = 8;
constexpr uint8_t kTopRank = 1;
constexpr uint32_t kSecondsAMinute = 60;
/// What one heal or bomb of a house costs in the guild war.
constexpr uint32_t kHealPrice = 200;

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
    /// When the calendar's runs that were opened last began, so that a run ended early does not open again.
    uint32_t speculationOpened = 0;
    uint32_t warOpened = 0;
    std::set<uint32_t> warGoers;  ///< The players who came to the war's area while it ran.
    WIRE_FIELDS(seated, holders, speculationArea, speculationEnds, warArea, warEnds, hitPoints, watchers,
                speculationOpened, warOpened, warGoers)
};

/// A player's side of the map.
struct Tenancy {
    static constexpr auto kName = "tenancy";
    uint32_t rentStamp = 0;  ///< The start of the first minute not yet counted into the pot; 0 before the first.
    uint32_t owed = 0;
    uint32_t lastFight = 0;
    uint32_t nextHeal = 0;
    uint16_t viewing = 0;  ///< The area that the map shows him, while he has it open.
};

uint32_t setting(uint32_t id);
uint8_t rankOf(uint8_t index);
bool isArea(uint32_t areaId);

class Map {
public:
    /// The first use on a game server seats its computer-run players.
    Map(World& world, uint32_t serverId);
    explicit Map(Player& player);

    InvestMap& kept() { return m_map; }
    World& world() { return m_world; }
    uint32_t serverId() const { return m_serverId; }

    uint32_t& holder(uint16_t areaId, uint8_t index) {
        return m_map.holders.at((areaId - 1) * kHousesPerArea + index - 1);
    }
    ihouse_brief_info brief(uint16_t areaId, uint8_t index);
    iarea_info area(Player& player, uint16_t areaId);

    /// The guild whose leader holds house 1, or 0.
    uint32_t territoryOf(uint16_t areaId);
    /// The rent of a minute, as the map shows it to the player.
    uint32_t rentOf(Player& player) { return rentOf(player, now()); }
    /// Counts the whole minutes since the last count into the pot, at the rate of the house held meanwhile. Whatever
    /// changes the rate counts the pot first: a move, and a speculation's start and end in the area. A minute is paid
    /// at the rate of the moment when it is complete.
    Tenancy& settle(Player& player);
    /// Counts the pots of the players who hold a house in that area.
    void settleHolders(uint16_t areaId);

    /// Puts the player in that house; its holder, if any, and the player's former house are left empty.
    void move(Player& player, uint16_t areaId, uint8_t index);
    void empty(uint16_t areaId, uint8_t index);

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

    uint32_t mostHitPoints(uint8_t index);
    /// With the player's own next heal time.
    house_hp_list hitPointList(Player& player);
    /// The players in the game who have that area open.
    std::vector<uint32_t> viewersOf(uint16_t areaId);
    /// Who takes part in an event there: its holders and the players who have it open.
    uint16_t participantsIn(uint16_t areaId);

private:
    void seat();
    /// The rent of the minute that ends at `at`.
    uint32_t rentOf(Player& player, uint32_t at);
    void count(Player& player, Tenancy& tenancy, uint32_t until);

    World& m_world;
    uint32_t m_serverId;
    InvestMap& m_map;
};

}  // namespace server::invest
