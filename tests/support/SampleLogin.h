// Plays the account kit and the login server for a login screen that is on stage.
#pragma once

#include <string>
#include <vector>

#include "GameInfoCenter.h"
#include "QXGameLogin.h"
#include "QXUserAccountCenter.h"
#include "SEnterInfo.h"
#include "SampleGame.h"

namespace test {

struct SampleServer {
    std::string name;
    uint32_t state;
};

/// The servers get the ids 1, 2...
inline void LogIn(const std::string& account, const std::vector<SampleServer>& servers,
                  uint32_t answer = QXGame::kLoginAccepted) {
    QXUserAccountCenter::GetSigleton().SetDelegate(nullptr);
    QXUserAccountCenter::GetSigleton().OnLoginEnd(account, "token", "");

    QXGame::SEnterInfo& enter = QXGame::Logic().enter();
    enter.accountName = account;
    enter.loginType = answer;
    for (const SampleServer& server : servers) {
        online_info info{.server_id = static_cast<uint32_t>(enter.servers.size() + 1), .state = server.state};
        info.name.assign(std::to_string(enter.servers.size() + 1) + "区 " + server.name);
        enter.servers.push_back(info);
    }
    SampleGame::find<QXGameLogin>()->OnWaitingEnd(QXGameLogin::kWaitLoginChain);
}

}  // namespace test
