// Lines and system events, as the other roles' clients receive them.
#pragma once

#include <cstdint>
#include <string_view>

#include "ChatRecords.h"

namespace server {

class Player;
class World;

/// A line in the speaker's own name, as his record has it.
notice_info lineHead(Player& speaker, uint8_t kind, uint32_t targetId, std::string_view text);
/// To one role: pushed if he is in the game, else dropped (chat is not kept for the absent).
void relayLine(Player& to, const notice_info& head, std::string_view text);

/// A system event about `actor` for `to`: pushed now if he is in the game, else kept for the list that his next entry
/// brings.
void sendEvent(Player& to, uint8_t kind, Player* actor, uint32_t value = 0, uint32_t targetId = 0);

}  // namespace server
