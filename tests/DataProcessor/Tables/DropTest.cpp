/*
 * Checks how drop rules lead to a card, by drawing, by listing what may come and by the
 * consistency check. A rule of type 1 names other rules and one of type 2 names cards, and a chest
 * card opens into a further rule. The tables are shared instances, so each test fills the rules it
 * needs before it draws.
 */
#include <gtest/gtest.h>

#include "CardTables.h"
#include "GirlTables.h"
#include "OurRandom.h"
#include "QXDropTable.h"
#include "TableRows.h"

namespace {

using Ids = std::vector<uint32_t>;

class Drops : public testing::Test {
protected:
    Drops() {
        // Card 1 is a gift; 2 and 3 are chests that open into rules 20 and 30.
        test::fill<QXCardTable>(
            {"1\t101\t\t0\t\t1\t0\t\t", "2\t1002\t\t0\t\t1\t1\t6\t2\t20\t\t", "3\t1002\t\t0\t\t1\t1\t6\t2\t30\t\t"});
    }

    // Reseeding makes each draw start from the same roll. The return value and the card must agree
    // on whether something was drawn.
    static uint32_t draw(uint32_t rule) {
        OurRandom::setSeed(1);
        uint16_t type = 0;
        uint32_t card = 0;
        const int drawn = QXDropTable::getInstance()->getDropId(rule, type, card);
        EXPECT_EQ(drawn != 0, card != 0);
        return card;
    }

    static Ids preview(uint32_t rule) {
        Ids cards;
        QXDropTable::getInstance()->getDropCardIds(rule, cards);
        return cards;
    }
};

// The probe takes the roll that draw will see again. A weight equal to it wins, one less passes on
// to the next entry, and with no next entry nothing drops. Entry 0 in rule 4 takes the whole
// range, so that is an empty draw.
TEST_F(Drops, AWeightIncludesItsUpperEnd) {
    OurRandom::setSeed(1);
    const int roll = OurRandom::getRandomAtRange(1, 1000000);
    const std::string reaches = std::to_string(roll);
    const std::string fallsShort = std::to_string(roll - 1);
    test::fill<QXDropTable>({"1\t\t2\t7|8\t" + reaches + "|1", "2\t\t2\t7|8\t" + fallsShort + "|1",
                             "3\t\t2\t7\t" + fallsShort, "4\t\t2\t0|8\t1000000|1"});
    EXPECT_EQ(draw(1), 7u);
    EXPECT_EQ(draw(2), 8u);
    EXPECT_EQ(draw(3), 0u);
    EXPECT_EQ(draw(4), 0u);
    EXPECT_EQ(draw(5), 0u);
}

TEST_F(Drops, FollowNestedRulesAndChestsButNoCycle) {
    // Rule 10 leads to 11, to chest 2, to rule 20 and so to card 1: three rules, three rolls. Rule
    // 99 is missing, 13 and 14 name each other, and chest 3 opens into the rule that holds it.
    test::fill<QXDropTable>({"10\t\t1\t11\t1000000", "11\t\t2\t2\t1000000", "20\t\t2\t1\t1000000",
                             "12\t\t1\t99\t1000000", "13\t\t1\t14\t1000000", "14\t\t1\t13\t1000000",
                             "30\t\t2\t3\t1000000"});
    EXPECT_EQ(draw(10), 1u);
    EXPECT_EQ(OurRandom::count, 3u);
    EXPECT_EQ(draw(12), 0u);
    EXPECT_EQ(draw(13), 0u);
    EXPECT_EQ(draw(30), 0u);

    uint32_t card = 9;
    EXPECT_EQ(QXCardTable::getInstance()->getData(3)->beUsed(nullptr, &card), -1);
    EXPECT_EQ(card, 0u);
    EXPECT_EQ(QXCardTable::getInstance()->getData(2)->beUsed(nullptr, &card), 0);
    EXPECT_EQ(card, 1u);
}

TEST_F(Drops, PreviewsStopAtAMissingRuleAndSkipCycles) {
    // Rule 3 stops at the missing 99 and does not reach the 9 of rule 2. Rule 4 takes what 3
    // found, skips itself and goes on to 2.
    test::fill<QXDropTable>({"1\t\t2\t7|8\t1|1", "2\t\t2\t9\t1", "3\t\t1\t1|99|2\t1|1|1", "4\t\t1\t3|4|2\t1|1|1"});
    EXPECT_EQ(preview(3), (Ids{7, 8}));
    EXPECT_EQ(preview(4), (Ids{7, 8, 9}));

    auto& births = test::fill<QXBirthChildTable>({"502\t1\t0\t0\t0\t2\t1", "501\t1\t0\t0\t0\t2\t0"});
    EXPECT_EQ(births.mothersOf(9), (Ids{501, 502}));
    EXPECT_EQ(births.mothersOf(7), Ids{502});
    EXPECT_EQ(births.mothersOf(1), Ids{});
}

// Rule 2 is one short of 1000000, and cards 77 and 78 do not exist, which makes three. Card 0 is
// not an error.
TEST_F(Drops, TheCheckCountsWrongWeightsAndUnknownCards) {
    test::fill<QXDropTable>({"1\t\t2\t1|0\t400000|600000", "2\t\t2\t1\t999999", "3\t\t2\t77|78\t500000|500000"});
    EXPECT_EQ(checkQXDropTable(), 3);
}

}  // namespace
