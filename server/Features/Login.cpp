// The login server's part: accounts, their sessions, and the list of game servers, all of which are this process.

#include <openssl/sha.h>

#include <array>
#include <random>

#include "Feature.h"
#include "Format.h"
#include "LoginRecords.h"

namespace server {
namespace {

constexpr uint64_t kFirstAccountId = 10000001;
constexpr uint8_t kAccepted = 2;
constexpr uint32_t kStateNew = 4;
constexpr std::array kServerNames{"暮歌岛", "晚风渔港", "樱花老街", "银杏学府", "霓虹都会", "初雪山庄", "星辉古堡"};

using TokenDigest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

struct Accounts {
    static constexpr auto kName = "accounts";
    std::map<TokenDigest, uint64_t> idByToken;
    WIRE_FIELDS(idByToken)
};

/// What the account kit adds to the login request.
struct Credential {
    uint8_t reserved;
    Counted<uint8_t, unsigned char> token;
    WIRE_FIELDS(reserved, token)
};

/// Each account's latest login. Sessions are secrets, and end with the process.
std::map<uint64_t, session_info> sessions;

std::vector<uint32_t> serverStates{kStateNew};
uint32_t neededCodeVersion = 0;

session_info logIn(Caller& caller, const game_login_req&, const Credential& credential) {
    require(!credential.token.empty(), ResultCode::UserNotFound);
    TokenDigest digest;
    SHA256(credential.token.data(), credential.token.size(), digest.data());
    auto& accounts = caller.world.state<Accounts>().idByToken;
    const uint64_t accountId = accounts.emplace(digest, kFirstAccountId + accounts.size()).first->second;

    caller.connection.standing = {.loggedIn = true};
    std::random_device secret;
    return sessions[accountId] = {
               .account_id = accountId, .first_word = secret(), .login_type = kAccepted, .second_word = secret()};
}

ServerList listServers(Caller& caller) {
    require(caller.connection.standing.loggedIn, ResultCode::RoleNotAuthenticated);
    ServerList servers;
    for (uint32_t index = 0; index < serverStates.size(); ++index) {
        online_info server{.server_id = index + 1,
                           .min_code_version = neededCodeVersion,
                           .port = caller.world.listener().port(),
                           .state = serverStates[index]};
        server.ip.assign(kLoopback);
        server.name.assign(Utility::Format("%u区 %s", index + 1, kServerNames[index % kServerNames.size()]));
        servers.push_back(server);
    }
    return servers;
}

void displace(Connection& connection) {
    connection.send(framed(Cmd::RoleRelogin));
    connection.standing = {};
}

session_info checkSession(Caller& caller, const session_info& shown) {
    const auto issued = sessions.find(uint64_t{shown.account_id});
    require(issued != sessions.end() && issued->second.first_word == shown.first_word &&
                issued->second.second_word == shown.second_word,
            ResultCode::RoleAuthFailed);

    caller.connection.standing = {};
    for (Connection& other : caller.world.listener().connections)
        if (other.standing.accountId == shown.account_id) displace(other);
    caller.connection.standing.accountId = shown.account_id;
    return issued->second;
}

// ---- Staging ----

void stageServers(World&, Words& words) {
    const uint32_t version = words.take("newer") ? UINT32_MAX : 0;
    std::vector<uint32_t> states;
    if (!words.take("none")) {
        do states.push_back(words.numberOr(kStateNew));
        while (!words.empty());
    }
    serverStates = states;
    neededCodeVersion = version;
}

void kick(Player& player, Words&) {
    displace(*player.world().listener().connectionOf(player.id()));
}

void dropConnections(World& world, Words&) {
    for (Connection& connection : world.listener().connections) connection.hangUp();
}

const Feature login([](Routes& routes) {
    routes.request(Cmd::GameLogin, logIn);
    routes.request(Cmd::GameServerList, listServers);
    routes.request(Cmd::SessionCheck, checkSession);

    routes.word("servers", "none|[newer] [STATE...]", stageServers);
    routes.word("expire", "", [](World&, Words&) { sessions.clear(); });
    routes.word("kick", "", kick);
    routes.word("drop", "", dropConnections);
});

}  // namespace
}  // namespace server
