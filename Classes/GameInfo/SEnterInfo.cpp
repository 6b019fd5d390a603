/*
 * Looks up servers in the login list and picks the one to offer by default.
 */
#include "SEnterInfo.h"

#include <algorithm>
#include <cstdlib>

namespace QXGame {

int SEnterInfo::GetServerIndexByID(uint32_t id) const {
    const auto found =
        std::ranges::find_if(servers, [id](const online_info& server) { return server.server_id == id; });
    return found == servers.end() ? kNoServer : static_cast<int>(found - servers.begin());
}

uint32_t SEnterInfo::GetServerStateByID(uint32_t id) const {
    // Comes before the lookup, so the current server has this state even when it isn't listed.
    if (id == currentServerId) return kServerLastUsed;
    const int index = GetServerIndexByID(id);
    if (index == kNoServer) return kServerUnlisted;
    // A listed server with state 0 is shown as busy, because 0 as an answer means unlisted.
    return servers[index].state == 0 ? kServerBusy : servers[index].state;
}

uint32_t SEnterInfo::GetDefaultLoginServerID() const {
    if (GetServerIndexByID(lastServerId) != kNoServer) return lastServerId;
    for (const uint32_t state : {kServerNew, kServerHot}) {
        std::vector<uint32_t> ids;
        for (const online_info& server : servers)
            if (server.state == state) ids.push_back(uint32_t{server.server_id});
        // A random pick spreads players over the servers of that state; new ones are tried before
        // hot ones.
        if (!ids.empty()) return ids[lrand48() % ids.size()];
    }
    return servers.empty() ? 0 : servers.back().server_id;
}

}  // namespace QXGame
