// Mail, from players and from the island itself.
#pragma once

#include <string_view>
#include <vector>

#include "SharedRecords.h"

namespace server {

class Player;

void sendSystemMail(Player& receiver, std::string_view text, std::vector<card_num_info> attachments = {});

}  // namespace server
