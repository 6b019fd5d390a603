// The sample world, as the packer wrote it and the game reads it.

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <set>

#include "ActivityTables.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "FightTables.h"
#include "GirlTables.h"
#include "InvestTables.h"
#include "LogCapture.h"
#include "ModelTables.h"
#include "OurRandom.h"
#include "QXCardType.h"
#include "QXCommonConfigTable.h"
#include "QXDropTable.h"
#include "RewardTables.h"
#include "RoleTables.h"
#include "ScriptTables.h"
#include "ShopTables.h"
#include "TableLoader.h"
#include "TestPaths.h"
#include "TitleProxy.h"
#include "TitleTables.h"

namespace {

using Keys = std::vector<uint32_t>;

// Both ends are included, so from(1, 4) gives four keys. The first must not be greater than the
// last, or the unsigned size goes wrong.
Keys from(uint32_t first, uint32_t last) {
    Keys keys(last - first + 1);
    std::iota(keys.begin(), keys.end(), first);
    return keys;
}

// Goes on after a missing key and names the table's file with it, so one run lists the gaps.
// Single keys and ranges can be mixed as separate groups.
template <class TableClass>
void expectRows(std::initializer_list<Keys> groups) {
    const TableClass& table = *TableClass::getInstance();
    for (const Keys& keys : groups)
        for (const uint32_t key : keys) EXPECT_TRUE(table.getData(key)) << table.fileName() << " lacks " << key;
}

// Reads the table's source in one go. A file that cannot be opened gives an empty text, and the
// searches in it then fail.
std::string sourceOf(const std::string& table) {
    std::ostringstream text;
    text << std::ifstream(test::sourceDir() / "content/tables" / (table + ".tsv")).rdbuf();
    return text.str();
}

// Clears the tables on both sides: rows of earlier tests must not hide a gap in the packed ones,
// and the packed rows must not reach tests that count on empty tables.
class PackedTables : public testing::Test {
protected:
    PackedTables() { TableLoader::clearAll(); }
    ~PackedTables() override { TableLoader::clearAll(); }
};

TEST_F(PackedTables, LoadWholeWithTheirChineseIntact) {
    // Stops here if loading reports something, since the comparisons below would then only repeat
    // the same failure for many cards.
    ASSERT_EQ(TableLoader::loadAll(), std::vector<std::string>{});
    EXPECT_EQ(checkQXDropTable(), 0);

    const std::string girls = sourceOf("Card/QXCardTableGirl");
    for (const CardRecord& card : QXCardTable::getInstance()->rows()) {
        if (!QXCardType::isGirlType(card.type)) continue;
        // The tabs on both sides demand a whole cell, so a name cut short by the conversion is not
        // found inside the longer original.
        EXPECT_NE(girls.find("\t" + card.name + "\t"), girls.npos) << card.id;
        EXPECT_NE(girls.find("\t" + card.description + "\t"), girls.npos) << card.id;
    }
    EXPECT_EQ(QXCardTable::getInstance()->getData(5001)->name, "林小满");
}

TEST_F(PackedTables, ItemDescriptionsBreakWhereAPhraseEnds) {
    // An item's card centres its description in lines of about nine characters. A longer one without a phrase end
    // inside is cut evenly wherever that falls, often in the middle of a word.
    constexpr size_t kLine = 9;
    // Counts the bytes that begin a UTF-8 character by skipping continuation bytes, which have the
    // form 10xxxxxx. Nine Chinese characters are 27 bytes but count as 9.
    const auto characters = [](std::string_view text) {
        return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    };
    TableLoader::loadAll();
    for (const CardRecord& card : QXCardTable::getInstance()->rows()) {
        const std::string& text = card.description;
        // A line break set by hand exempts a text, since its author has then chosen where it
        // divides.
        if (!QXCardType::isItemType(card.type) || characters(text) <= kLine || text.find('\n') != text.npos) continue;
        // The closing mark is three bytes long in UTF-8 and offers no place to break. The texts
        // here have at least ten characters, so the subtraction cannot go below zero.
        const std::string_view inner(text.data(), text.size() - 3);  // without the closing mark
        EXPECT_TRUE(
            std::ranges::any_of(std::initializer_list<std::string_view>{"，", "。", "！", "？", "、", "；", "："},
                                [&](std::string_view mark) { return inner.find(mark) != inner.npos; }))
            << card.id << " " << card.name << ": " << text;
    }
}

TEST_F(PackedTables, LoadFromADirectoryToo) {
    // Must exist before the load, or the messages about refused rows would be missed.
    test::LogCapture log;
    QXStaticTableManager::loadTable(test::assetsDir() / "ConfigDoc");
    // The streamed part is evaluated only on failure, when there is at least one line, so front()
    // is not called on an empty log.
    EXPECT_FALSE(log.contains("row")) << log.lines.front().text;
    for (const char* name :
         {"QXLoginLotteryTable", "QXGMTable", "QXGuideRewardTable", "QXFightPVPRewardTable", "QXRoleLevelTable"})
        EXPECT_EQ(QXStaticTableManager::reload(name), 0) << name;
}

// The server loads the packaged tables and then those of its directory, which are the same files.
TEST_F(PackedTables, LoadedTwiceTheyHoldEachRescueGirlOnce) {
    TableLoader::loadAll();
    QXStaticTableManager::loadTable(test::assetsDir() / "ConfigDoc");
    const QXPropelTaskTable& tasks = *QXPropelTaskTable::getInstance();
    std::set<uint32_t> latest;
    // Relies on task ids that run from 1 without gaps, so that the size is also the last id. Going
    // through getData gives each task once, however often it was loaded.
    for (auto task = tasks.size(); task > tasks.size() - 4; --task) latest.insert(tasks.getData(task)->girlId);

    // One past the last task: the draw is among the girls of the last four.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Forty seeds vary the draw. If the second load had listed the girls again, the last four
        // entries could differ from the last four tasks.
        OurRandom::setSeed(seed);
        uint32_t girl = 0;
        // The argument is one byte wide, so the sum fits only while there are at most 254 tasks.
        tasks.getGirlDropHigh(static_cast<uint8_t>(tasks.size() + 1), girl);
        EXPECT_TRUE(latest.contains(girl)) << girl;
    }
}

// Titles of all slots are checked as if no main card had ever been reincarnated.
TEST_F(PackedTables, ShipNoTitleOfAllSlotsThatAsksForAReincarnation) {
    TableLoader::loadAll();
    // Ids up to kLastSlotTitle belong to titles of single slots, which may ask for reincarnations
    // and are passed over.
    for (const TitleRecord& title : QXTitleTable::getInstance()->rows())
        if (title.id > kLastSlotTitle)
            EXPECT_EQ(title.neededReincarnations, 0) << "title " << title.id << " can never come";
}

// Code that starts to use a fixed key needs it added here, or a table without that row is noticed
// only in the running game.
TEST_F(PackedTables, HoldEveryKeyThatTheCodeNames) {
    // The result is not checked here, so a table that failed to load shows up as a run of missing
    // keys.
    TableLoader::loadAll();
    // Some settings hold the id of a row in another table. Reading them here makes the check
    // follow the value when the setting changes.
    const auto setting = [](uint32_t id) { return QXCommonConfigTable::getInstance()->getDValue(id); };

    expectRows<QXCardTable>({{5001, 11201, 11302, 145102}});
    expectRows<QXRoleAvatarTable>({{1, 13, 14, 32}});
    expectRows<QXModelTable>({{1, 3, 17, 20, 1002, 11304, 20103, 20604}});
    expectRows<QXModelIconTable>({{1}});
    expectRows<QXFrameAnimation>({{2, 3}});
    // Settings 20, 21, 22 and 120 must themselves exist, which the list for QXCommonConfigTable
    // below covers.
    expectRows<QXFightTypeTable>({{1, 4, 1002, 1003, 1008, setting(20), setting(21), setting(22), setting(120)}});
    expectRows<QXFightScriptTable>({from(1, 20)});
    expectRows<QXTileSceneTable>({{4}, from(1001, 1004)});
    expectRows<QXShopTable>({{10001, 10002, 10004, 10005, 10007, 10008, 10009, 11001, 12001}});
    expectRows<QXGiftPackageTable>({{21, 22}});
    expectRows<QXPayConfig>({from(1, 6)});
    expectRows<QXCommonConfigTable>({from(3, 6),
                                     from(10, 13),
                                     from(15, 22),
                                     from(60, 62),
                                     from(70, 74),
                                     from(100, 105),
                                     {25, 26, 56, 80, 81, 83, 84, 93, 94, 98, 107, 120, 134, 140}});
    expectRows<GuidWords>({{5, 6, 7, 9}});
    expectRows<QXGuidMission>({from(1, 4), {6, 10, 12}});
    expectRows<QXNoticeTable>({from(1001, 1022), {10004}});
    expectRows<QXMusicTable>({{1, 2, 4, 5, 7, 8}, from(101, 124)});
    expectRows<QXActivityTable>({{1, 2, 29}, from(4, 17)});
    expectRows<QXActnessTable>({from(1, 10)});
    expectRows<QXSignInTable>({from(1, 7)});
    expectRows<QXFightTyrantTable>({{1}});
    expectRows<QXMolestRewardTable>({from(1, 9)});
    expectRows<QXRefreshGirlTable>({from(1, 3)});
    expectRows<QXInvestHouseTable>({from(1, 6)});
    expectRows<QXInvestAreaTable>({{1}});
    expectRows<QXBlocTable>({{1}});
    // The key of a roulette row is built from two numbers, so it goes through the same function as
    // the table and is not written out.
    expectRows<QXRouletteTable>({{RouletteRecord::key(1, 1), RouletteRecord::key(2, 1)}});
    expectRows<QXVipConfigTable>({from(0, 7)});
    expectRows<QXPlatformConfig>({{5}});
    expectRows<QXPlatformConnection>({{5}});
    // The range takes in both end types and needs one card for each, whatever its id.
    for (const uint32_t type : from(kCardTaskProp, kCardOtherProp))
        EXPECT_TRUE(QXCardTable::getInstance()->firstWhere([&](const CardRecord& card) { return card.type == type; }))
            << "no prop of type " << type;
}

}  // namespace
