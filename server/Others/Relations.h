// What one role is to another: friend, enemy, provoker (RelationFlag), as that role sees it. Any two roles can be
// related, computer-run or not; each side keeps its own view, so a friendship that both want is set on both.
#pragma once

#include <cstdint>
#include <vector>

namespace server {

class Player;

/// The flags that `of` keeps for `other`; 0 for none.
uint8_t relationOf(Player& of, uint32_t other);
/// 0 forgets the other role.
void setRelation(Player& of, uint32_t other, uint8_t flags);
/// The roles for which `of` keeps any of these flags, in the order of their ids.
std::vector<uint32_t> relatedTo(Player& of, uint8_t flags);

}  // namespace server
