// Digests and text encodings for what goes to web servers and to the payment kit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utility {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Utility
