// How a message of varying length is declared, once for the side that writes it and the side that reads it:
//
//     struct flower_visit_res {
//         uint32_t role_id;
//         Counted<uint8_t, flower_info> flowers;
//         WIRE_FIELDS(role_id, flowers)
//     };
#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "Packed.h"

/// A list that travels behind its count.
template <class Count, class Entry>
struct Counted : std::vector<Entry> {
    using CountType = Count;
    using std::vector<Entry>::vector;
    Counted(std::vector<Entry> entries) : std::vector<Entry>(std::move(entries)) {}
};

/// A record whose last field counts the entries that follow it. Writing takes that count from `entries`.
template <class Head, class Entry, class Count = decltype(Head::count)>
struct Listed : Head {
    std::vector<Entry> entries;
};

/// Names a message's members in the order in which they travel.
#define WIRE_FIELDS(...)              \
    auto fields() {                   \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto fields() const {             \
        return std::tie(__VA_ARGS__); \
    }

template <class T>
concept CountedList = requires { typename T::CountType; };

template <class T>
concept WireMessage = requires(T message) { message.fields(); };

/// Travels as it lies in memory: a number, an enum, a `WIRE_RECORD` or an array of these.
template <class T>
concept WireValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !WireMessage<T> &&
                    (std::is_scalar_v<T> || std::is_aggregate_v<T>);
