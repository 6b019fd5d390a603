// A fixture for the server: its real process, and the real client's stages and handlers with screens that only record.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CNetEngine.h"
#include "EnterGameStage.h"
#include "LServerStage.h"
#include "LocalServer.h"
#include "NetWorker.h"
#include "StateTest.h"

namespace test {

class ServerTest : public StateTest {
protected:
    ServerTest();
    ~ServerTest() override { connection.CloseConnect(); }

    /// Up to the server list.
    void logIn(const std::string& account = "player");
    /// From there into the game, or as far as the role's creation.
    void chooseServer(int index = 0);
    /// Returns the result code.
    int createRole(const std::string& name);
    void enter(const std::string& account = "player");
    /// With a role that is past the tutorial.
    void enterNewRole(const std::string& name = "阿凯", const std::string& account = "player");
    /// A new role strong enough to beat players of its own worth and below, in the bar and elsewhere.
    void enterAStrongRole();
    void logOut();
    /// Logs out and starts the server anew on the same saves.
    void restart();

    /// Runs frames until no reply is due and no push is waiting.
    void settle();
    /// Waits as a screen does for a request that was just sent. Returns the result code, or -1 if the wait stays open.
    int ask(RequestResult request);
    /// A script's `server` line; throws what it answers unless that is "ok". Returns what follows "ok ".
    std::string stage(const std::string& words);
    /// For client and server alike.
    void passTime(uint32_t seconds);

    // The response's body, or the status as a number.
    std::string get(const std::string& path);
    std::string post(const std::string& path, const std::string& body);
    /// Orders the goods as the shop does, then has the payment site report them paid. Returns the site's answer.
    std::string recharge(uint32_t goods);
    /// A payment report as the payment side sends it, signed with the secret that it shares with the server.
    std::string reportPaid(const std::string& body);
    /// A value of the update check's answer.
    std::string announced(const std::string& key);

    uint32_t owned(uint32_t templateId) const;
    /// The server's books, in the lines that `clientBooks` writes for the client's: money, cards and stacks.
    std::set<std::string> serverBooks();

    std::optional<desktop::LocalServer> server;
    KXNetWork::CNetEngine& connection = KXNetWork::CNetEngine::GetSigleton();
    /// The commands of the messages that the client has taken.
    std::vector<int> heard;

private:
    void start();
    void frame();

    QXGame::LServerStage m_loginStage;
    QXGame::EnterGameStage m_entryStage;
    KXAppFrameWork::GameStage* m_stage = nullptr;
};

}  // namespace test
