// printf for formats that are only known at run time (numbered texts, table cells): each conversion is checked
// against its argument, so a wrong format cannot read memory.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Utility {

struct FormatArgument {
    template <class Integer>
        requires std::integral<Integer> || std::is_enum_v<Integer>
    FormatArgument(Integer number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int64_t, double, std::string_view> value;
};

struct Formatted {
    std::string text;
    bool matched = true;
};
Formatted FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);
void LogFormatMismatch(std::string_view format);

/// Integers fill %d %i %u %x %X, any number fills %f %g, texts fill %s; flags, width and precision work as usual and
/// spare arguments are ignored. A conversion without a fitting argument stays as it is written, and logs an error.
/// Arguments go by value, since a reference to a field of a packed record would be misaligned.
template <class... Arguments>
std::string Format(std::string_view format, Arguments... arguments) {
    Formatted result = FormatList(format, {arguments...});
    if (!result.matched) LogFormatMismatch(format);
    return std::move(result.text);
}

/// The same, but a mismatch gives nothing and logs nothing. For addresses, which are of no use half filled.
template <class... Arguments>
std::optional<std::string> TryFormat(std::string_view format, Arguments... arguments) {
    Formatted result = FormatList(format, {arguments...});
    return result.matched ? std::optional(std::move(result.text)) : std::nullopt;
}

}  // namespace Utility
