// Builds a save file in memory.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "KXByteOrder.h"

namespace KXFoundation {

class OStream {
public:
    void WriteData(const void* data, uint32_t length);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Write(Number value) {
        value = GetGlobalByteOrder().Convert(value);
        WriteData(&value, sizeof value);
    }

    /// A 32-bit byte count, then the bytes.
    void Write(std::string_view text);

    /// `long` is four bytes in a stream, whatever the platform. Eight bytes are a `long long`, not an `int64_t`.
    void Write(long value) { Write(static_cast<int32_t>(value)); }
    void Write(unsigned long value) { Write(static_cast<uint32_t>(value)); }

    const char* GetBuffer() const { return m_bytes.data(); }
    uint32_t GetSize() const { return static_cast<uint32_t>(m_bytes.size()); }
    std::string_view View() const { return {m_bytes.data(), m_bytes.size()}; }

    /// Meant for an empty stream.
    void Reserve(uint32_t capacity);
    void Clear() { m_bytes.clear(); }

private:
    std::vector<char> m_bytes;
};

}  // namespace KXFoundation
