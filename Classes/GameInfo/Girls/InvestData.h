// The investment map as the server last told it. The own house's address is in the role record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "InvestRecords.h"

namespace QXGame {

struct SHouseInfo {
    ihouse_brief_info brief{};
    int speed = 0;       ///< Coins a minute.
    int guildBonus = 0;  ///< The holding guild's number of houses, if this is one of them.
};

struct SAreaInfo {
    SAreaInfo() { ResetData(); }

    /// Empties the houses and keeps the id.
    void ResetData();
    /// Sets `ownFound` when one of the houses is the player's, and otherwise leaves it.
    void UpdateHouses(std::span<const ihouse_brief_info> received, bool& ownFound);
    /// A guild holds the area when its leader lives in house 1.
    void UpdateBlocInfos();
    /// Takes the owner's guild from his cached brief. False when he has no house here.
    bool UpdateHouseInfoByPlayerID(uint32_t roleId);

    uint32_t id = 0;
    std::array<SHouseInfo, kHousesPerArea> houses;  ///< House 1 first.
    uint32_t guildId = 0;
    uint32_t guildHouseCount = 0;
    std::string label;
};

class InvestData {
public:
    void ResetData();
    void UpdateData(const iarea_info& area);
    /// False when the map has no such area.
    bool UpdateHouse(int areaId, const ihouse_brief_info& house);
    void UpdateMyHouse(const invest_info& address);
    int ResetRent();
    bool UpdateHouseInfoByPlayerID(uint32_t roleId);
    /// Both count from 1 and give null when out of range.
    SAreaInfo* getAreaByID(int areaId);
    SHouseInfo* getHouseByID(int areaId, int index);
    void GetMyHouseSpeed(int& speed, int& guildBonus, bool& noHouse);
    /// The factor on the own area's growth: above 1 only while a speculation runs there.
    static int GetInvestSpeculateTime();

    /// An area has arrived since the last reset.
    bool IsMapOpen() const { return openAreaId != 0; }

    std::vector<SAreaInfo> areas;
    int changeCounter = 0;
    bool refreshPanel = true;  ///< The rent or the own house changed. The screen clears it.
    uint32_t rentStamp = 0;    ///< The start of the first minute not yet counted into the rent.
    int rent = 0;
    SHouseInfo selectedHouse;  ///< The one last tapped.
    uint32_t openAreaId = 0;
    bool switchFought = false;  ///< The last attempt on a house led to a fight.
    uint32_t switchStamp = 0;
};

}  // namespace QXGame
