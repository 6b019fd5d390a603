// What the bars tell other features of a player.
#pragma once

#include <cstdint>

namespace server {

class Player;

/// Flirt fights won one after another since the last one lost.
uint32_t flirtWinStreak(Player& player);

}  // namespace server
