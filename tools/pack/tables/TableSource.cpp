/*
 * Reads the text of a table into a header of column rules and a list of finished rows. Comments
 * and empty lines are dropped first, then the header sets how many cells a row may have, and the
 * remaining lines are read as blocks. Loops read their body again for each value, with variables
 * passed down from block to block, and the formulas in a row are filled in at that moment. Any
 * fault is thrown as an Error with its line and column.
 */
#include "TableSource.h"

#include <regex>
#include <span>
#include <sstream>

#include "Formula.h"

namespace pack {
namespace {

struct Line {
    size_t number;
    std::string text;

    bool opensLoop() const { return text.starts_with("for "); }
    bool closesLoop() const { return text == "end"; }
};
using Lines = std::span<const Line>;

std::vector<Line> meaningfulLines(std::string_view text) {
    std::vector<Line> lines;
    size_t number = 0;
    for (std::string& line : splitAt(text, '\n')) {
        // Dropped lines are counted too, so that errors give the line number in the file.
        ++number;
        // Done before the test for emptiness, or a blank line with a Windows ending would pass as
        // a row.
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty() && !line.starts_with('#')) lines.push_back({number, std::move(line)});
    }
    return lines;
}

std::string withLineFeeds(std::string cell) {
    // A backslash and the letter n, two characters, not a line feed.
    constexpr std::string_view escape = "\\n";
    for (size_t at; (at = cell.find(escape)) != cell.npos;) cell.replace(at, escape.size(), "\n");
    return cell;
}

class TableParser {
public:
    TableParser(const fs::path& file, std::string_view text) {
        // Set before anything is parsed, because fail reads it.
        m_table.file = file;
        const std::vector<Line> lines = meaningfulLines(text);
        if (lines.empty()) throw Error(file, 1, 1, "the header line is missing");
        readHeader(lines.front());
        readBlock(Lines(lines).subspan(1), {});
    }

    // Moves the result out, so it can only be called on a parser that is being given up.
    TableSource table() && { return std::move(m_table); }

private:
    void readHeader(const Line& line) {
        // Matches a last column that repeats, ending in "..." or in * and a count. A bare * at the
        // end belongs to a table pattern and does not match.
        static const std::regex repeated(R"((.*)(?:\.\.\.|\*(\d{1,3})))");
        std::vector<std::string> cells = splitAt(line.text, '\t');
        m_fewestCells = m_mostCells = cells.size();
        if (std::smatch last; std::regex_match(cells.back(), last, repeated)) {
            m_padded = last[2].matched;
            // The repeated column may be missing altogether. Three header cells with the last
            // "Value*5" allow 2 to 2 + 5 = 7 cells, and "Value..." allows 2 or more.
            m_fewestCells = cells.size() - 1;
            m_mostCells = m_padded ? m_fewestCells + std::stoul(last[2]) : SIZE_MAX;
            // Must come last: the match points into this string, and changing it makes the other
            // parts invalid.
            cells.back() = last.str(1);
        }
        m_table.headerLine = line.number;
        // Key columns stand together at the front; the count stops at the first cell without a +.
        for (size_t& key = m_table.keyColumns; key < cells.size() && cells[key].starts_with('+'); ++key)
            cells[key].erase(0, 1);
        for (const std::string& cell : cells) {
            // Added before its rules are read, so that columns.size() is the column number
            // readRule needs for an error.
            Column& column = m_table.columns.emplace_back();
            for (const std::string& rule : splitAt(cell, '|')) column.push_back(readRule(rule, line));
        }
    }

    ValueRule readRule(const std::string& text, const Line& line) const {
        // "icon>Item*,Equip@picture" gives the name icon, the patterns Item* and Equip, and a
        // picture.
        static const std::regex notation(R"((\w+)(?:>([\w*,]+))?(@picture)?)");
        std::smatch parts;
        if (!std::regex_match(text, parts, notation))
            fail(line, m_table.columns.size(), "\"" + text + "\" is not NAME, NAME>TABLE or NAME@picture");
        ValueRule rule;
        rule.name = parts[1];
        if (parts[2].matched) rule.tables = splitAt(parts.str(2), ',');
        rule.isPicture = parts[3].matched;
        return rule;
    }

    // Takes its own copy of the variables: a "let" holds for the following lines of its block and
    // the loops inside, and is forgotten when the block ends.
    void readBlock(Lines lines, Variables variables) {
        for (size_t at = 0; at < lines.size(); ++at) {
            const Line& line = lines[at];
            if (line.opensLoop()) {
                const Lines body = loopBody(lines.subspan(at));
                const auto ranges = splitAt(line.text.substr(line.text.find(' ')), ',');
                repeat(line, ranges, body, variables);
                // Together with the loop's own step this passes "for", body and "end". With a body
                // of 2 lines and "for" at 4, at becomes 7, the "end", and then 8.
                at += body.size() + 1;
            } else if (line.closesLoop()) {
                // The "end" of a proper loop is skipped above, so one met here has no partner.
                fail(line, 1, "\"end\" without \"for\"");
            } else if (line.text.starts_with("let ")) {
                define(line, variables);
            } else {
                readRow(line, variables);
            }
        }
    }

    /// The lines between the "for" that these begin with and its "end".
    Lines loopBody(Lines lines) const {
        int depth = 0;
        for (size_t at = 0; at < lines.size(); ++at) {
            // Nested loops raise the depth, so only the "end" that belongs to the first line
            // brings it back to 0.
            depth += lines[at].opensLoop() - lines[at].closesLoop();
            if (depth == 0) return lines.subspan(1, at - 1);
        }
        fail(lines.front(), 1, "\"for\" without \"end\"");
    }

    /// Reads the body once for each combination of the ranges, each of which is like "type in 1 2 11..16".
    void repeat(const Line& line, std::span<const std::string> ranges, Lines body, Variables variables) {
        // All loop variables are set once no range is left. The first range changes slowest: "x in
        // 1 2, y in 3..4" gives (1,3), (1,4), (2,3), (2,4).
        if (ranges.empty()) return readBlock(body, variables);
        // At most nine digits, so that stoi cannot overflow an int.
        static const std::regex notation(R"( *(\w+) in((?: +\d{1,9}(?:\.\.\d{1,9})?)+) *)");
        std::smatch parts;
        if (!std::regex_match(ranges.front(), parts, notation)) fail(line, 1, "write a loop as \"for x in 1 3..5\"");
        std::istringstream spans(parts[2]);
        for (std::string span; spans >> span;) {
            // "3..5" splits into "3", an empty piece and "5", and a single number is both first
            // and last piece. A falling range such as 5..3 yields nothing.
            const auto bounds = splitAt(span, '.');
            for (int value = std::stoi(bounds.front()); value <= std::stoi(bounds.back()); ++value) {
                variables[parts[1]] = value;
                repeat(line, ranges.subspan(1), body, variables);
            }
        }
    }

    void define(const Line& line, Variables& variables) const {
        std::istringstream words(line.text);
        std::string let, name, equals, formula;
        // The name and the = must have blanks around them; the rest of the line is the formula.
        if (!std::getline(words >> let >> name >> equals, formula) || equals != "=")
            fail(line, 1, "write a definition as \"let x = 2 * y\"");
        // Worked out before the name is set, so "let x = x + 1" can build on the old value. The
        // result keeps its fraction, unlike in a cell.
        const double value = located(line, 1, [&] { return evaluate(formula, variables); });
        variables[name] = value;
    }

    void readRow(const Line& line, const Variables& variables) {
        std::vector<std::string> cells = splitAt(line.text, '\t');
        // The nearest allowed count; if it differs, the error points at the first cell missing or
        // too many. With 4 cells wanted, 3 cells give column 4 and 5 cells give column 5.
        if (const size_t fitting = std::clamp(cells.size(), m_fewestCells, m_mostCells); fitting != cells.size())
            fail(line, std::min(fitting, cells.size()) + 1,
                 std::to_string(cells.size()) + " columns, but the header asks for " + std::to_string(fitting));
        for (size_t at = 0; at < cells.size(); ++at)
            cells[at] = withLineFeeds(located(line, at + 1, [&] { return fillIn(cells[at], variables); }));
        // Only a header with a repeat count has a fixed width to fill up with empty cells.
        if (m_padded) cells.resize(m_mostCells);
        // Rows made by a loop all carry the number of the line they were written on.
        m_table.rows.push_back({line.number, std::move(cells)});
    }

    /// Works a formula out, and gives its place to whatever it has to complain of.
    template <class Work>
    std::invoke_result_t<Work> located(const Line& line, size_t column, Work work) const {
        // evaluate and fillIn know nothing of files, so their complaints get line and column here.
        try {
            return work();
        } catch (const std::invalid_argument& fault) {
            fail(line, column, fault.what());
        }
    }

    [[noreturn]] void fail(const Line& line, size_t column, const std::string& message) const {
        throw Error(m_table.file, line.number, column, message);
    }

    TableSource m_table;
    // These limits come from readHeader, which must run before any row is read.
    size_t m_fewestCells = 0;
    size_t m_mostCells = 0;
    bool m_padded = false;
};

}  // namespace

TableSource parseTable(const fs::path& file, std::string_view text) {
    return TableParser(file, text).table();
}

// Keeps empty pieces: "a||b" gives three. Even empty text gives one, so callers may use front and
// back without a test.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace pack
