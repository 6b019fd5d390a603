// Mail, from players and from the island itself.
#pragma once

#include <string_view>
#include <vector>

#include "SharedRecords.h"

namespace server {

class Player;

/// The island's own name as a sender, which no role may take.
inline constexpr std::string_view kSystemSenderName = "暮歌岛邮局";

/// Never turned away, even by a full box.
void sendSystemMail(Player& receiver, std::string_view text, std::vector<card_num_info> attachments = {});

}  // namespace server
