// The girl that a won guild war may bring (Circusee.cpp): the guild war's end makes the offer.
#pragma once

#include <cstdint>

namespace server {

class Player;

/// Offers one of the girls that come to a won guild war, and tells him with his coins as they stand. The girl and the
/// roll are drawn from the world's seed, the player and the war's opening alone, so that whatever else the server drew
/// meanwhile leaves them as they are.
void offerCircuseeGirl(Player& player, uint32_t warOpened);

}  // namespace server
