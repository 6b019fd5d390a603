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
#pragma once

#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
        if (!value) value = std::make_unique<ValueOf<State>>(m_store.read(m_owner, name));
        return dynamic_cast<ValueOf<State>&>(*value).state;  // throws if two structs share a name
    }

    /// Whether the value's bytes were read to their end: a damaged one has bytes left, or too few.
    template <class State>
    bool readWhole(const std::string& name) {
        return wholeIn<State>(m_store.read(m_owner, name));
    }

    void save() {
        for (const auto& [name, value] : m_values)
            if (const std::string bytes = value->bytes(); bytes != value->stored) m_store.write(m_owner, name, bytes);
    }

private:
    template <class State>
    static bool wholeIn(const std::string& bytes) {
        BodyReader in(bytes);
        State state{};
        keeping::unpack(in, state);
        return bytes.empty() || (in.ok() && in.finished());
    }

    struct Value {
        virtual ~Value() = default;
        virtual std::string bytes() const = 0;
        std::string stored;
    };

    template <class State>
    struct ValueOf final : Value {
        explicit ValueOf(std::string saved) {
            stored = std::move(saved);
            BodyReader in(stored);
            keeping::unpack(in, state);
        }
        std::string bytes() const override {
            BodyWriter out;
            keeping::pack(out, state);
            return out.bytes();
        }
        State state{};
    };

    Store& m_store;
    uint32_t m_owner;
    std::map<std::string, std::unique_ptr<Value>> m_values;
};

}  // namespace server
