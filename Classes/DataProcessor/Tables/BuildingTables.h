// The four buildings that sell equipment cards, a row for each level of a building.
#pragma once

#include <array>

#include "DataBase.h"

struct EquipRecord {
    static constexpr size_t kOffers = 5;

    uint8_t id = 0;  ///< the building's level
    uint16_t neededRoleLevel = 0;
    uint32_t upgradeCoins = 0;  ///< to reach this level

    virtual ~EquipRecord() = default;
    /// The price of offer 0 to 4.
    virtual uint32_t GetCost(unsigned /*offer*/) const { return 0; }
};

/// Each offer is a price, the one or two cards on sale, and the chance of a card one star better in ten-thousandths.
template <size_t OfferColumns>
struct EquipRecordOf : EquipRecord {
    std::array<std::array<uint32_t, OfferColumns>, kOffers> offers{};

    bool load(TableRow& row);
    uint32_t GetCost(unsigned offer) const override { return offer < kOffers ? offers[offer].front() : 0; }
};
using EquipPairRecord = EquipRecordOf<4>;
using EquipSingleRecord = EquipRecordOf<3>;

template <class Record>
class EquipTable : public DataBase<uint8_t, Record> {
public:
    /// The highest building level open to a role of that level.
    uint8_t getMaxUplevel(uint32_t roleLevel) const {
        uint8_t open = 1;
        for (const Record& level : this->rows()) {
            if (roleLevel < level.neededRoleLevel) break;
            open = level.id;
        }
        return open;
    }
};
using EquipPairTable = EquipTable<EquipPairRecord>;
using EquipSingleTable = EquipTable<EquipSingleRecord>;

class QXHouseInvestTable : public EquipPairTable, public Singleton<QXHouseInvestTable> {};
class QXLooksTalentTable : public EquipPairTable, public Singleton<QXLooksTalentTable> {};
class QXNationalityTable : public EquipSingleTable, public Singleton<QXNationalityTable> {};
class QXEducationTable : public EquipSingleTable, public Singleton<QXEducationTable> {};
