// The girl that a won guild war may bring (Circusee.cpp): the guild war's end makes the offer.
#pragma once

#include <cstdint>

namespace server {

class Player;

/// Offers one of the girls that come to a won guild war, with a roll from the player's dice, and tells him with his
/// coins as they stand.
void offerCircuseeGirl(Player& player);

}  // namespace server
