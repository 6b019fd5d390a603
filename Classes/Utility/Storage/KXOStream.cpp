/*
 * Appends values to a growing byte vector, in the layout that `IStream` reads back.
 */
#include "KXOStream.h"

#include "engine/Log.h"

namespace KXFoundation {

void OStream::WriteData(const void* data, uint32_t length) {
    if (length == 0 || !ENGINE_CHECK(data)) return;
    const auto* bytes = static_cast<const char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
}

void OStream::Write(std::string_view text) {
    const auto count = static_cast<uint32_t>(text.size());
    // The count is converted to the working byte order, the text is not: "abc" takes four count
    // bytes and three of text.
    Write(count);
    WriteData(text.data(), count);
}

void OStream::Reserve(uint32_t capacity) {
    ENGINE_CHECK(m_bytes.empty());
    m_bytes.reserve(capacity);
}

}  // namespace KXFoundation
