/*
 * Turns bytes into digests, random hexadecimal strings and Base64 through OpenSSL. The digest
 * functions and `RandomHex` all print their raw bytes with `HexOf`. The Base64 pair sizes its
 * strings generously, lets OpenSSL write into them and then cuts them to the true length.
 */
#include "Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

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

std::string HexOf(const unsigned char* bytes, size_t count) {
    std::string hex;
    // The width of two keeps a leading zero, so byte 10 gives "0a" and each byte takes exactly two
    // digits.
    for (size_t i = 0; i < count; ++i) hex += Format("%02x", bytes[i]);
    return hex;
}

std::string DigestHex(std::string_view bytes, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr);
    return HexOf(digest, length);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256());
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), digest, &length);
    return HexOf(digest, length);
}

std::string RandomHex(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Room(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random bytes");
    return HexOf(Room(bytes), count);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The lengths must be compared first, because `CRYPTO_memcmp` reads the same number of bytes
    // from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Base64Encode(std::string_view bytes) {
    // The last extra byte is for the zero that `EVP_EncodeBlock` puts after its text. Three bytes
    // reserve 9 characters, and the resize keeps 4.
    std::string text((bytes.size() / kGroupBytes + 1) * kGroupCharacters + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Counts from the first '=' to the end: "QQ==" gives 2, and a text without '=' gives 0.
    // Something like "QQ=Q" also counts 2 but is refused for not ending in '='.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > kMostPadding || (padding > 0 && !text.ends_with('='))) return std::nullopt;

    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    // OpenSSL returns -1 for bad input, which the signed comparison catches even without padding.
    // "QQ==" decodes to 3 bytes, and less its padding of 2 leaves "A".
    if (length < static_cast<int>(padding)) return std::nullopt;
    bytes.resize(length - padding);  // the padding was decoded as zero bytes
    return bytes;
}

}  // namespace Utility
