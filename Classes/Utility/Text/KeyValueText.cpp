/*
 * Cuts a reply at its separators and pairs up the fields as keys and values.
 */
#include "KeyValueText.h"

namespace Utility {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        fields.emplace_back(text.substr(0, end));
    // The rest after the last separator is a field even when empty: "a||" gives "a", "" and "".
    fields.emplace_back(text);
    return fields;
}

std::map<std::string, std::string> ParseKeyValues(std::string_view text) {
    const std::vector<std::string> fields = SplitFields(text, '|');
    std::map<std::string, std::string> values;
    // "a|1|b" maps a to "1" and b to "".
    for (size_t key = 0; key < fields.size(); key += 2)
        values[fields[key]] = key + 1 < fields.size() ? fields[key + 1] : "";
    return values;
}

}  // namespace Utility
