// Reads the cells of one table line into a record's fields, left to right:
//
//     return row.readAll(id, cell::skip, name, cell::Raw{picture}, prices);
//
// A field's type says how it is read. A number takes a cell and a string a cell of GBK text; a vector takes a cell
// of "a|b|c", a range a cell of "low|high", an array one column an element, and a struct with a `load` of its own as
// many as that reads. The marks in `cell` cover the rest.
#pragma once

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "DataBase.h"
#include "StringUtility.h"

struct card_num_info;

namespace cell {

/// Columns that nothing reads: notes for the data's editors, and spares.
struct Skip {
    size_t columns;
};
inline constexpr Skip skip{1};

/// Not converted from GBK: file and frame names, addresses.
template <class T>
struct Raw {
    T& field;
};
template <class T>
Raw(T&) -> Raw<T>;

/// Text that loses the quotes which a spreadsheet put round it.
struct Quoted {
    std::string& field;
};
/// The same, but a bare pair of quotes stays.
struct LongQuoted {
    std::string& field;
};

/// A date, with or without a time of day, in local time.
struct Date {
    std::time_t& field;
};

/// A list of at most as many numbers as the array has; the others are 0.
template <class T, size_t Size>
struct UpTo {
    std::array<T, Size>& field;
};
template <class T, size_t Size>
UpTo(std::array<T, Size>&) -> UpTo<T, Size>;

/// A list of exactly as many numbers as the array has.
template <class T, size_t Size>
struct Exactly {
    std::array<T, Size>& field;
};
template <class T, size_t Size>
Exactly(std::array<T, Size>&) -> Exactly<T, Size>;

/// A range whose cell may go on after its two numbers.
template <class T>
struct FirstTwo {
    RangeOf<T>& field;
};
template <class T>
FirstTwo(RangeOf<T>&) -> FirstTwo<T>;

/// Two columns, a list of cards and a list of their counts, which must be equally long.
struct CardsAndCounts {
    std::vector<card_num_info>& field;
};

}  // namespace cell

class TableRow {
public:
    explicit TableRow(std::string_view line) { StringUtility::splitEx(line, "\t", m_cells); }

    /// Reads the next columns. False if there are too few or a cell has the wrong shape.
    template <class... Fields>
    bool read(Fields&&... fields) {
        return (take(fields) && ...);
    }

    /// The same, and no column may be left over.
    template <class... Fields>
    bool readAll(Fields&&... fields) {
        return read(fields...) && atEnd();
    }

    /// Reads elements until no column is left.
    template <class T>
    bool readRest(std::vector<T>& elements) {
        while (!atEnd())
            if (!take(elements.emplace_back())) return false;
        return true;
    }

    /// A number from any column, without moving on; 0 beyond the last.
    template <class T>
    T peek(size_t column) const {
        T value = 0;
        if (column < size()) StringUtility::str2any(m_cells[column], value);
        return value;
    }

    size_t size() const { return m_cells.size(); }
    bool atEnd() const { return m_next == size(); }
    void seek(size_t column) { m_next = std::min(column, size()); }

private:
    const std::string* next() { return atEnd() ? nullptr : &m_cells[m_next++]; }

    bool take(cell::Skip unread);
    bool take(std::string& text);
    bool take(std::vector<std::string>& texts);
    bool take(cell::Raw<std::string> text);
    bool take(cell::Raw<std::vector<std::string>> texts);
    bool take(cell::Quoted text);
    bool take(cell::LongQuoted text);
    bool take(cell::Date date);
    bool take(cell::CardsAndCounts cards);
    bool take(card_num_info& cards);

    template <class T>
        requires std::is_arithmetic_v<T>
    bool take(T& number) {
        const std::string* text = next();
        if (text) StringUtility::str2any(*text, number);
        return text;
    }

    template <class T>
        requires std::is_enum_v<T>
    bool take(T& choice) {
        std::underlying_type_t<T> number = 0;
        const bool found = take(number);
        choice = static_cast<T>(number);
        return found;
    }

    template <class T>
        requires requires(T block, TableRow row) { block.load(row); }
    bool take(T& block) {
        return block.load(*this);
    }

    template <class T>
    bool take(std::vector<T>& numbers) {
        const std::string* text = next();
        if (text) StringUtility::splitEx2Any(*text, "|", numbers);
        return text;
    }

    template <class T, size_t Size>
    bool take(std::array<T, Size>& columns) {
        return std::ranges::all_of(columns, [this](T& element) { return take(element); });
    }

    template <class T, size_t Size>
    bool take(cell::UpTo<T, Size> list) {
        return takeList(list.field, 1, Size);
    }

    template <class T, size_t Size>
    bool take(cell::Exactly<T, Size> list) {
        return takeList(list.field, Size, Size);
    }

    template <class T>
    bool take(RangeOf<T>& range) {
        return takeRange(range, 2);
    }

    template <class T>
    bool take(cell::FirstTwo<T> range) {
        return takeRange(range.field, SIZE_MAX);
    }

    /// A cell of the wrong shape leaves the field as it was.
    template <class T, size_t Size>
    bool takeList(std::array<T, Size>& field, size_t fewest, size_t most) {
        std::vector<T> numbers;
        if (!take(numbers) || numbers.size() < fewest || numbers.size() > most) return false;
        std::copy_n(numbers.begin(), std::min(numbers.size(), Size), field.begin());
        return true;
    }

    template <class T>
    bool takeRange(RangeOf<T>& range, size_t most) {
        std::array<T, 2> bounds{range.low, range.high};
        const bool fits = takeList(bounds, 2, most);
        range = {bounds[0], bounds[1]};
        return fits;
    }

    std::vector<std::string> m_cells;
    size_t m_next = 0;
};
