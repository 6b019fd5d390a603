// Mail between players and from the system.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

WIRE_RECORD mail_info {
    static constexpr uint8_t kFromPlayer = 1;
    enum State : uint8_t { kNew = 1, kRead = 2, kTaken = 3 };

    uint32_t mail_id;
    uint8_t kind;
    uint32_t receiver_id;
    uint32_t sender_id;
    RoleName receiver_name;
    RoleName sender_name;
    FixedText<136> text;
    uint8_t state;
    uint8_t has_attachment;

    bool awaitsTaking() const {
        // Reading is not taking: with an attachment, kNew and kRead both give true.
        return has_attachment && state != kTaken;
    }
};
// 13 bytes of ids and kind, two names of 46, 136 of text, 2 at the end.
WIRE_SIZE(mail_info, 243);
using MailPage = Counted<uint8_t, mail_info>;

// A MailPage of 20 takes 4861 bytes: its count byte, then 20 times 243.
WIRE_RECORD mail_list_req {
    static constexpr uint8_t kPageSize = 20;

    uint8_t reserved;
    uint8_t page_size;
    uint32_t largest_known_id;
};
WIRE_SIZE(mail_list_req, 6);
