/*
 * Loads rows on levels, names and platforms, and adds lookups for VIP intervals and random names.
 * Both interval getters go through getRecord, which replaces a missing level by the last row.
 * getName joins two parts drawn separately and keeps the count of first parts until a reload.
 */
#include "RoleTables.h"

#include "OurRandom.h"
#include "TableRow.h"

bool UserUpLevelRecord::load(TableRow& row) {
    std::vector<uint32_t> sparePairs;
    // The spare values are read only to reach houseSlots, and an odd number of them fails the row.
    return row.readAll(id, experience, sparePairs, houseSlots) && sparePairs.size() % 2 == 0;
}

bool PlayerLevelRecord::load(TableRow& row) {
    return row.readAll(id, energy, strength);
}

bool VipRecord::load(TableRow& row) {
    return row.read(id, cell::LongQuoted{description}, threshold, cell::Skip{8}, energyInterval, strengthInterval,
                    cell::Skip{2});
}

const VipRecord* QXVipConfigTable::getRecord(uint8_t level) const {
    const VipRecord* vip = getData(level);
    return vip ? vip : last();
}

uint16_t QXVipConfigTable::energyInterval(uint8_t level) const {
    const VipRecord* vip = getRecord(level);
    // A missing record and a stored 0 both give the default.
    return vip && vip->energyInterval != 0 ? vip->energyInterval : VipRecord::kDefaultEnergyInterval;
}

uint16_t QXVipConfigTable::strengthInterval(uint8_t level) const {
    const VipRecord* vip = getRecord(level);
    return vip && vip->strengthInterval != 0 ? vip->strengthInterval : VipRecord::kDefaultStrengthInterval;
}

bool BlocRecord::load(TableRow& row) {
    return row.read(id, diamondCost, memberLimit);
}

bool RoleNameRecord::load(TableRow& row) {
    return row.read(id, firstPart, secondPart);
}

uint32_t QXRoleNameTable::countFirstParts() const {
    uint32_t count = 0;
    for (const RoleNameRecord& name : rows()) {
        if (name.firstPart.empty()) break;
        // Takes the id as the count, which relies on ids without gaps: if row 301 is the first
        // with an empty first part, the result is 300.
        count = name.id;
    }
    return count;
}

std::string QXRoleNameTable::getName() {
    if (!m_firstParts) m_firstParts = countFirstParts();
    const auto drawPart = [this](uint32_t count, std::string RoleNameRecord::*part) {
        // The remainder runs from 0 to count - 1, so adding 1 gives a valid id. A count of 0 is
        // caught first, as it can't be a divisor.
        const RoleNameRecord* name = count == 0 ? nullptr : getData(OurRandom::getRandom() % count + 1);
        return name ? name->*part : "";
    };
    // Drawn in its own statement to fix which part takes the first random number; within one
    // expression the order would be unspecified.
    const std::string first = drawPart(*m_firstParts, &RoleNameRecord::firstPart);
    return first + drawPart(size(), &RoleNameRecord::secondPart);
}

bool RoleAvatarRecord::load(TableRow& row) {
    return row.read(id, cell::skip, modelId);
}

bool PlatformRecord::load(TableRow& row) {
    return row.readAll(id, cell::Raw{name}, codeVersion, mainVersion, dataVersion);
}

bool PlatformConnectionRecord::load(TableRow& row) {
    using cell::Raw;
    return row.readAll(id, Raw{name}, Raw{updateUrlFormat}, Raw{webPageUrl}, Raw{connections[0]}, Raw{connections[1]},
                       connections[2]);
}
