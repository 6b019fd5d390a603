// What the login server knows that the game servers ask of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// What the tokens of logins are digested with; no login is taken without it.
void setLoginKey(std::string key);

/// Whether the server list offers a game server of that id; roles live only on those.
bool isListedServer(uint32_t serverId);

/// Refuses, as a name that cannot be had, what the creation screen would not let a player type: too long, cut off
/// inside a character, caught by the word filter, or the name of one of the system's own senders.
void requireFairName(std::string_view name);

}  // namespace server
