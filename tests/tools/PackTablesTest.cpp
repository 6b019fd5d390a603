/*
 * Packs small tables written on the spot and compares the bytes that come out, or the text of the
 * refusal. The fixture's job holds a content and an assets folder; a test writes tables, fills
 * pictures by hand where it needs them, and calls refusal(), which runs the packer. Both folders
 * keep their files between two packs of one test, and the rewriting test builds on that. The last
 * test looks at parsed rows alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Pack.h"
#include "TableSource.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

class PackTables : public testing::Test {
protected:
    void write(const fs::path& name, const std::string& text) {
        const fs::path file = job.content / "tables" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// What the packer refuses with, or "".
    std::string refusal() {
        // Only faults in the content become text. Another exception, such as the plain
        // runtime_error of a file that cannot be written, still leaves here and fails the test.
        try {
            pack::packTables(job);
            return "";
        } catch (const pack::Error& error) {
            return error.what();
        }
    }

    pack::Job job{test::scratchDir() / "content", test::scratchDir() / "assets"};
};

TEST_F(PackTables, WritesEachRowAsALengthAndAScrambledGbkLine) {
    // The first record has five bytes: 7, a tab, two for 岛 and one for the escape \n. The comment,
    // the header and the blank lines leave no record.
    write("Card/Cards.tsv", "# A comment\nid\tname\n\n7\t岛\\n\n8\t\n");
    write("Platform.tsv", "id\n5\n");
    ASSERT_EQ(refusal(), "");

    using namespace std::string_literals;
    // 岛 is B5 BA in GBK.
    EXPECT_EQ(pack::readFile(job.assets / "ConfigDoc/Card/Cards.bin"), "\5\0\0\0\x6D\x53\xEF\xE0\x50\2\0\0\0\x62\x53"s);
    EXPECT_EQ(pack::readFile(job.assets / "Platform.bin"), "\1\0\0\0\x6F"s);
}

TEST_F(PackTables, RefusesFaultsWithFileLineAndColumn) {
    write("Card/CardsA.tsv", "id\n1\n");
    write("Card/CardsB.tsv", "id\n2\n");
    job.pictures = {"a.png", "Sheet.plist:b.png"};

    const std::pair<std::string, std::string> cases[] = {
        {"id\tcard>Cards*\n1\t1|2|0\n2\t\n", ""},
        {"id\tcard>Cards*\n1\t1\n# gap\n2\t2|5099\n", "Shop.tsv:4:2: card 5099 does not exist"},
        {"id\tcard>CardsA\n1\t2\n", "Shop.tsv:2:2: card 2 does not exist"},
        {"id\tcard>Crads\n", "Shop.tsv:1:2: table Crads does not exist"},
        {"id\tcard>Cards*|count...\n1\n2\t1|9\t9|1\n", "Shop.tsv:3:3: card 9 does not exist"},
        {"id\tcard>Cards*|count\n1\t1\n", "Shop.tsv:2:2: \"1\" should be 2 values with | between them"},
        {"type\t+star\tprice\n1\t1\t5\n1\t2\t5\n1\t1\t6\n", "Shop.tsv:4:1: line 2 has the same key"},
        {"id\tprice\n1\n", "Shop.tsv:2:2: 1 columns, but the header asks for 2"},
        {"id\tline*2\n1\ta\tb\tc\n", "Shop.tsv:2:4: 4 columns, but the header asks for 3"},
        {"id\ticon@picture\n1\ta.png|Sheet.plist:b.png\n2\tb.png\n", "Shop.tsv:3:2: icon b.png does not exist"},
        {"id\ticon>CardsA@picture\n1\ta.png\n2\t3\n", "Shop.tsv:3:2: icon 3 does not exist"},
        {"id\ticon@pitcure\n", "Shop.tsv:1:2: \"icon@pitcure\" is not NAME, NAME>TABLE or NAME@picture"},
        {"id\tname\n1\t花🌸儿\n", "Shop.tsv:2:2: \"🌸\" is not a GBK character"},
        {"id\tprice\n1\t{2 * level}\n", "Shop.tsv:2:2: the formula has an unknown name \"level\""},
        {"id\n{1 / 0}\n", "Shop.tsv:2:1: the formula has a division by zero or a value too large"},
        {"id\nfor n in 1..3\n{n}\n", "Shop.tsv:2:1: \"for\" without \"end\""},
    };
    for (const auto& [text, expected] : cases) {
        write("Shop/Shop.tsv", text);
        EXPECT_EQ(refusal(), expected) << text;
    }
}

TEST_F(PackTables, RewritesOnlyWhatChangedButChecksEverythingAgain) {
    write("Cards.tsv", "id\n1\n");
    write("Shop.tsv", "id\tcard>Cards\ticon@picture\n1\t1\ta.png\n");
    job.pictures = {"a.png"};
    ASSERT_EQ(refusal(), "");

    job.write("Shop.bin", "untouched");
    write("Cards.tsv", "id\n1\n2\n");
    ASSERT_EQ(refusal(), "");
    EXPECT_EQ(pack::readFile(job.assets / "Shop.bin"), "untouched");
    // Two rows, each of four length bytes and one digit.
    EXPECT_EQ(fs::file_size(job.assets / "Cards.bin"), 10u);

    // No table has changed here, so the message comes only if references are checked even when
    // there is nothing to pack.
    job.pictures.clear();
    EXPECT_EQ(refusal(), "Shop.tsv:2:3: icon a.png does not exist");
    write("Cards.tsv", "id\n2\n");
    EXPECT_EQ(refusal(), "Shop.tsv:2:2: card 1 does not exist");
}

TEST(TableSource, UnrollsLoopsAndWorksOutFormulas) {
    // 0.29 * 100 falls just under 29 in binary floating point and must still print as 29, while 7
    // / 2 prints as 3. Powers bind before a product or a sign: star 2 gives 2 * 9 - 1 = 17, and -2
    // ^ 2 is -4.
    const auto table = pack::parseTable("Levels.tsv",
                                        "id\tvalue\tspare*2\n"
                                        "let base = 0.29 * 100\n"
                                        "for star in 1..2, type in 5 7\n"
                                        "let id = star * 10 + type\n"
                                        "{id}\t{base}|{2 * 3 ^ star - 1}\n"
                                        "end\n"
                                        "9\t{min(7, 9) / 2}级 {-2 ^ 2} {max(1, floor(5 / 2)) * (8 - 2 - 1)}\tx\n");
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : table.rows) rows.push_back(row.cells);
    // The last loop variable turns fastest, hence 15, 17, 25, 27. Cells left out at the end of a
    // row come back empty.
    EXPECT_EQ(rows, (decltype(rows){{"15", "29|5", "", ""},
                                    {"17", "29|5", "", ""},
                                    {"25", "29|17", "", ""},
                                    {"27", "29|17", "", ""},
                                    {"9", "3级 -4 10", "x", ""}}));
}

}  // namespace
