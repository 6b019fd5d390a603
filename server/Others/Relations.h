// What one role is to another: friend, enemy, provoker (RelationFlag), as that role sees it. Any two roles can be
// related, computer-run or not; each side keeps its own view, so a friendship that both want is set on both. Beside
// the flags, each role remembers what another did to him, which lists of players show beside that player's name.
#pragma once

#include <cstddef>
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

/// Friends, enemies or provokers that one role may keep of each kind, as the lists show them.
inline constexpr size_t kMostOfAKind = 20;

/// What another did to a role, as the role's lists show it (a brief's relation flags).
enum Deed : uint8_t { kTookHisGift = 1, kFlirtedWithHisGirl = 2 };

/// The deeds that `of` remembers of `other`; 0 for none.
uint8_t deedsOf(Player& of, uint32_t other);
/// `of` remembers it, and counts the doer an enemy from then on, while his enemies are fewer than the most.
void noteDeed(Player& of, uint32_t doer, Deed deed);

}  // namespace server
