// A fixture for the protocol: a role in the game, connected to a peer whose part the test plays.
#pragma once

#include <memory>

#include "CNetEngine.h"
#include "NetWorker.h"
#include "ServerEnd.h"
#include "StateTest.h"

namespace test {

class ClientTest : public StateTest {
protected:
    ClientTest() {
        connection.Initialize();
        NetWorker::GetSigleton().Initialize();
        connection.Connect(server.address());
        enterAs(kRoleId);
    }
    ~ClientTest() override { connection.CloseConnect(); }

    std::vector<SentMessage> sent() { return server.receive(); }

    /// Hands a message to its handler, in a buffer of exactly its size so that a sanitizer sees any read beyond it.
    void deliver(uint16_t command, int result, const std::string& body) {
        const auto handler = connection.GetListeners().Get(command);
        ASSERT_TRUE(handler) << "no handler for " << std::hex << command;
        const auto copy = std::make_unique<char[]>(body.size());
        body.copy(copy.get(), body.size());
        handler(result, copy.get(), body.size());
    }
    void deliver(Cmd command, int result, const std::string& body) {
        deliver(static_cast<uint16_t>(command), result, body);
    }

    /// The same, to a screen that waits.
    template <class Command>
    void answer(Command command, int result, const std::string& body) {
        screens.startWaiting();
        deliver(command, result, body);
    }

    ServerEnd server;
    KXNetWork::CNetEngine& connection = KXNetWork::CNetEngine::GetSigleton();
};

}  // namespace test
