// Fills static tables with a test's own rows.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "UTF8Converter.h"

namespace test {

inline std::string toGbk(std::string_view utf8) {
    std::string gbk(utf8.size() + 1, '\0');
    CodeConverter("UTF-8", "GBK").convert(utf8.data(), utf8.size(), gbk.data(), gbk.size());
    return gbk.c_str();
}

/// One line of a table.
template <class First, class... Rest>
std::string row(const First& first, const Rest&... rest) {
    std::ostringstream line;
    line << first;
    ((line << '\t' << rest), ...);
    return line.str();
}

/// Replaces the table's rows by these lines of TAB-separated UTF-8. A rejected line fails the test.
template <class TableClass>
TableClass& fill(const std::vector<std::string>& lines) {
    TableClass& table = *TableClass::getInstance();
    table.ClearData();
    for (const std::string& line : lines) EXPECT_TRUE(table.addRow(toGbk(line))) << "rejected: " << line;
    return table;
}

}  // namespace test
