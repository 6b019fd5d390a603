// Hand-written players, guilds and girls, and the table rows that go with them.
#pragma once

#include "BodyReader.h"
#include "Bytes.h"
#include "CardTables.h"
#include "GirlTables.h"
#include "InvestTables.h"
#include "SharedRecords.h"
#include "TableRows.h"

namespace test {

struct Player {
    uint32_t id = 0;
    std::string name = "路人";
    uint32_t guild = 0;
    uint32_t power = 0;
    uint8_t flags = 0;

    std::string bytes() const {
        return record(83, {{0, u32(id)}, {4, name}, {54, u32(power)}, {66, u8(flags)}, {79, u32(guild)}});
    }
    operator opponent_brief_info() const { return BodyReader(bytes()).read<opponent_brief_info>(); }
};

/// `count` players with ids from `firstId` on.
inline std::string opponentListBytes(uint32_t firstId, uint8_t count, uint32_t diamonds = 0, uint32_t wait = 0,
                                     uint8_t flags = 0) {
    std::string bytes = u32(diamonds) + u32(wait) + u8(count);
    for (uint32_t id = firstId; id < firstId + count; ++id) bytes += Player{.id = id, .flags = flags}.bytes();
    return bytes;
}

/// A won fight that pays 250 coins and 30 experience and leaves 17 energy or strength. The opponent has one slave card.
inline std::string fightBytes() {
    const std::string range = u32(10) + u32(20);
    return record(158,
                  {{4, u32(99)}, {20, range}, {36, range}, {116, u8(1) + u32(250) + u32(30) + u32(17)}, {157, u8(1)}}) +
           u32(0);
}

inline std::string guildBytes(uint32_t id, const std::string& name, uint8_t level, uint8_t members,
                              const std::string& description = "") {
    return record(163, {{0, u32(id)}, {50, u8(level)}, {51, name}, {67, description}, {158, u8(members)}});
}

inline std::string houseBytes(uint8_t index, uint32_t owner, uint32_t guild = 0, const std::string& name = "房主") {
    return u8(index) + u32(owner) + u32(guild) + padded(name, 46);
}

inline std::string flowerBytes(uint8_t flower, uint8_t plot, uint8_t state, uint32_t left, uint32_t grown) {
    return u8(flower) + u8(plot) + u8(state) + u32(left) + u32(grown);
}

inline std::string girlBytes(uint32_t id, uint8_t state, uint32_t stay, uint32_t adoption = 0, uint32_t card = 5001) {
    return record(42, {{0, u32(id)}, {4, u32(card)}, {32, u8(state)}, {34, u32(stay)}, {38, u32(adoption)}});
}

/// The records that lie one after another in these bytes.
template <class Record>
std::vector<Record> recordsOf(const std::string& bytes) {
    return BodyReader(bytes).list<Record>(bytes.size() / sizeof(Record));
}

/// Girl 5001, gift 301 and luck prop 900.
inline void fillCards() {
    fill<QXCardTable>({"5001\t2\t小雨\t1\t她\t3\t1\t1\t1\t1\t1\t0\t0\t10", "301\t101\t玫瑰\t1\t花\t1\t60\t来源\t用法",
                       "900\t1002\t幸运符\t1\t符\t1\t1\t8\t1\t10\t来源\t用法"});
}

/// Flower 1 grows for 600 s and gives 60 coins a minute at star 1, 90 at star 2.
inline void fillFlowers() {
    fill<QXFlowerTable>({"1\t雏菊\t600\t5\t60|90|120|150|180|210|240\ta.png\tb.png"});
}

/// Type 1 (house 1) gives 50 coins a minute, type 2 (houses 2 and 3) 30, type 5 only 1, and no house at all 2.
inline void fillHouses() {
    fill<QXInvestHouseTable>(
        {"1\ta\t2001\t0\ta\t50\t0", "2\tb\t2002\t0\tb\t30\t0", "5\te\t2005\t0\te\t1\t0", "6\tf\t0\t0\tf\t2\t0"});
}

}  // namespace test
