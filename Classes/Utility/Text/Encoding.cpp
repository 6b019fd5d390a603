#include "Encoding.h"

#include <openssl/evp.h>

#include <algorithm>

#include "Format.h"

namespace Utility {
namespace {

// Base64 writes each group of three bytes as four characters.
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;
constexpr size_t kMostPadding = 2;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += Format("%02x", digest[i]);
    return hex;
}

std::string Base64Encode(std::string_view bytes) {
    std::string text((bytes.size() / kGroupBytes + 1) * kGroupCharacters + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > kMostPadding || (padding > 0 && !text.ends_with('='))) return std::nullopt;

    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    if (length < static_cast<int>(padding)) return std::nullopt;
    bytes.resize(length - padding);  // the padding was decoded as zero bytes
    return bytes;
}

}  // namespace Utility
