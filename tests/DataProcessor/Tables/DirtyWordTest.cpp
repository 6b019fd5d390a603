/*
 * Fills the word filter with six words and checks which bytes of a text it masks, and that it
 * reports a change exactly when there is one.
 */
#include <gtest/gtest.h>

#include "QXDirtyWordTable.h"
#include "TableRows.h"

namespace {

TEST(DirtyWords, AreMaskedByteForByte) {
    const std::string longest(64, 'x');
    const std::string tooLong(65, 'y');
    auto& filter =
        test::fill<QXDirtyWordTable>({"1\tab", "2\tabcd", "3\tz", "4\t笨蛋", "5\t" + longest, "6\t" + tooLong});
    // The longest word wins, so "abcde" loses four letters, not two. Words of one byte or of 65
    // are ignored. A Chinese character takes three stars, one for each UTF-8 byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"z", "z"},
        {"ab", "**"},
        {"abcde", "****e"},
        {"cabc", "c**c"},
        {"大笨蛋ab", "大********"},
        {"笨鸟", "笨鸟"},
        {"去钓鱼岛", "去*********"},
        {longest, std::string(64, '*')},
        {tooLong, tooLong},
    };
    for (const auto& [typed, shown] : cases) {
        std::string text = typed;
        EXPECT_EQ(filter.CheckWorld(text, '*'), typed != shown) << typed;
        EXPECT_EQ(text, shown);
    }
}

}  // namespace
