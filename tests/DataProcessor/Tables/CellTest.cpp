/*
 * Checks how the text of a table row turns into typed values, from single cells up to whole
 * records. The cell tests call the parsing functions directly or read a TableRow, while the record
 * tests feed tab-separated lines through addRow or load. Lines with Chinese text are converted to
 * GBK first, and the results are compared with the literals of this source. No table is shared
 * between the tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "ActivityTables.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "FightTables.h"
#include "GirlTables.h"
#include "GrowthTables.h"
#include "ModelTables.h"
#include "QXDropTable.h"
#include "RewardTables.h"
#include "RoleTables.h"
#include "ScriptTables.h"
#include "ShopTables.h"
#include "TableRow.h"
#include "TableRows.h"

namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<uint32_t>;

// Starts from 99, so a result of 0 for an empty or unreadable cell proves that str2any wrote it
// and did not leave the variable alone.
template <class T>
T number(std::string_view cell) {
    T value = 99;
    StringUtility::str2any(cell, value);
    return value;
}

template <class T>
std::vector<T> list(std::string_view cell) {
    std::vector<T> values;
    StringUtility::splitEx2Any(cell, "|", values);
    return values;
}

// A fresh table for each line keeps earlier rows out of the answer. The line goes in without
// conversion to GBK, so it should stay plain ASCII.
template <class TableClass>
bool accepts(const std::string& line) {
    return TableClass().addRow(line);
}

// A failed load is reported with its line, but the record is still returned, so further mismatches
// after such a failure are only its consequence.
template <class Record>
Record parsed(const std::string& line) {
    Record record;
    TableRow row(test::toGbk(line));
    EXPECT_TRUE(record.load(row)) << line;
    return record;
}

// Spaces are dropped even between digits, and reading stops at the first other character. Values
// too large or negative wrap to the width of the type: 300 - 256 = 44 for a byte, and 2^32 - 300 =
// 4294966996 for 32 bits.
TEST(Cells, NumbersNeverFail) {
    EXPECT_EQ(number<int>(" 1 2 "), 12);
    EXPECT_EQ(number<int>("-7kg"), -7);
    EXPECT_EQ(number<int>(""), 0);
    EXPECT_EQ(number<int>("many"), 0);
    EXPECT_EQ(number<uint32_t>("-300"), 4294966996u);
    EXPECT_EQ(number<uint8_t>("300"), 44);
    EXPECT_EQ(number<float>("1.5"), 1.5f);
}

// Three bars make four pieces, and an empty cell is one piece, so it reads as a single 0 and not
// as an empty list.
TEST(Cells, ListsKeepTheirEmptyPieces) {
    EXPECT_EQ(list<uint32_t>(""), Numbers{0});
    EXPECT_EQ(list<uint32_t>("3||4|"), (Numbers{3, 0, 4, 0}));
    EXPECT_EQ(list<std::string>("|a b|"), (Texts{"", "a b", ""}));

    std::string joined = "ids ";
    StringUtility::joinAny2Str(joined, ", ", Numbers{1, 20}.data(), 2);
    EXPECT_EQ(joined, "ids 1, 20");
}

// An opening quote decides: without it the text stays as it is, with it the last character goes
// too, even if that is not a quote. The two kinds differ for a bare pair of quotes, which only
// Quoted empties.
TEST(Cells, QuotesGoAsAPair) {
    const std::array<std::string, 3> cases[] = {
        {"\"", "\"", "\""},
        {"\"\"", "", "\"\""},
        {"\"你好\"", "你好", "你好"},
        {"\"你好", "你", "你"},
        {"说\"好\"", "说\"好\"", "说\"好\""},
    };
    for (const auto& [text, quoted, longQuoted] : cases) {
        std::string first, second;
        ASSERT_TRUE(TableRow(test::toGbk(text + "\t" + text)).readAll(cell::Quoted{first}, cell::LongQuoted{second}));
        EXPECT_EQ(first, quoted);
        EXPECT_EQ(second, longQuoted);
    }
}

// The second byte of 東 in GBK is 0x7C, the code of the bar. A split by bytes would yield three
// pieces and a broken character. The literal is GBK already and must not pass through toGbk.
TEST(Cells, ABarInsideAGbkCharacterDoesNotSplit) {
    Texts lines;
    ASSERT_TRUE(TableRow("\x96\x7C|\xBA\xC3").readAll(lines));
    EXPECT_EQ(lines, (Texts{"東", "好"}));
}

TEST(Cells, DatesAreLocalTime) {
    const std::time_t start = parsed<FestivalRecord>("1\t\t2031/7/2/18/30/5\t60\t0\t1").start;
    char text[32];
    std::strftime(text, sizeof text, "%F %T", std::localtime(&start));
    EXPECT_STREQ(text, "2031-07-02 18:30:05");
    // A date without a time means midnight, and the parts may have leading zeros or not.
    EXPECT_EQ(start - StringUtility::parseLocalTime("2031/07/02"), 18 * 3600 + 30 * 60 + 5);
    EXPECT_EQ(StringUtility::parseLocalTime("soon"), 0);
}

TEST(Records, RejectCellsOfTheWrongShape) {
    // The good line shows that the bad one fails for its shape and not for some other reason.
    // Strictness differs by table: QXBlocTable accepts a surplus cell, QXUplevelExprTable refuses
    // one.
    const struct {
        bool (*accepts)(const std::string&);
        const char* good;
        const char* bad;
    } cases[] = {
        {accepts<QXBlocTable>, "1\t2\t3\textra", "1\t2"},
        {accepts<QXCardTable>, "1\t11\t\t0\t\t1\t1\t1\t1\t1|2|3|4", "1\t11\t\t0\t\t1\t1\t1\t1\t1|2|3|4|5"},
        {accepts<QXCardTable>, "1\t101\t\t0\t\t1\t0\t\t", "1\t500\t\t0\t\t1\t0\t\t"},
        {accepts<QXShopTable>, "10001\t\t1\t0\t0", "10000\t\t1\t0\t0"},
        {accepts<QXShopTable>, "1\t\t1\t0\t0\t5\t0|0\t1\t0\t0\t0", "1\t\t1\t0\t0\t5\t0|0|0\t1\t0\t0\t0"},
        {accepts<QXDropTable>, "1\t\t2\t5|6\t1|1", "1\t\t2\t5|6\t1"},
        {accepts<QXGiftPackageTable>, "1\tno contents", "1\t\t5|1\t6"},
        {accepts<QXGirlGiftTable>, "1\t5|1\t6|2", "1\t5|1|2"},
        {accepts<QXAttributeTable>, "1\t\t1\t5|6|7", "1\t\t1\t5"},
        {accepts<QXReincarnateChildTable>, "1\t1\t1\t5|6", "1\t1\t1\t5"},
        {accepts<QXUplevelExprTable>, "1\t2\t30\t4\t5", "1\t2\t30\t4\t5\t6"},
        {accepts<QXRoleUpLevelTable>, "1\t0\t1|2|3|4\t1", "1\t0\t1|2|3\t1"},
        {accepts<QXFrameAnimation>, "1\t\ta\t8\t8\t1,1\t9", "1\t\ta\t8\t8\t1\t9"},
        {accepts<QXFlowerTable>, "1\t\t60\t1\t1|2|3|4|5|6|7\t\t", "1\t\t60\t1\t1|2|3|4|5|6\t\t"},
        {accepts<QXPropelSceneTable>, "1\t\t0\t0\t0\t0\t0|1\t0|7", "1\t\t0\t0\t0\t0\t0|1\t7"},
        {accepts<QXExchangeGiftTable>, "1\t5|6\t1|1\t0\t0", "1\t5|6\t1\t0\t0"},
        {accepts<QXRouletteTable>, "1\t1\t9\t1|1.5\t1|2", "1\t1\t9\t1|1.5|2\t1|2"},
        {accepts<GuidWords>, "1\t5|6\ta|b", "1\t5|6|7\ta|b"},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(each.accepts(each.good)) << each.good;
        EXPECT_FALSE(each.accepts(each.bad)) << each.bad;
    }
}

// The cells 1|2|3 and 1|2|...|9 have the wrong number of pieces. They read as zeros while their
// neighbours 30|40 and 101|102 keep their values and the row still loads. The drop count is one
// byte wide, so 258 becomes 258 - 256 = 2.
TEST(Records, AMonstersBadCellCountsAsZeros) {
    const auto monster = parsed<MonsterRecord>(
        "7\t3\t\t10|20\t5\t1|2|3\t30|40\t1|2|3|4|5|6|7|8|9\t101|102\t11\t12\t13\t14\t9|258\t0\t0\t0");
    EXPECT_EQ(monster.fight.hp, (rep_glm_info{10, 20, 0, 0}));
    EXPECT_EQ(monster.fight.damage, (rep_glm_info{0, 0, 30, 40}));
    // The unary plus makes a copy, because EXPECT_EQ takes references and a field of a packed
    // record cannot be bound to one.
    EXPECT_EQ(+monster.fight.skills[1].template_id, 0u);
    EXPECT_EQ(+monster.fight.skills[1].skill_id, 102u);
    EXPECT_EQ(monster.win.coins, 12u);
    EXPECT_EQ(monster.loss.experience, 13u);
    EXPECT_EQ(monster.drops[0].count, 2);
}

TEST(Records, TidyWhatTheyRead) {
    // Pairs are ranges with both ends included: 1,3 gives 1 2 3, the backward 5,4 gives nothing
    // and 7,7 gives 7.
    EXPECT_EQ(parsed<FrameRecord>("1\t\ta\t8\t8\t1,3|5,4|7,7\t9").frames, (Numbers{1, 2, 3, 7}));
    EXPECT_EQ(parsed<NoticeRecord>("1\t<a b='红'>").text, "<a b=\"红\">");

    const auto tip = parsed<StrategyRecord>("1\t\"标题\n甲\n乙\"");
    EXPECT_EQ(tip.title, "标题");
    EXPECT_EQ(tip.body, "甲\n乙");

    // A need is dropped if its card or its count is 0, which leaves card 5 with count 2 out of
    // three.
    const auto needs = parsed<ExchangeCollectRecord>("1\t1\t0|5|6\t3|2|0\t9\t1\t100").needs;
    ASSERT_EQ(needs.size(), 1u);
    EXPECT_EQ(+needs[0].template_id, 5u);

    // A 0 stands for an empty text and keeps its place in the list, whereas an empty cell gives an
    // empty list.
    const auto words = parsed<QXPropelWordRecord>("1\t\t0|走吧" + std::string(21, '\t'));
    EXPECT_EQ(words.slots[0], (Texts{"", "走吧"}));
    EXPECT_TRUE(words.slots[1].empty());

    const std::string tiles = "1\t\ta|b\t100\t0\tc\t50\t-9\td\t15\t0\t240\t\t0\t0\t0\t";
    EXPECT_EQ(parsed<TileSceneRecord>(tiles + "20000").scale, 0.5f);
    EXPECT_EQ(parsed<TileSceneRecord>(tiles).scale, 1.0f);
    EXPECT_EQ(parsed<TileSceneRecord>(tiles).layers[1].ratio, 0.5f);
}

}  // namespace
