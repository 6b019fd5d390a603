#include "FairText.h"

#include <array>
#include <cstdint>

#include "QXDirtyWordTable.h"
#include "Refusal.h"

namespace server {
namespace {

constexpr char kMask = '*';
constexpr uint32_t kLastCodePoint = 0x10FFFF;
constexpr uint32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
/// The smallest code point that needs so many bytes; fewer would do for a smaller one.
constexpr std::array<uint32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

/// How many bytes the character that begins with this byte has; 0 if no character begins with it.
size_t lengthFrom(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

bool isWholeUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lengthFrom(lead);
        if (length == 0 || length > text.size() - at) return false;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = at + 1; next < at + length; ++next) {
            const auto byte = static_cast<unsigned char>(text[next]);
            if ((byte & 0xC0) != 0x80) return false;
            code = code << 6 | (byte & 0x3F);
        }
        if (code < kSmallestOfLength[length] || code > kLastCodePoint ||
            (code >= kFirstSurrogate && code <= kLastSurrogate))
            return false;
        at += length;
    }
    return true;
}

void requireFairText(std::string_view text, size_t longestBytes, int code) {
    std::string checked(text);  // the filter masks what it finds
    require(text.size() <= longestBytes && isWholeUtf8(text) &&
                QXDirtyWordTable::getInstance()->CheckWorld(checked, kMask) == 0,
            code);
}

std::string masked(std::string_view text) {
    std::string masked(text);
    QXDirtyWordTable::getInstance()->CheckWorld(masked, kMask);
    return masked;
}

}  // namespace server
