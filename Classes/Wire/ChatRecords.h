// Chat lines and system events. Both have the same head, and the top bit of the kind tells them apart.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

inline constexpr uint8_t kEventKindBit = 0x80;

/// Followed by `text_length` bytes of text, with no terminator.
WIRE_RECORD notice_info {
    enum PlayerKind : uint8_t { kPrivate = 24, kWorld = 25, kGuild = 26 };

    uint8_t reserved[4];
    uint8_t kind;
    uint32_t target_id;
    uint32_t sender_id;
    RoleName sender_name;
    uint32_t sender_user_type;
    uint8_t sender_picture_counter;
    uint32_t text_length;

    bool isEvent() const {
        return (kind & kEventKindBit) != 0;
    }
};
WIRE_SIZE(notice_info, 68);

WIRE_RECORD event_info {
    uint8_t reserved[4];
    uint8_t kind;
    uint32_t target_id;
    uint32_t actor_id;
    RoleName actor_name;
    uint32_t reserved_after_name;
    uint8_t flag;  ///< Not 0 in every event of a list.
    uint32_t value;

    bool isEvent() const {
        return (kind & kEventKindBit) != 0;
    }
};
WIRE_SIZE(event_info, 68);
