#include "OthersDoings.h"

#include "World.h"

namespace server::others {

std::optional<uint32_t> targetOfOthers(World& world, uint32_t serverId) {
    const std::vector<uint32_t> players = world.rolesInGameOn(serverId);
    if (players.empty()) return std::nullopt;
    return world.dice().pick(players);
}

}  // namespace server::others
