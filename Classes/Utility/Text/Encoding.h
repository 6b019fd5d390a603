// Digests and text encodings for what goes to web servers and to the payment kit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utility {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// 64 lower-case hexadecimal digits, plain or keyed.
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);
/// That many bytes from the system's secure source, in lower-case hexadecimal. Throws if it has none to give.
std::string RandomHex(size_t bytes);
/// In a time that tells nothing of where two secrets differ.
bool SameSecret(std::string_view a, std::string_view b);

/// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Utility
