/*
 * Copies values out of the caller's buffer while moving a position forward. The typed reads all
 * end in `ReadData`, which clips to what remains and sets a short-read flag that only `SetBuffer`
 * clears. The buffer must outlive the reads.
 */
#include "KXIStream.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace KXFoundation {
namespace {

// A text that overruns the stream is padded with zero bytes up to this length. Beyond it, the count is damaged.
constexpr uint32_t kLongestPaddedText = 1024 * 1024;

// Goes through a type of fixed width, so that the stored size does not follow the platform's
// `long` or `bool`.
template <class Stored, class Value>
void ReadAs(IStream& stream, Value& value) {
    auto stored = static_cast<Stored>(value);
    stream.Read(stored);
    value = static_cast<Value>(stored);
}

}  // namespace

void IStream::SetBuffer(const void* data, uint32_t size) {
    m_buffer = static_cast<const char*>(data);
    m_size = size;
    m_position = 0;
    m_shortRead = false;
}

void IStream::SetPosition(int32_t offset, SeekOrigin origin) {
    if (!ENGINE_CHECK(origin != SeekOrigin::End)) return;
    // A negative offset works through unsigned wrap-around: position 10 with offset -4 gives 6.
    m_position = (origin == SeekOrigin::Current ? m_position : 0) + static_cast<uint32_t>(offset);
    ENGINE_CHECK(m_position <= m_size);
}

uint32_t IStream::ReadData(void* destination, uint32_t length) {
    if (length == 0) return 0;
    const uint32_t count = ENGINE_CHECK(m_buffer && destination) ? std::min(length, GetRemaining()) : 0;
    if (count < length) m_shortRead = true;
    if (count > 0) std::memcpy(destination, m_buffer + m_position, count);
    m_position += count;
    return count;
}

void IStream::Read(bool& value) {
    ReadAs<uint8_t>(*this, value);
}

void IStream::Read(long& value) {
    ReadAs<int32_t>(*this, value);
}

void IStream::Read(unsigned long& value) {
    ReadAs<uint32_t>(*this, value);
}

void IStream::Read(std::string& text) {
    const auto count = Get<uint32_t>();
    // A count of 5 with 3 bytes left gives those bytes and two zeros. A huge damaged count is
    // refused before it can cause a huge allocation.
    if (count > GetRemaining() && count > kLongestPaddedText) {
        text.clear();
        m_position += GetRemaining();
        m_shortRead = true;
        return;
    }
    text.assign(count, '\0');
    ReadData(text.data(), count);
}

}  // namespace KXFoundation
