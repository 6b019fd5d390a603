// A few card templates, and hand-written records that several tests of state and protocol send.
#pragma once

#include "BodyReader.h"
#include "Bytes.h"
#include "CardTables.h"
#include "TableRows.h"

namespace test {

// These ids are the keys of the rows in fillSampleCards().
inline constexpr uint32_t kChild = 4001;
inline constexpr uint32_t kGirl = 5001;
inline constexpr uint32_t kGift = 20001;
inline constexpr uint32_t kCoinPurse = 30001;

// Replaces the whole card table, so rows that a test added earlier are gone. The second column is
// the card's type, and the row's length goes with it: 11 columns for a child, 14 for a girl, 9 for
// a gift.
inline void fillSampleCards() {
    fill<QXCardTable>({
        row(kChild, 1, "小宝", 1, "孩子", 1, 1, 1, 1, 1, 10),
        row(kChild + 1, 1, "小贝", 1, "孩子", 1, 1, 1, 1, 1, 10),
        row(kGirl, 2, "小雅", 1, "女孩", 1, 1, 1, 1, 1, 1, 0, 0, 10),
        row(kGift, 101, "玫瑰", 1, "礼物", 1, 60, "花店", "赠送"),
        row(kCoinPurse, 1002, "钱袋", 1, "道具", 1, 1, 2, 2, 100, "商店", "使用"),
    });
}

inline std::string itemReward(uint32_t templateId) {
    return u32(templateId) + zeros(20);
}

// Each pair is a byte offset and what stands there. The u16 at 25 takes up bytes 25 and 26, so the
// next field can start at 27.
inline std::string cardBytes(uint32_t cardId, uint32_t templateId, uint16_t type, uint8_t location) {
    return record(51, {{0, u32(cardId)},
                       {4, u32(templateId)},
                       {8, u16(type)},
                       {14, u8(location)},
                       {19, u16(1)},
                       {25, u16(1)},
                       {27, u8(1)},
                       {28, u8(5)}});
}

inline std::string mailBytes(uint32_t id, uint8_t state = 1, bool attachment = false, uint8_t kind = 2) {
    return record(243, {{0, u32(id)},
                        {4, u8(kind)},
                        {9, u32(900)},
                        {59, "寄件人"},
                        {105, "你好"},
                        {241, u8(state)},
                        {242, u8(attachment)}});
}

template <class Record>
Record decoded(const std::string& bytes) {
    // Catches a hand-written record whose length no longer fits the struct. A wrong offset inside
    // the right length goes unnoticed here.
    EXPECT_EQ(bytes.size(), sizeof(Record));
    return BodyReader(bytes).read<Record>();
}

}  // namespace test
