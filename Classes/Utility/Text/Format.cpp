/*
 * Fills printf-style formats whose text is known only at run time. `FormatList` finds each percent
 * sign, `ParseConversion` splits off the conversion, and the `Convert` overload for the argument's
 * type either prints it or returns nothing. Only a rebuilt format whose kind fits the value
 * reaches `snprintf`.
 */
#include "Format.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"

namespace Utility {
namespace {

constexpr size_t kLongestNumber = 3;  // digits of a width or a precision

/// One "%-08.2lf".
struct Conversion {
    std::string_view written;
    std::string options;  // "%-08.2"
    char kind = '\0';     // 'f'
};

Conversion ParseConversion(std::string_view text) {
    size_t end = 1;
    // Moves `end` past at most `most` characters of the given set. If the rest of the text
    // consists of them, the search gives `npos`, which is cut to the text's size.
    const auto skip = [&](std::string_view characters, size_t most = std::string_view::npos) {
        end += std::min(std::min(text.find_first_not_of(characters, end), text.size()) - end, most);
    };
    constexpr std::string_view kDigits = "0123456789";
    skip("-+ #0");
    skip(kDigits, kLongestNumber);
    skip(".", 1);
    skip(kDigits, kLongestNumber);
    const std::string options(text.substr(0, end));
    skip("hlz");  // the argument knows its own size
    // A percent sign at the very end, as in "50%", gets the kind '\0', which fits no argument, so
    // it stays as written.
    return {text.substr(0, end + 1), options, end < text.size() ? text[end] : '\0'};
}

template <class Value>
std::string Print(const std::string& format, Value value) {
    // The first call only measures, with an error counted as 0. The second may write one byte more
    // than the size, since its closing zero falls on the string's own terminator.
    std::string text(std::max(std::snprintf(nullptr, 0, format.c_str(), value), 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
    return text;
}

bool IsOneOf(char kind, std::string_view kinds) {
    return kinds.find(kind) != std::string_view::npos;
}

std::optional<std::string> Convert(const Conversion& conversion, double number) {
    if (!IsOneOf(conversion.kind, "fg")) return std::nullopt;
    return Print(conversion.options + conversion.kind, number);
}

std::optional<std::string> Convert(const Conversion& conversion, int64_t number) {
    if (IsOneOf(conversion.kind, "di")) return Print(conversion.options + "lld", static_cast<long long>(number));
    // Other kinds go to the overload for `double`, so 3 fills "%.1f" as "3.0", while "%s" finds no
    // match there either.
    if (!IsOneOf(conversion.kind, "uxX")) return Convert(conversion, static_cast<double>(number));
    // A negative number that fits 32 bits prints as a 32-bit value: -1 under "%x" gives
    // "ffffffff", not sixteen digits.
    const bool isNegativeInt = number < 0 && number >= INT32_MIN;
    const unsigned long long bits = isNegativeInt ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
    return Print(conversion.options + "ll" + conversion.kind, bits);
}

std::optional<std::string> Convert(const Conversion& conversion, std::string_view text) {
    if (conversion.kind != 's') return std::nullopt;
    // The copy supplies the closing zero that a `string_view` need not have.
    return Print(conversion.options + 's', std::string(text).c_str());
}

}  // namespace

Formatted FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    Formatted result;
    const FormatArgument* next = arguments.begin();
    for (size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        result.text += format.substr(0, percent);
        const Conversion conversion = ParseConversion(format.substr(percent));
        format.remove_prefix(percent + conversion.written.size());

        std::optional<std::string> filled;
        // "%%" uses up no argument. Any other conversion takes one even if it does not fit, which
        // keeps the later conversions paired with their own arguments.
        if (conversion.written == "%%")
            filled = "%";
        else if (next != arguments.end())
            filled = std::visit([&](auto value) { return Convert(conversion, value); }, (next++)->value);
        result.text += filled.value_or(std::string(conversion.written));
        result.matched &= filled.has_value();
    }
    result.text += format;
    return result;
}

void LogFormatMismatch(std::string_view format) {
    engine::logError("the format \"%s\" does not fit its arguments", std::string(format).c_str());
}

}  // namespace Utility
