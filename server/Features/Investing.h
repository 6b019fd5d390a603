// The investment map's two timed events, for the features that show them elsewhere: a speculation multiplies an
// area's rent, a guild war gives its houses hit points. One of each at most runs on a game server at a time.
#pragma once

#include <cstdint>

namespace server {

class World;

struct HouseEvent {
    uint16_t areaId = 0;  ///< 0 while none runs.
    uint32_t ends = 0;    ///< Unix seconds.

    bool runs(uint32_t at) const { return areaId != 0 && at < ends; }
    uint32_t secondsLeft(uint32_t at) const { return runs(at) ? ends - at : 0; }
};

/// Each brings the events up to the server's clock first: the calendar's run that has come opens, one that is over
/// ends. A run opens in an area drawn from the dice. The change is pushed to the players in the game but `asker`.
HouseEvent speculationOn(World& world, uint32_t serverId, uint32_t asker = 0);
HouseEvent guildWarOn(World& world, uint32_t serverId, uint32_t asker = 0);
/// Who takes part in an event in that area: its holders and the players who have it open.
uint16_t participantsIn(World& world, uint32_t serverId, uint16_t areaId);

}  // namespace server
