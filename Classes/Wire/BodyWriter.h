// Builds a message body. Each value takes the width of its type, so convert before writing.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "Message.h"

class BodyWriter {
public:
    /// Values, and any of the kinds of Message.h, in order.
    template <class... Fields>
    BodyWriter& put(Fields... fields) {
        (append(fields), ...);
        return *this;
    }

    template <class Entries>
    BodyWriter& list(const Entries& entries) {
        for (const auto& entry : entries) append(entry);
        return *this;
    }

    template <class Count, class Entries>
    BodyWriter& counted(const Entries& entries) {
        if (entries.size() > std::numeric_limits<Count>::max()) m_ok = false;
        return put(static_cast<Count>(entries.size())).list(entries);
    }

    BodyWriter& text(std::string_view bytes) {
        m_bytes += bytes;
        return *this;
    }

    /// False once a list was longer than its count can say; such a body must not be sent.
    bool ok() const { return m_ok; }
    const std::string& bytes() const { return m_bytes; }

private:
    template <WireValue T>
    void append(const T& value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <CountedList List>
    void append(const List& entries) {
        counted<typename List::CountType>(entries);
    }

    template <class Head, class Entry, class Count>
    void append(const Listed<Head, Entry, Count>& message) {
        append(static_cast<const Head&>(message));
        m_bytes.resize(m_bytes.size() - sizeof(Count));
        counted<Count>(message.entries);
    }

    template <WireMessage Message>
    void append(const Message& message) {
        std::apply([this](const auto&... fields) { (this->append(fields), ...); }, message.fields());
    }

    std::string m_bytes;
    bool m_ok = true;
};
