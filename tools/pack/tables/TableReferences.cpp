/*
 * Checks parsed tables against each other and against the job's pictures. For each table the keys
 * are compared first, then the tables its header refers to are looked up, and then each cell is
 * tested against the rules of its column. The sets of known ids are collected while the header is
 * checked and shared by all tables that use the same pattern. The first fault throws an Error and
 * ends the check.
 */
#include "TableReferences.h"

#include <map>
#include <optional>
#include <set>

namespace pack {
namespace {

using Keys = std::set<std::string>;

// "Item*" fits each table whose name begins with Item, and "*" alone fits all; without the star
// the names must be equal.
bool names(std::string_view pattern, std::string_view table) {
    return pattern.ends_with('*') ? table.starts_with(pattern.substr(0, pattern.size() - 1)) : table == pattern;
}

/// The game would keep the first row with a key and drop the others without a word.
void checkKeysDiffer(const TableSource& table) {
    std::map<std::vector<std::string>, size_t> lineOfKey;
    for (const TableRow& row : table.rows) {
        // A row may have fewer cells than the key has columns; the limit keeps the end inside the
        // row.
        const auto keyEnd = row.cells.begin() + std::min(table.keyColumns, row.cells.size());
        // On a repeated key the first entry stays, so the message can point to the earlier line.
        const auto [earlier, isNew] = lineOfKey.try_emplace({row.cells.begin(), keyEnd}, row.line);
        if (!isNew)
            throw Error(table.file, row.line, 1, "line " + std::to_string(earlier->second) + " has the same key");
    }
}

// Holds references to the tables and the job, which must outlive it.
class ReferenceChecker {
public:
    ReferenceChecker(const std::vector<TableSource>& tables, const Job& job) : m_tables(tables), m_job(job) {}

    void check(const TableSource& table) {
        // The header comes first because this fills m_keys; exists looks patterns up with at,
        // which would throw for one not collected.
        for (size_t at = 0; at < table.columns.size(); ++at)
            for (const ValueRule& rule : table.columns[at])
                for (const std::string& pattern : rule.tables)
                    if (!collectKeys(pattern))
                        throw Error(table.file, table.headerLine, at + 1, "table " + pattern + " does not exist");

        for (const TableRow& row : table.rows)
            for (size_t at = 0; at < row.cells.size(); ++at)
                if (const auto fault = faultOf(row.cells[at], table.columnOf(at)))
                    throw Error(table.file, row.line, at + 1, *fault);
    }

private:
    /// False if the pattern names no table.
    bool collectKeys(const std::string& pattern) {
        if (m_keys.contains(pattern)) return true;
        for (const TableSource& table : m_tables) {
            if (!names(pattern, table.name())) continue;
            // Created before any row is read, so a table without rows still counts as existing.
            // Tables that fit the same pattern share one set.
            Keys& keys = m_keys[pattern];
            // References are matched with the first cell alone, even where the key spans several
            // columns.
            for (const TableRow& row : table.rows) keys.insert(row.cells.front());
        }
        return m_keys.contains(pattern);
    }

    std::optional<std::string> faultOf(const std::string& cell, const Column& column) const {
        const std::vector<std::string> values = splitAt(cell, '|');
        // A single rule covers any number of values, while several rules need one value each. With
        // two rules "3|5" tests 3 by the first and 5 by the second, and "3|5|7" is a fault, as is
        // an empty cell, which splits into one empty value.
        const bool byPosition = column.size() > 1;
        if (byPosition && values.size() != column.size())
            return "\"" + cell + "\" should be " + std::to_string(column.size()) + " values with | between them";
        for (size_t at = 0; at < values.size(); ++at) {
            const ValueRule& rule = column[byPosition ? at : 0];
            if (!exists(values[at], rule)) return rule.name + " " + values[at] + " does not exist";
        }
        return std::nullopt;
    }

    bool exists(const std::string& value, const ValueRule& rule) const {
        // An empty value or 0 means no reference.
        if (value.empty() || value == "0") return true;
        const bool isNumber = value.find_first_not_of("0123456789") == value.npos;
        // Where a rule allows both a picture and tables, digits are read as an id and anything
        // else as a picture. Without tables even digits name a picture.
        if (rule.isPicture && (rule.tables.empty() || !isNumber)) return m_job.hasPicture(value);
        // A rule with neither tables nor picture accepts any value; otherwise one table with the
        // id is enough.
        return rule.tables.empty() ||
               std::ranges::any_of(rule.tables, [&](const auto& table) { return m_keys.at(table).contains(value); });
    }

    const std::vector<TableSource>& m_tables;
    const Job& m_job;
    // By pattern as written in the headers, not by table name.
    std::map<std::string, Keys> m_keys;
};

}  // namespace

void checkReferences(const std::vector<TableSource>& tables, const Job& job) {
    // Shared by all tables, so that ids are collected once for each pattern.
    ReferenceChecker checker(tables, job);
    for (const TableSource& table : tables) {
        checkKeysDiffer(table);
        checker.check(table);
    }
}

}  // namespace pack
