// What the social screens ask of the player's own relations, as the client last heard them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "SharedRecords.h"
#include "SocialRecords.h"

class QXWaitingDialogDelegate;

namespace social {

/// Friends, and enemies, each.
inline constexpr size_t kMostRelations = 20;
inline constexpr int kWaitAddFriend = 709;

size_t CountOf(RelationFlag flag);
bool IsFull(RelationFlag flag);

/// What the client has heard of that player, such as the speaker of a chat line; nothing for role 0.
std::optional<opponent_brief_info> HeardOf(uint32_t roleId);

/// Asks for that player's friendship, unless he is a friend already or the list of friends is full: those are shown
/// as errors. Tells whether the request went out.
bool AskFriendship(uint32_t roleId, QXWaitingDialogDelegate* waiter, int waitId);

/// At most that many bytes of the text, cut between UTF-8 characters: what typed names and texts may send.
std::string_view FitBytes(std::string_view text, size_t most);

}  // namespace social
