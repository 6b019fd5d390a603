/*
 * Chooses whom the computer-run players' work falls on: it lists the game servers with someone in
 * the game, then draws one player on each.
 */
#include "OthersDoings.h"

#include <algorithm>

#include "World.h"

namespace server::others {

std::optional<uint32_t> targetOfOthers(World& world, uint32_t serverId) {
    const std::vector<uint32_t> players = world.rolesInGameOn(serverId);
    if (players.empty()) return std::nullopt;
    return world.dice().pick(players);
}

void onEachTarget(World& world, const std::function<void(Player& target)>& work) {
    std::vector<uint32_t> servers;
    for (const uint32_t roleId : world.rolesInGame()) {
        const uint32_t serverId = world.entry(roleId).serverId;
        // Each server is listed once: two players on server 1 and one on server 2 make two runs,
        // not three.
        if (std::ranges::find(servers, serverId) == servers.end()) servers.push_back(serverId);
    }
    for (const uint32_t serverId : servers)
        if (const std::optional<uint32_t> target = targetOfOthers(world, serverId)) work(world.player(*target));
}

}  // namespace server::others
