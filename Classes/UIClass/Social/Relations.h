// What the social screens ask of the player's own relations, as the client last heard them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "SocialRecords.h"

namespace social {

/// Friends, and enemies, each.
inline constexpr size_t kMostRelations = 20;
inline constexpr int kWaitAddFriend = 709;

size_t CountOf(RelationFlag flag);
bool IsFull(RelationFlag flag);

/// At most that many bytes of the text, cut between UTF-8 characters: what typed names and texts may send.
std::string_view FitBytes(std::string_view text, size_t most);

}  // namespace social
