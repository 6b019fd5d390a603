// The login server's part: accounts, their sessions, and the list of game servers, all of which are this process.

#include "Login.h"

#include <openssl/sha.h>

#include <array>
#include <random>

#include "Encoding.h"
#include "Feature.h"
#include "Format.h"
#include "LoginRecords.h"
#include "Mailbox.h"
#include "QXDirtyWordTable.h"

namespace server {
namespace {

constexpr uint64_t kFirstAccountId = 10000001;
constexpr uint8_t kAccepted = 2;
constexpr uint32_t kStateNew = 4;
constexpr std::array kServerNames{"暮歌岛", "晚风渔港", "樱花老街", "银杏学府", "霓虹都会", "初雪山庄", "星辉古堡"};
constexpr size_t kLongestNameBytes = 15;
constexpr size_t kSaltBytes = 16;

using TokenDigest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

/// The account kit's token is the account's secret. What is kept of it is a digest with a salt of its own, which
/// neither gives the token back nor matches the same token elsewhere.
struct SaltedToken {
    std::string salt;
    std::string digest;
    uint64_t accountId = 0;
    WIRE_FIELDS(salt, digest, accountId)
};

struct Accounts {
    static constexpr auto kName = "accounts";
    /// Of tokens that anyone could work out from the account's name, as the account kit once made them: nobody logs in
    /// with one any more, but the launcher may move such an account to its new secret. Kept so that no id is given
    /// twice; a moved one reads 0.
    std::map<TokenDigest, uint64_t> idByToken;
    std::vector<SaltedToken> tokens;
    WIRE_FIELDS(idByToken, tokens)
};

SaltedToken salted(std::string_view token, uint64_t accountId) {
    SaltedToken kept{.salt = Utility::RandomHex(kSaltBytes), .accountId = accountId};
    kept.digest = Utility::Sha256Hex(kept.salt + std::string(token));
    return kept;
}

uint64_t accountOf(Accounts& accounts, std::string_view token) {
    for (const SaltedToken& known : accounts.tokens)
        if (Utility::SameSecret(known.digest, Utility::Sha256Hex(known.salt + std::string(token))))
            return known.accountId;
    accounts.tokens.push_back(salted(token, kFirstAccountId + accounts.idByToken.size() + accounts.tokens.size()));
    return accounts.tokens.back().accountId;
}

/// `account-move OLDTOKEN SECRET`, from the launcher when its account kit makes an account's first secret: an account
/// that the kit's former token named is logged into with the secret from now on. No account, no change.
void moveAccount(World& world, Words& words) {
    const std::string former = words.word();
    const std::string secret = words.word();
    words.finish();
    Accounts& accounts = world.state<Accounts>();
    TokenDigest digest;
    SHA256(reinterpret_cast<const unsigned char*>(former.data()), former.size(), digest.data());
    const auto known = accounts.idByToken.find(digest);
    if (known == accounts.idByToken.end() || known->second == 0) return;
    accounts.tokens.push_back(salted(secret, std::exchange(known->second, 0)));
}

/// What the account kit adds to the login request.
struct Credential {
    uint8_t reserved;
    Counted<uint8_t, unsigned char> token;
    WIRE_FIELDS(reserved, token)
};

/// Each account's latest login. Sessions are secrets: they end with the process, at the account's next login, and when
/// the line that entered with one closes.
std::map<uint64_t, session_info> sessions;

std::vector<uint32_t> serverStates{kStateNew};
uint32_t neededCodeVersion = 0;

session_info logIn(Caller& caller, const game_login_req&, const Credential& credential) {
    require(!credential.token.empty(), ResultCode::UserNotFound);
    const std::string_view token(reinterpret_cast<const char*>(credential.token.data()), credential.token.size());
    const uint64_t accountId = accountOf(caller.world.state<Accounts>(), token);

    changeStanding(caller.world, caller.connection, {.loggedIn = true});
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

uint64_t wordsOf(const session_info& session) {
    return uint64_t{session.first_word} << 32 | session.second_word;
}

void displace(World& world, Connection& connection) {
    connection.send(framed(Cmd::RoleRelogin));
    changeStanding(world, connection);
}

session_info checkSession(Caller& caller, const session_info& shown) {
    const auto issued = sessions.find(uint64_t{shown.account_id});
    require(issued != sessions.end() && issued->second.first_word == shown.first_word &&
                issued->second.second_word == shown.second_word,
            ResultCode::RoleAuthFailed);

    changeStanding(caller.world, caller.connection);
    for (Connection& other : caller.world.listener().connections)
        if (other.standing.accountId == shown.account_id) displace(caller.world, other);
    caller.connection.standing.accountId = shown.account_id;
    caller.connection.standing.session = wordsOf(issued->second);
    return issued->second;
}

/// Logging out closes the line; a client that comes back logs in anew.
void endSession(World&, const Standing& standing) {
    const auto session = sessions.find(standing.accountId);
    if (session != sessions.end() && wordsOf(session->second) == standing.session) sessions.erase(session);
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
    displace(player.world(), *player.world().listener().connectionOf(player.id()));
}

void dropConnections(World& world, Words&) {
    for (Connection& connection : world.listener().connections) connection.hangUp();
}

const Feature login([](Routes& routes) {
    routes.request(Cmd::GameLogin, logIn);
    routes.request(Cmd::GameServerList, listServers);
    routes.request(Cmd::SessionCheck, checkSession);
    routes.closed(endSession);

    routes.word("servers", "none|[newer] [STATE...]", stageServers);
    routes.word("expire", "", [](World&, Words&) { sessions.clear(); });
    routes.word("account-move", "OLDTOKEN SECRET", moveAccount);
    routes.word("kick", "", kick);
    routes.word("drop", "", dropConnections);
});

}  // namespace

bool isListedServer(uint32_t serverId) {
    return serverId >= 1 && serverId <= serverStates.size();
}

void requireFairName(std::string_view name) {
    std::string masked(name);  // the check masks what it finds
    require(name.size() <= kLongestNameBytes && QXDirtyWordTable::getInstance()->CheckWorld(masked) == 0 &&
                name != kSystemSenderName,
            ResultCode::UserNameTaken);
}

}  // namespace server
