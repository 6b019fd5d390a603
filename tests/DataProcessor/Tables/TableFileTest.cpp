/*
 * Builds small table files byte by byte in a scratch directory and checks what loading makes of
 * them: the result code, the rows kept and the log. The helpers encode lines, write them to disk
 * and turn a loaded table into a comparable map. The later tests go through the shared table
 * instances, so they clear those before and after.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ActivityTables.h"
#include "CardTables.h"
#include "LogCapture.h"
#include "RoleTables.h"
#include "TableLoader.h"
#include "TestPaths.h"

namespace {

using namespace std::string_literals;

std::string lengthField(int32_t length) {
    return {reinterpret_cast<const char*>(&length), sizeof length};
}

// The length stays plain and only the text is flipped with 0x5A. "7\t9" becomes 6D 53 63 after a
// length of 3, the very bytes of the case written by hand.
std::string packed(std::string line) {
    for (char& byte : line) byte ^= 0x5A;
    return lengthField(line.size()) + line;
}

std::string write(const std::string& name, const std::string& bytes) {
    const auto path = test::scratchDir() / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

using Rewards = std::map<uint32_t, uint32_t>;

Rewards contentOf(const QXGuideRewardTable& table) {
    Rewards content;
    // A later row with the same id would overwrite the earlier one here, so a table that kept both
    // would show up as a wrong value.
    for (const GuideRewardRecord& record : table.rows()) content[record.id] = record.packageId;
    return content;
}

TEST(TableFile, KeepsTheRowsBeforeAFault) {
    const std::string one = packed("1\t10");
    const std::string two = packed("2\t20");
    // A fault gives -1 but keeps the rows read before it, and nothing after it is read. Lines
    // without text are skipped, and so are fewer than four bytes at the end.
    const struct {
        const char* what;
        std::string bytes;
        int result;
        Rewards rows;
    } cases[] = {
        {"written by hand", "\x03\0\0\0\x6D\x53\x63"s, 0, {{7, 9}}},
        {"empty file", "", -1, {}},
        {"empty lines", one + lengthField(0) + lengthField(-5) + packed("\0x"s) + two, 0, {{1, 10}, {2, 20}}},
        {"a line ends at a zero", packed("1\t10\0\t99"s), 0, {{1, 10}}},
        {"the first row wins", one + packed("1\t11") + two, 0, {{1, 10}, {2, 20}}},
        {"less than a length left", one + "\x01\0\0"s, 0, {{1, 10}}},
        {"too many columns", one + packed("3\t30\t") + two, -1, {{1, 10}}},
        {"too few columns", one + packed("3") + two, -1, {{1, 10}}},
        {"cut inside a number", one + two.substr(0, two.size() - 1), -1, {{1, 10}}},
        {"absurd length", one + lengthField(INT32_MAX) + "abc", -1, {{1, 10}}},
    };
    test::LogCapture log;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        QXGuideRewardTable table;
        EXPECT_EQ(table.loadFromFile(write("table.bin", each.bytes)), each.result);
        EXPECT_EQ(contentOf(table), each.rows);
    }
    EXPECT_TRUE(log.contains("table.bin: row 2"));
    EXPECT_EQ(QXGuideRewardTable().loadFromFile("no such file"), -1);
}

TEST(TableFile, LoadingAddsAndReloadingReplacesUnlessItFails) {
    test::LogCapture log;
    QXGuideRewardTable table;
    table.loadFromFile(write("a.bin", packed("1\t10")));
    table.loadFromFile(write("b.bin", packed("1\t11") + packed("2\t20")));
    const Rewards both = {{1, 10}, {2, 20}};
    EXPECT_EQ(contentOf(table), both);

    // Row 3 is sound and row 4 lacks a column, so a failed reload must not let even the good row
    // through.
    EXPECT_EQ(table.reloadFromFile(write("bad.bin", packed("3\t30") + packed("4"))), -1);
    EXPECT_EQ(contentOf(table), both);

    const GuideRewardRecord* held = table.getData(1);
    EXPECT_EQ(table.reloadFromFile(write("c.bin", packed("1\t12"))), 0);
    EXPECT_EQ(contentOf(table), (Rewards{{1, 12}}));
    // Pointers from getData must outlive a reload and still show the old row.
    EXPECT_EQ(held->packageId, 10u);
}

TEST(TableLoader, PrefersDownloadedFilesAndNamesTheDamagedOnes) {
    test::LogCapture log;
    TableLoader::clearAll();
    write("Resources/QXPlatformConfig.bin", packed("5\tdownloaded\t1\t2\t3"));
    // One column is too few here, so this file must be the one reported.
    write("Resources/ConfigDoc/Common/QXPlatformConnection.bin", packed("5"));

    EXPECT_EQ(TableLoader::load(TableLoader::Group::Platform),
              std::vector{"ConfigDoc/Common/QXPlatformConnection.bin"s});
    EXPECT_EQ(QXPlatformConfig::getInstance()->getData(5)->name, "downloaded");
    TableLoader::clearAll();
}

TEST(StaticTableManager, LoadsADirectoryAndReloadsOneFile) {
    TableLoader::clearAll();
    write("Common/QXGMTable.bin", packed("42"));
    write("Card/QXCardTableGift.bin", packed("1\t101\trose\t0\t\t1\t60\t\t"));
    write("Card/QXCardTableSlave.bin", packed("2\t11\thouse\t0\t\t1\t1\t1\t1\t0"));
    QXStaticTableManager::loadTable(test::scratchDir());
    EXPECT_TRUE(QXGMTable::getInstance()->getData(42));
    EXPECT_EQ(QXCardTable::getInstance()->size(), 2u);

    // Two files fill QXCardTable, so its own name is no file to reload. Reloading the gift file
    // replaces the whole table, and card 2 goes.
    EXPECT_EQ(QXStaticTableManager::reload("QXCardTable"), 1);
    EXPECT_EQ(QXStaticTableManager::reload("QXCardTableGift"), 0);
    EXPECT_TRUE(QXCardTable::getInstance()->getData(1));
    EXPECT_FALSE(QXCardTable::getInstance()->getData(2));
    TableLoader::clearAll();
}

}  // namespace
