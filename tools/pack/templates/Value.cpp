/*
 * Converts between the text that values are kept as and the numbers, truths, lists and colours
 * they stand for. Expressions convert their operands, calculate and turn the result back into
 * text, so toNumber and toColour must accept what fromNumber and fromColour write. Text that does
 * not fit throws BadValue, except in asNumber, which returns nullopt.
 */
#include "Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace pack::templates {
namespace {

constexpr double kPrecision = 10000;
constexpr double kLongestRange = 10000;
constexpr const char* kBlanks = " \t\r\n";

Value trimmed(const Value& value) {
    const size_t first = value.find_first_not_of(kBlanks);
    return first == Value::npos ? "" : value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
}

Values range(double first, double last) {
    if (last - first > kLongestRange) throw BadValue("the range is too long");
    Values items;
    // Steps by 1 from `first`: 0.5..3 gives 0.5, 1.5 and 2.5. A range that runs backwards is
    // empty.
    for (double item = first; item <= last; ++item) items.push_back(fromNumber(item));
    return items;
}

}  // namespace

std::optional<double> asNumber(const Value& value) {
    double number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The whole text must be a number, so 12px and an empty text are none. from_chars also reads
    // inf and nan, hence the last test.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

double toNumber(const Value& value) {
    if (const auto number = asNumber(value)) return *number;
    throw BadValue("'" + value + "' is not a number");
}

Value fromNumber(double number) {
    if (!std::isfinite(number)) throw BadValue("the result is not a number");
    char text[32];
    // Keeps four decimals, so 1/3 is 0.3333. Adding 0.0 turns -0 into 0, since isTrue would take
    // the text "-0" for true.
    std::snprintf(text, sizeof text, "%.12g", std::round(number * kPrecision) / kPrecision + 0.0);
    return text;
}

bool isTrue(const Value& value) {
    return !value.empty() && value != "0" && value != "none";
}

Values toList(const Value& value) {
    if (const size_t dots = value.find(".."); dots != Value::npos) {
        const auto first = asNumber(value.substr(0, dots));
        const auto last = asNumber(value.substr(dots + 2));
        // If either side is no number, the text is read as a list: a..b is one item.
        if (first && last) return range(*first, *last);
    }
    Values items;
    std::istringstream in(value);
    // With bars, items may contain blanks or be empty: "a b||c" has three.
    if (value.find('|') != Value::npos)
        for (Value item; std::getline(in, item, '|');) items.push_back(trimmed(item));
    else
        for (Value item; in >> item;) items.push_back(item);
    return items;
}

Colour toColour(const Value& value) {
    if (!value.starts_with('#') || value.find_first_not_of("0123456789abcdefABCDEF", 1) != Value::npos ||
        (value.size() != 4 && value.size() != 7 && value.size() != 9))
        throw BadValue("'" + value + "' is not a colour (#rgb, #rrggbb or #rrggbbaa)");
    // #abc becomes aabbccff. Eight digits get a surplus ff, which no channel reads.
    const Value digits = value.size() == 4 ? Value{value[1], value[1], value[2], value[2], value[3], value[3], 'f', 'f'}
                                           : value.substr(1) + "ff";
    const auto channel = [&](size_t index) -> double { return std::stoi(digits.substr(2 * index, 2), nullptr, 16); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Value fromColour(const Colour& colour) {
    const auto byte = [](double channel) {
        // Mixing with a share above 1 can overshoot, so 300 is cut to 255 to fit two digits.
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0, 255.0)));
    };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(colour.red), byte(colour.green), byte(colour.blue),
                  byte(colour.alpha));
    return text;
}

}  // namespace pack::templates
