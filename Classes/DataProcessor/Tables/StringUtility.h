// Splits table cells and turns them into numbers.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace StringUtility {

/// Removes every blank, not only those at the ends.
void strip(std::string& text);

/// The index of the first `c` at or after `pos`, or -1.
int findChar(std::string_view text, char c, int pos);

/// Appends the pieces between the occurrences of the first character of `separator`. There is always at least one.
void splitEx(std::string_view text, const char* separator, std::vector<std::string>& out);

/// Reads the number in front, ignoring blanks; 0 if there is none. A negative one wraps in an unsigned type.
/// For int, float and the unsigned types of 8, 16 and 32 bits.
template <class T>
void str2any(std::string_view cell, T& out);

template <class T>
void splitEx2Any(std::string_view text, const char* separator, std::vector<T>& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        splitEx(text, separator, out);
    } else {
        std::vector<std::string> pieces;
        splitEx(text, separator, pieces);
        for (const std::string& piece : pieces) str2any(piece, out.emplace_back());
    }
}

void joinAny2Str(std::string& out, const char* separator, const unsigned* values, int count);

/// "year/month/day", with or without "/hour/minute/second", as local time. 0 if it is no date.
std::time_t parseLocalTime(std::string_view text);

}  // namespace StringUtility
