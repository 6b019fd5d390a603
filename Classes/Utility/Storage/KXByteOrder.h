// The byte order in which the streams store values.
#pragma once

#include <bit>
#include <cstdint>

namespace KXFoundation {

// Swaps the bytes of two-, four- and eight-byte numbers whenever the working order differs from
// the platform's. Streams call `Convert` on the one object from `GetGlobalByteOrder`, so reading
// and writing share a single setting, and bytes must be read under the order in which they were
// written.
enum class EEndianType { Little = 0, Big = 1 };

class ByteOrder {
public:
    EEndianType GetWorkingEndianType() const { return m_working; }
    void SetWorkingEndianType(EEndianType type) { m_working = type; }

    static constexpr EEndianType GetPlatformEndianType() {
        return std::endian::native == std::endian::little ? EEndianType::Little : EEndianType::Big;
    }
    bool IsNeedConver() const { return m_working != GetPlatformEndianType(); }

    static uint16_t ByteSwapUnsignedShort(uint16_t value) { return __builtin_bswap16(value); }
    static uint32_t ByteSwapUnsignedLong(uint32_t value) { return __builtin_bswap32(value); }
    static uint64_t ByteSwapUnsignedInt64(uint64_t value) { return __builtin_bswap64(value); }

    /// Turns a number from the platform's order into the working order, or back.
    template <class Number>
    Number Convert(Number value) const {
        // Swapping twice restores a value, so the same call serves both directions: 0x01020304
        // becomes 0x04030201 and back.
        if (!IsNeedConver()) return value;
        // `bit_cast` swaps the stored bits of a floating-point number too, where a numeric cast
        // would round it first.
        if constexpr (sizeof value == 2)
            return std::bit_cast<Number>(ByteSwapUnsignedShort(std::bit_cast<uint16_t>(value)));
        if constexpr (sizeof value == 4)
            return std::bit_cast<Number>(ByteSwapUnsignedLong(std::bit_cast<uint32_t>(value)));
        if constexpr (sizeof value == 8)
            return std::bit_cast<Number>(ByteSwapUnsignedInt64(std::bit_cast<uint64_t>(value)));
        return value;
    }

private:
    EEndianType m_working = EEndianType::Little;
};

inline ByteOrder& GetGlobalByteOrder() {
    static ByteOrder order;
    return order;
}

}  // namespace KXFoundation
