/*
 * Cuts cells into pieces and converts them to numbers, text or times. Numbers take a quick path
 * for bare digits and fall back to a stream for signs, fractions, blanks and overflow.
 */
#include "StringUtility.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>

namespace StringUtility {

void strip(std::string& text) {
    std::erase(text, ' ');
}

int findChar(std::string_view text, char c, int pos) {
    const size_t found = text.find(c, pos);
    return found == text.npos ? -1 : static_cast<int>(found);
}

void splitEx(std::string_view text, const char* separator, std::vector<std::string>& out) {
    // There is one piece more than there are separators, empty ones included: "a||b" gives "a", ""
    // and "b".
    if (out.empty()) out.reserve(std::ranges::count(text, *separator) + 1);
    int start = 0;
    for (int end; (end = findChar(text, *separator, start)) >= 0; start = end + 1)
        out.emplace_back(text.substr(start, end - start));
    out.emplace_back(text.substr(start));
}

template <class T>
void str2any(std::string_view cell, T& out) {
    std::conditional_t<sizeof(T) == 1, int, T> value = 0;  // a stream would read a byte as a letter
    // Nearly every cell is plain digits, and a stream costs many times as much as reading those.
    const bool isPlain = std::ranges::all_of(cell, [](char c) { return c >= '0' && c <= '9'; });
    // "1200" is read directly; "1 200" fails the digit test, loses its blank and goes through the
    // stream to the same 1200. An empty cell skips both and stays 0.
    if (!cell.empty() && !(isPlain && std::from_chars(cell.begin(), cell.end(), value).ec == std::errc())) {
        std::string digits(cell);
        strip(digits);
        std::istringstream(digits) >> value;
    }
    out = static_cast<T>(value);
}

template void str2any(std::string_view, int&);
template void str2any(std::string_view, float&);
template void str2any(std::string_view, uint8_t&);
template void str2any(std::string_view, uint16_t&);
template void str2any(std::string_view, uint32_t&);

void joinAny2Str(std::string& out, const char* separator, const unsigned* values, int count) {
    for (int i = 0; i < count; ++i) out.append(i == 0 ? "" : separator).append(std::to_string(values[i]));
}

std::time_t parseLocalTime(std::string_view text) {
    // strptime needs a terminating zero, which a string_view doesn't promise.
    const std::string terminated(text);
    std::tm time{};
    const char* timeOfDay = strptime(terminated.c_str(), "%Y/%m/%d", &time);
    if (!timeOfDay) return 0;
    strptime(timeOfDay, "/%H/%M/%S", &time);
    // Lets mktime work out daylight saving for that date; the 0 left by the initialiser would mean
    // standard time all year.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

}  // namespace StringUtility
