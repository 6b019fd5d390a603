/*
 * Keeps the investment map: areas of houses, who owns them, which guild holds each area, and the
 * rent of the player's own house. Server answers enter through UpdateData for a whole area and
 * UpdateHouse for a single house; both pass through SAreaInfo::UpdateHouses, which then works out
 * the guild's hold again. The own address is read from the role record, so the speed queries
 * combine that record with the map. Screens notice news by the change counter and the refreshPanel
 * flag.
 */
#include "InvestData.h"

#include <algorithm>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "InvestTables.h"
#include "QXTextData.h"
#include "Role.h"
#include "SociatyData.h"
#include "engine/Log.h"

using Utility::QXTextData;

namespace QXGame {
namespace {

enum Text { kTextTerritory = 144, kTextNoMansLand = 145 };

int SpeedOfHouseType(uint8_t type) {
    return static_cast<int>(QXInvestHouseTable::getInstance()->getSpeed(type));
}

}  // namespace

// ---- One area ----

void SAreaInfo::ResetData() {
    houses = {};
    // Emptying the houses also wiped their indices. They are numbered again so that element n - 1
    // is house n even before the server has described it.
    for (uint8_t index = 1; index <= kHousesPerArea; ++index) houses[index - 1].brief.index = index;
    guildId = 0;
    guildHouseCount = 0;
    label.clear();
}

void SAreaInfo::UpdateHouses(std::span<const ihouse_brief_info> received, bool& ownFound) {
    if (received.empty()) return;
    for (const ihouse_brief_info& brief : received) {
        // A bad index costs only its own entry; the rest of the list is still taken.
        if (!ENGINE_CHECK(IsHouseIndex(brief.index))) continue;
        SHouseInfo& house = houses[brief.index - 1];
        house.brief = brief;
        house.speed = SpeedOfHouseType(QXInvestHouseTable::getHouseTypeById(brief.index));
        if (brief.owner_id == Role::getInstance()->GetRoleID()) ownFound = true;
    }
    UpdateBlocInfos();
}

void SAreaInfo::UpdateBlocInfos() {
    // A guild's id is the role id of its leader, so equal ids mean that the leader himself lives
    // here. If both are 0, the result is 0, which stands for no holder.
    const ihouse_brief_info& first = houses.front().brief;
    guildId = first.guild_id == first.owner_id ? first.guild_id : 0;

    const auto isHeld = [this](const SHouseInfo& house) { return guildId != 0 && house.brief.guild_id == guildId; };
    guildHouseCount = std::ranges::count_if(houses, isHeld);
    // Needs the finished count, hence a second pass. If guild 70 has three houses here, each of
    // them gets a bonus of 3 and the others get 0.
    for (SHouseInfo& house : houses) house.guildBonus = isHeld(house) ? guildHouseCount : 0;

    if (guildId == 0) {
        label = QXTextData::GetString2(kTextNoMansLand);
        return;
    }
    const bloc_info* guild = Logic().sociaty().GetSociatybyID(guildId);
    label = (guild ? guild->name.str() : "") + QXTextData::GetString2(kTextTerritory);
}

// Looks at the first house of this owner only. True means that he lives here, even if his brief is
// not cached and nothing was changed.
bool SAreaInfo::UpdateHouseInfoByPlayerID(uint32_t roleId) {
    const auto house = std::ranges::find(houses, roleId, [](const SHouseInfo& each) { return each.brief.owner_id; });
    if (house == houses.end()) return false;

    const SRoleBriefInfo* owner = Logic().sociaty().GetRoleInfoByID(roleId);
    if (owner && owner->brief.guild_leader_id != house->brief.guild_id) {
        house->brief.guild_id = owner->brief.guild_leader_id;
        UpdateBlocInfos();
    }
    return true;
}

// ---- The map ----

void InvestData::ResetData() {
    InvestData fresh;
    fresh.selectedHouse = selectedHouse;
    *this = std::move(fresh);
}

void InvestData::UpdateData(const iarea_info& received) {
    // Resizing can move the areas, so pointers from getAreaByID or getHouseByID must not be kept
    // across this call.
    areas.resize(received.area_count);
    for (uint32_t id = 1; id <= areas.size(); ++id) areas[id - 1].id = id;

    SAreaInfo* area = getAreaByID(received.area_id);
    if (!ENGINE_CHECK(area)) return;

    bool ownFound = false;
    // Emptied first, so that a house absent from the new list does not keep its former owner.
    // UpdateHouse skips this step and merges its one house into the area.
    area->ResetData();
    area->UpdateHouses(received.houses, ownFound);
    if (ownFound) {
        // ResetRent also zeroes the rent, so the server's figure has to be stored after it.
        ResetRent();
        rent = static_cast<int>(received.own_rent);
    }
    openAreaId = received.area_id;
    ++changeCounter;
}

bool InvestData::UpdateHouse(int areaId, const ihouse_brief_info& house) {
    SAreaInfo* area = getAreaByID(areaId);
    if (!area) return false;
    // The flag serves as `ownFound`, which can only be set there, so a refresh that is already
    // pending survives a stranger's house.
    area->UpdateHouses({&house, 1}, refreshPanel);
    ++changeCounter;
    return true;
}

void InvestData::UpdateMyHouse(const invest_info& address) {
    Role::getInstance()->record().house = address;
    refreshPanel = true;
    ++changeCounter;
}

int InvestData::ResetRent() {
    rentStamp = LocalNow();
    rent = 0;
    refreshPanel = true;
    return 1;
}

bool InvestData::UpdateHouseInfoByPlayerID(uint32_t roleId) {
    return std::ranges::any_of(areas, [&](SAreaInfo& area) { return area.UpdateHouseInfoByPlayerID(roleId); });
}

SAreaInfo* InvestData::getAreaByID(int areaId) {
    return areaId >= 1 && areaId <= std::ssize(areas) ? &areas[areaId - 1] : nullptr;
}

SHouseInfo* InvestData::getHouseByID(int areaId, int index) {
    SAreaInfo* area = getAreaByID(areaId);
    return area && IsHouseIndex(index) ? &area->houses[index - 1] : nullptr;
}

void InvestData::GetMyHouseSpeed(int& speed, int& guildBonus, bool& noHouse) {
    const invest_info& address = Role::getInstance()->record().house;
    const SHouseInfo* house = getHouseByID(address.area_id, address.house_index);

    speed = SpeedOfHouseType(QXInvestHouseTable::kHomeless);
    // The homeless speed is the floor: a house whose own speed is lower does not reduce the
    // income.
    if (house) speed = std::max(speed, house->speed);
    guildBonus = house ? house->guildBonus : 0;
    noHouse = !house;
}

int InvestData::GetInvestSpeculateTime() {
    const uint16_t ownArea = Role::getInstance()->record().house.area_id;
    const SSpeculateData& speculation = Logic().activity().speculate;
    // Area 0 means no house. The speculation must also be in the own area and have seconds stored,
    // or the neutral factor 1 applies.
    if (ownArea == 0 || ownArea != speculation.areaId || speculation.countdown.seconds == 0) return 1;

    const InvestAreaRecord* row = QXInvestAreaTable::getInstance()->getData(ownArea);
    return row ? row->speculationFactor : 1;
}

}  // namespace QXGame
