// The "key|value|key|value" replies of the web servers.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Utility {

/// Empty fields are kept; an empty text has no fields.
std::vector<std::string> SplitFields(std::string_view text, char separator);

/// A last key without a value maps to "", and a later pair replaces an earlier one.
std::map<std::string, std::string> ParseKeyValues(std::string_view text);

}  // namespace Utility
