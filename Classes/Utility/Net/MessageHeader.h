// What every message of the game protocol begins with, in both directions.
#pragma once

#include <cstdint>

namespace KXNetWork {

struct __attribute__((packed)) MessageHeader {
    uint32_t length = 0;  // of the whole message
    uint32_t version = 1;
    uint16_t command = 0;
    int32_t result = 0;  // in a request, its parameter
    uint32_t id = 0;     // in a request, the active role
};

inline constexpr uint32_t kHeaderSize = sizeof(MessageHeader);
inline constexpr uint32_t kMaxMessageSize = 32768;
static_assert(kHeaderSize == 18);

}  // namespace KXNetWork
