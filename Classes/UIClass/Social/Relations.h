// What the social screens ask of the player's own relations, as the client last heard them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "SocialRecords.h"

namespace social {

/// Friends, and enemies, each.
inline constexpr size_t kMostRelations = 20;
inline constexpr int kWaitAddFriend = 709;

size_t CountOf(RelationFlag flag);
bool IsFull(RelationFlag flag);

}  // namespace social
