// What every wire record is made of. Records are packed and little-endian; copy them out of a body, never cast.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "wire records are copied as they lie in memory");

/// Declares a record: `WIRE_RECORD card_num_info { uint32_t card_id; uint32_t count; };`
#define WIRE_RECORD struct __attribute__((packed))

/// Follows every record: `WIRE_SIZE(card_num_info, 8);`
#define WIRE_SIZE(record, bytes) static_assert(sizeof(record) == (bytes) && std::is_trivially_copyable_v<record>)

/// A fixed-width text field. A peer may fill it to the end, without a NUL.
template <size_t Width>
struct FixedText {
    char bytes[Width];

    std::string_view view() const { return {bytes, strnlen(bytes, Width)}; }
    std::string str() const { return std::string(view()); }

    /// Keeps what fits the whole width, for a field that needs no closing NUL.
    void fill(std::string_view text) {
        *this = {};
        text.copy(bytes, Width);
    }

    /// Keeps what fits before a closing NUL, cutting between UTF-8 characters.
    void assign(std::string_view text) {
        size_t length = std::min(text.size(), Width - 1);
        while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80) --length;
        std::memmove(bytes, text.data() ? text.data() : "", length);
        std::memset(bytes + length, 0, Width - length);
    }
};
