// Sets of cards that pay off: titles for equipping them together, handbook groups for having owned them.
#pragma once

#include <array>
#include <span>

#include "DataBase.h"

struct TitleRecord {
    static constexpr size_t kCards = 5;

    uint32_t id = 0;
    uint8_t kind = 0;  ///< 1 to 6; picks its icon and its place in lists
    std::string name;
    std::array<uint32_t, kCards> cardIds{};  ///< 0 for none
    std::string description;
    std::array<uint32_t, 2> attributeIds{};  ///< 0 for none
    uint8_t neededReincarnations = 0;        ///< of the slot's main card
    std::array<std::string, kCards> cardNames;

    /// Copies names from the card table, which must be loaded first.
    bool load(TableRow& row);
    bool checkActivate(std::span<const uint32_t> templateIds, unsigned reincarnations) const;
};
class QXTitleTable : public Table<QXTitleTable, uint32_t, TitleRecord> {};

struct GroupRecord {
    uint32_t id = 0;
    uint16_t category = 0;
    std::string name;
    std::vector<uint32_t> cardIds;
    std::string description;
    uint32_t bonusPercent = 0;

    bool load(TableRow& row);
};
class QXHandbookTable : public Table<QXHandbookTable, uint32_t, GroupRecord> {};
