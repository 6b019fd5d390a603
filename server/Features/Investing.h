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

HouseEvent speculationOn(World& world, uint32_t serverId);
HouseEvent guildWarOn(World& world, uint32_t serverId);

}  // namespace server
