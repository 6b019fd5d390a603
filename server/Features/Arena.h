// What the arena tells other features of a player.
#pragma once

#include <cstdint>

namespace server {

class Player;

/// The highest place that the player holds now on any of his server's boards; 0 when he stands on none.
uint32_t bestArenaPlace(Player& player);

}  // namespace server
