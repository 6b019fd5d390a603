// Copies values out of a message body and never looks outside it.
// A read that does not fit yields zeros or nothing, and so does every read after it: decode first, then ask `finished`.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Message.h"

class BodyReader {
public:
    BodyReader(const char* body, size_t length) : m_rest(body, length) {}
    explicit BodyReader(std::string_view body) : m_rest(body) {}

    /// A value, or any of the kinds of Message.h.
    template <class T>
    T read() {
        T value{};
        readInto(value);
        return value;
    }

    template <WireValue Entry>
    std::vector<Entry> list(uint64_t count) {
        if (count > remaining() / sizeof(Entry)) m_ok = false;
        std::vector<Entry> entries(m_ok ? count : 0);
        for (Entry& entry : entries) readInto(entry);
        return entries;
    }

    template <class Count, WireValue Entry>
    std::vector<Entry> counted() {
        return list<Entry>(read<Count>());
    }

    std::string text(uint64_t length) { return std::string(take(length)); }
    void skip(uint64_t length) { take(length); }

    size_t remaining() const { return m_rest.size(); }
    /// Every read so far fitted.
    bool ok() const { return m_ok; }
    /// Every read fitted and no byte is left over.
    bool finished() const { return m_ok && m_rest.empty(); }

private:
    std::string_view take(uint64_t length) {
        if (length > remaining()) m_ok = false;
        if (!m_ok) return {};
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    template <WireValue T>
    void readInto(T& value) {
        const std::string_view bytes = take(sizeof value);
        if (m_ok) std::memcpy(&value, bytes.data(), sizeof value);
    }

    template <CountedList List>
    void readInto(List& entries) {
        entries = counted<typename List::CountType, typename List::value_type>();
    }

    template <class Head, class Entry, class Count>
    void readInto(Listed<Head, Entry, Count>& message) {
        BodyReader lookahead = *this;
        static_cast<Head&>(message) = lookahead.read<Head>();
        skip(sizeof(Head) - sizeof(Count));
        message.entries = counted<Count, Entry>();
    }

    template <WireMessage Message>
    void readInto(Message& message) {
        std::apply([this](auto&... fields) { (this->readInto(fields), ...); }, message.fields());
    }

    std::string_view m_rest;
    bool m_ok = true;
};
