// What the tests of the shop's and the activities' messages share: two stackable items, and bodies that carry them.
#pragma once

#include "CardTables.h"
#include "ClientTest.h"
#include "TableRows.h"

namespace test {

class ActivityFixture : public ClientTest {
protected:
    static constexpr uint32_t kLantern = 140102;
    static constexpr uint32_t kNote = 140101;

    ActivityFixture() {
        fill<QXCardTable>(
            {"140101\t1001\tnote\t0\t\t2\t1\t0\t0\t0\t\t", "140102\t1001\tlantern\t0\t\t2\t1\t0\t0\t0\t\t"});
        role.setCoin(1000);
        role.setDiamond(100);
    }

    static std::string item(uint32_t templateId) { return u32(templateId) + zeros(20); }
    /// One lantern, with totals of 50 experience, 1200 coins, 9 strength, 8 energy and star 2.
    static std::string lanternReward(uint8_t kind, uint32_t value = 0) {
        return u8(kind) + u32(value) + u32(50) + u32(1200) + u8(9) + u16(8) + u8(2) + u8(1) + item(kLantern);
    }
    static std::string brief(uint32_t roleId, std::string_view name) { return u32(roleId) + padded(name, 79); }

    uint32_t owned(uint32_t templateId) const {
        return role.inventory().getItemListInfo(std::array{templateId}).front().count;
    }
    void give(uint32_t templateId, uint32_t count) { role.addCard(templateId, count, 0); }

    /// Answers a waiting screen, which must then hear of success.
    void succeed(uint16_t command, const std::string& body) {
        answer(command, 0, body);
        EXPECT_EQ(seen.waitEnded, 0) << std::hex << command;
    }
    /// Sends a message while a screen waits for another, and must go on waiting.
    void push(uint16_t command, const std::string& body) {
        answer(command, 0, body);
        EXPECT_TRUE(seen.waiting) << std::hex << command;
    }
    std::vector<int> flown() const {
        std::vector<int> values;
        for (const auto& fly : seen.flies) values.push_back(fly.value);
        return values;
    }
};

}  // namespace test
