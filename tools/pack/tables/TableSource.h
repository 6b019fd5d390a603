// A table as it is written in content/tables (the README there describes the notation), with its loops unrolled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Pack.h"

namespace pack {

/// What the header says about a column's values. Where it names both, numbers are ids and the rest are pictures.
struct ValueRule {
    std::string name;
    std::vector<std::string> tables;  ///< The value is a key of one of these. "QXCardTable*" names several.
    bool isPicture = false;
};

/// One rule for every value of a cell, or one for each position: "card>QXCardTable*|count".
using Column = std::vector<ValueRule>;

struct TableRow {
    size_t line;
    std::vector<std::string> cells;
};

struct TableSource {
    fs::path file;
    size_t headerLine = 0;
    std::vector<Column> columns;
    size_t keyColumns = 1;  ///< The first, and those after it that are marked "+".
    std::vector<TableRow> rows;

    std::string name() const { return file.stem().string(); }

    /// The last column may stand for several.
    const Column& columnOf(size_t cell) const { return columns[std::min(cell, columns.size() - 1)]; }
};

/// Throws Error for a row of the wrong width and for a faulty header, loop or formula.
TableSource parseTable(const fs::path& file, std::string_view text);

/// Every piece, the empty ones too.
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace pack
