// The login state: the account, the servers on offer, and the words that the login chain polls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LoginRecords.h"

namespace QXGame {

enum class LoginWord : int16_t { NoServers = -2, Failed = -1, Idle = 0, Pending = 1, Done = 2 };

enum class CardFetchWord { None = -1, Ready = 0, Requested = 1, NothingStarted = 2 };

enum LoginType : uint32_t { kLoginGuest = 1, kLoginAccepted = 2, kLoginRefusedByKit = 6, kLoginNameTaken = 10 };

enum ServerState : uint32_t {
    kServerUnlisted = 0,
    kServerLastUsed = 1,
    kServerBusy = 2,
    kServerHot = 3,
    kServerNew = 4
};

struct SEnterInfo {
    static constexpr int kNoServer = -1;
    static constexpr int kNothingSelected = -2;

    /// `kNoServer` if it is not listed.
    int GetServerIndexByID(uint32_t id) const;
    uint32_t GetServerStateByID(uint32_t id) const;
    /// The one chosen last; else a new one, a hot one or the last of the list.
    uint32_t GetDefaultLoginServerID() const;

    bool loginFailed() const { return loginWord < LoginWord::Idle; }

    uint64_t accountId = 0;
    std::string accountName;
    std::string password;
    std::string channelToken;
    uint32_t loginType = kLoginGuest;
    bool autoLogin = false;
    /// From the login server, to be shown to the game server.
    uint32_t firstSessionWord = 0;
    uint32_t secondSessionWord = 0;

    std::string loginServer = "127.0.0.1:9000";
    std::vector<online_info> servers;  ///< By id.
    int selectedServerIndex = kNothingSelected;
    int connectedServerIndex = kNoServer;
    uint32_t currentServerId = 0;
    uint32_t lastServerId = 0;

    std::vector<select_role_info> roles;
    uint32_t activeRoleId = 0;
    bool inGame = false;

    LoginWord loginWord = LoginWord::Idle;
    CardFetchWord cardFetch = CardFetchWord::None;

    uint32_t announcedCodeVersion = 0;
    std::string updateAddress;
};

}  // namespace QXGame
