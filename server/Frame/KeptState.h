// What features remember. Each declares a struct of its own and names it:
//
//     struct Purchases {
//         static constexpr auto kName = "purchases";
//         uint32_t lastOrder = 0;
//         std::map<uint32_t, uint16_t> countByGoods;
//         WIRE_FIELDS(lastOrder, countByGoods)
//     };
//
// Members are numbers, plain structs, strings, vectors, sets, maps and further such structs; one made only of the first
// two needs no WIRE_FIELDS. A member added at the very end takes its default in older saves.
//
// A value is written whole whenever it changes. What grows with use, such as a mailbox, is kept as rows instead: one
// entry a row, named "NAME/KEY", so that a request writes only the entries that it added, changed or dropped.
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BodyReader.h"
#include "BodyWriter.h"
#include "Store.h"

namespace server {

namespace keeping {

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
void pack(BodyWriter& out, const T& value) {
    if constexpr (WireMessage<T>) {
        std::apply([&](const auto&... fields) { (pack(out, fields), ...); }, value.fields());
    } else if constexpr (WireValue<T>) {
        out.put(value);
    } else if constexpr (requires { value.second; }) {
        pack(out, value.first);
        pack(out, value.second);
    } else {
        out.put(static_cast<uint32_t>(value.size()));
        for (const auto& entry : value) pack(out, entry);
    }
}

template <class T>
void unpack(BodyReader& in, T& value);

template <class T>
T unpacked(BodyReader& in) {
    T value{};
    unpack(in, value);
    return value;
}

template <class T>
void unpack(BodyReader& in, T& value) {
    if constexpr (WireMessage<T>) {
        std::apply([&](auto&... fields) { (unpack(in, fields), ...); }, value.fields());
    } else if constexpr (std::same_as<T, bool>) {
        value = unpacked<uint8_t>(in) != 0;  // a damaged file may hold any byte, and a bool takes only two
    } else if constexpr (WireValue<T>) {
        in.text(std::min(sizeof value, in.remaining())).copy(reinterpret_cast<char*>(&value), sizeof value);
    } else if (in.remaining() > 0) {
        value.clear();
        for (auto left = unpacked<uint32_t>(in); left > 0 && in.remaining() > 0; --left) {
            if constexpr (Map<T>)
                unpack(in, value[unpacked<typename T::key_type>(in)]);
            else
                value.insert(value.end(), unpacked<typename T::value_type>(in));
        }
    }
}

}  // namespace keeping

/// One owner's values: each is read when it is first asked for, and written back if it has changed.
class KeptState {
public:
    KeptState(Store& store, uint32_t owner) : m_store(store), m_owner(owner) {}

    template <class State>
    State& get() {
        return get<State>(State::kName);
    }

    /// For a struct that is kept under many names, such as one board for each game server.
    template <class State>
    State& get(const std::string& name) {
        std::unique_ptr<Value>& value = m_values[name];
        if (!value) value = std::make_unique<ValueOf<State>>(name, m_store.read(m_owner, name));
        return dynamic_cast<ValueOf<State>&>(*value).state;  // throws if two structs share a name
    }

    /// All the rows of that name, by key. An entry added, changed or erased here is written, or erased, alone.
    template <class Entry>
    std::map<uint32_t, Entry>& rows(const std::string& name) {
        const std::string prefix = name + '/';
        std::unique_ptr<Value>& value = m_values[prefix];
        if (!value) value = std::make_unique<RowsOf<Entry>>(prefix, m_store.readAll(m_owner, prefix));
        return dynamic_cast<RowsOf<Entry>&>(*value).entries;
    }

    /// Whether the value's bytes were read to their end: a damaged one has bytes left, or too few.
    template <class State>
    bool readWhole(const std::string& name) {
        return wholeIn<State>(m_store.read(m_owner, name));
    }

    void save() {
        for (const auto& [name, value] : m_values) value->save(m_store, m_owner);
    }

private:
    template <class State>
    static bool wholeIn(const std::string& bytes) {
        BodyReader in(bytes);
        State state{};
        keeping::unpack(in, state);
        return bytes.empty() || (in.ok() && in.finished());
    }

    template <class State>
    static std::string bytesOf(const State& state) {
        BodyWriter out;
        keeping::pack(out, state);
        return out.bytes();
    }

    struct Value {
        virtual ~Value() = default;
        /// Writes what changed since it was read.
        virtual void save(Store& store, uint32_t owner) const = 0;
    };

    template <class State>
    struct ValueOf final : Value {
        ValueOf(std::string name, std::string saved) : name(std::move(name)), stored(std::move(saved)) {
            BodyReader in(stored);
            keeping::unpack(in, state);
        }
        void save(Store& store, uint32_t owner) const override {
            if (const std::string bytes = bytesOf(state); bytes != stored) store.write(owner, name, bytes);
        }
        std::string name;
        std::string stored;
        State state{};
    };

    template <class Entry>
    struct RowsOf final : Value {
        RowsOf(std::string prefix, const std::vector<std::pair<std::string, std::string>>& saved)
            : prefix(std::move(prefix)) {
            for (const auto& [name, bytes] : saved) {
                // A row whose name is not the prefix and a key as this writes them is none of these.
                const std::string_view digits = std::string_view(name).substr(this->prefix.size());
                uint32_t key = 0;
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
                if (error != std::errc{} || end != digits.data() + digits.size() || nameOf(key) != name) continue;
                BodyReader in(bytes);
                keeping::unpack(in, entries[key]);
                stored[key] = bytes;
            }
        }
        void save(Store& store, uint32_t owner) const override {
            for (const auto& [key, bytes] : stored)
                if (!entries.contains(key)) store.erase(owner, nameOf(key));
            for (const auto& [key, entry] : entries) {
                const std::string bytes = bytesOf(entry);
                if (const auto before = stored.find(key); before == stored.end() || before->second != bytes)
                    store.write(owner, nameOf(key), bytes);
            }
        }
        std::string nameOf(uint32_t key) const { return prefix + std::to_string(key); }

        std::string prefix;
        std::map<uint32_t, std::string> stored;
        std::map<uint32_t, Entry> entries;
    };

    Store& m_store;
    uint32_t m_owner;
    std::map<std::string, std::unique_ptr<Value>> m_values;
};

}  // namespace server
