/*
 * Fills area and house records from table rows and looks up speed and fight type by id. A lookup
 * without a row falls back to a common setting or a constant, so an unknown id still yields a
 * number. House numbers go through getHouseTypeById first, because the house table is keyed by
 * type.
 */
#include "InvestTables.h"

#include "QXCommonConfigTable.h"
#include "TableRow.h"

namespace {

// Indexed by house number minus 1: house 4 reads entry 3 and so has type 3.
constexpr std::array<uint8_t, 12> kHouseTypes = {1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
constexpr uint32_t kDefaultHouseFightType = 1;

}  // namespace

bool InvestAreaRecord::load(TableRow& row) {
    return row.readAll(id, name, speed, heat, speculationFactor, dropRule, rewards, participantLimit);
}

uint16_t QXInvestAreaTable::getSpeed(uint16_t areaId) const {
    const InvestAreaRecord* area = getData(areaId);
    return area ? area->speed : QXCommonConfigTable::getInstance()->getDValue(Setting::DefaultAreaSpeed);
}

bool InvestHouseRecord::load(TableRow& row) {
    return row.readAll(id, cell::Raw{name}, fightType, cell::skip, cell::Raw{picture}, speed, maxHealth);
}

uint8_t QXInvestHouseTable::getHouseTypeById(uint8_t house) {
    // The lower bound is tested before the subtraction, since house 0 would index outside the
    // array.
    return house >= 1 && house <= kHouseTypes.size() ? kHouseTypes[house - 1] : 0;
}

uint32_t QXInvestHouseTable::getSpeed(uint8_t houseType) const {
    const InvestHouseRecord* house = getData(houseType);
    return house ? house->speed : QXCommonConfigTable::getInstance()->getDValue(Setting::DefaultHouseSpeed);
}

uint32_t QXInvestHouseTable::getFightType(uint8_t houseType) const {
    const InvestHouseRecord* house = getData(houseType);
    return house ? house->fightType : kDefaultHouseFightType;
}
