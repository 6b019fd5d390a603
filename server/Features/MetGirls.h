// The girls whom a role has met. Each stays a while in a met-girl slot, and may be given her gifts and adopted.
#pragma once

#include <vector>

#include "GirlRecords.h"
#include "Player.h"

namespace server {

struct MetGirl {
    one_prop_reward girl;  ///< Her id is the id of the card that the meeting gave.
    uint32_t leavesAt = 0;
    uint8_t state = mgirl_info::kStaying;
    uint8_t forGood = 0;
    uint32_t adoptableAt = 0;  ///< While she is being adopted.
    uint32_t stayLeft = 0;     ///< Of her stay when her gifts were promised, for when they are taken back.
};

struct MetGirls {
    static constexpr auto kName = "metGirls";
    std::vector<MetGirl> girls;
    WIRE_FIELDS(girls)
};

/// The slots taken: one whose stay is over holds none, though she waits to be listed once, as gone.
size_t metGirlCount(Player& player);
/// She takes a slot for her stay.
void welcomeGirl(Player& player, const one_prop_reward& girl);
/// One whose stay is over is listed once more, as gone, and then leaves.
Counted<uint8_t, mgirl_info> listMetGirls(Player& player);
/// The gifts promised to the girls being adopted, which another may take from the player.
std::vector<uint32_t> promisedGifts(Player& player);
/// After gifts were taken from him: each girl being adopted whose gifts he no longer holds, besides those of the girls
/// before her, waits again for the rest of her stay, and his client hears that she is back.
void takeBackUnkeptPromises(Player& player);

}  // namespace server
