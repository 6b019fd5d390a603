// From the login server to the card package: the records of logging in and entering the game.
#pragma once

#include <cstdint>

#include "SharedRecords.h"

using AccountText = FixedText<32>;

/// Followed by the account kit's own bytes, which carry the player's credential.
WIRE_RECORD game_login_req {
    static constexpr uint8_t kSystemId = 3;

    uint8_t platform_id;
    uint8_t system_id;
    AccountText channel_token;
    AccountText account_id;
    uint8_t reserved[8];
};
WIRE_SIZE(game_login_req, 74);

/// The login server's answer, of which the game server is shown the account id and the two words.
/// After a login it may be followed by a block for the account kit: a u16 length that counts itself, then the bytes.
WIRE_RECORD session_info {
    uint8_t reserved[32];
    AccountText account_name;
    uint64_t account_id;
    uint32_t first_word;
    uint8_t login_type;  ///< In the game server's answer, 0 refuses the session.
    uint32_t second_word;
};
WIRE_SIZE(session_info, 81);

/// One game server.
WIRE_RECORD online_info {
    uint32_t server_id;
    uint32_t min_code_version;
    FixedText<16> ip;
    uint16_t port;
    FixedText<39> name;
    uint32_t state;
};
WIRE_SIZE(online_info, 69);
using ServerList = Counted<uint32_t, online_info>;

WIRE_RECORD select_role_info {
    uint32_t role_id;
    uint8_t reserved[53];
};
WIRE_SIZE(select_role_info, 57);

/// Followed by `count` select_role_info.
WIRE_RECORD role_list_head {
    uint8_t reserved[12];
    uint8_t count;
};
WIRE_SIZE(role_list_head, 13);

WIRE_RECORD create_role_info {
    uint64_t account_id = 0;
    uint32_t role_id = 0;
    uint32_t server_id = 0;
    uint16_t user_type = 0;
    uint8_t always_one = 1;
    RoleName name{};
    uint8_t system_id = game_login_req::kSystemId;
    uint8_t reserved[3]{};
};
WIRE_SIZE(create_role_info, 69);

/// The answer to creating a role and to entering one.
struct enter_role_res {
    role_base_info role;
    uint32_t propel_progress;
    uint16_t reserved;
    Counted<uint16_t, dynamic_card_info> equipped;
    WIRE_FIELDS(role, propel_progress, reserved, equipped)
};

using PackageListing = Counted<uint16_t, package_meta>;

/// A request lists ids, its answer the cards.
template <class Entry>
struct card_batch {
    uint16_t reserved;
    Counted<uint8_t, Entry> entries;
    WIRE_FIELDS(reserved, entries)
};

WIRE_RECORD guide_data {
    uint32_t finished_flags;
    uint32_t step;
    uint32_t rewards_taken;  ///< The server's to keep: the client saves 0 here.
};
WIRE_SIZE(guide_data, 12);
