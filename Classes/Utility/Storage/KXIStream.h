// Reads the values of a save file from a buffer that the caller owns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "KXByteOrder.h"

namespace KXFoundation {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

/// A read past the end takes the bytes that there are and leaves the rest of its destination as it was.
class IStream {
public:
    IStream() = default;
    explicit IStream(std::string_view bytes) { SetBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())); }

    void SetBuffer(const void* data, uint32_t size);
    const char* GetBuffer() const { return m_buffer; }
    uint32_t GetSize() const { return m_size; }
    uint32_t GetPosition() const { return m_position; }
    uint32_t GetRemaining() const { return m_position < m_size ? m_size - m_position : 0; }

    /// `SeekOrigin::End` is not supported.
    void SetPosition(int32_t offset, SeekOrigin origin);

    /// True from the first read that came up short. Loops over a stored count stop on it.
    bool HasShortRead() const { return m_shortRead; }

    /// Returns the number of bytes copied.
    uint32_t ReadData(void* destination, uint32_t length);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Read(Number& value) {
        ReadData(&value, sizeof value);
        value = GetGlobalByteOrder().Convert(value);
    }
    void Read(bool& value);
    void Read(std::string& text);

    /// `long` is four bytes in a stream, whatever the platform. Eight bytes are a `long long`, not an `int64_t`.
    void Read(long& value);
    void Read(unsigned long& value);

    /// The next value; zero past the end.
    template <class Value>
    Value Get() {
        Value value{};
        Read(value);
        return value;
    }

private:
    const char* m_buffer = nullptr;
    uint32_t m_size = 0;
    uint32_t m_position = 0;
    bool m_shortRead = false;
};

}  // namespace KXFoundation
