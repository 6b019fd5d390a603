// The fixture of the screens' tests: the sample game, and on demand a peer whose part the test plays.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Bytes.h"
#include "CNetEngine.h"
#include "Commands.h"
#include "SampleGame.h"
#include "ServerEnd.h"

namespace test {

/// A test fails on any error that is left in `log`.
class ScreenTest : public testing::Test, public SampleGame {
protected:
    ~ScreenTest() override { EXPECT_EQ(log.errors(), ""); }

    /// The errors so far, for a test that expects some.
    std::string takeErrors() {
        const std::string errors = log.errors();
        log.lines.clear();
        return errors;
    }

    /// Until this is called, no request can be sent.
    void connect() { KXNetWork::CNetEngine::GetSigleton().Connect(m_server.emplace().address()); }
    std::vector<SentMessage> sent() { return m_server->receive(); }

    /// Hands a reply to its real handler.
    static void deliver(Cmd command, int result, std::string body = {}) {
        const auto handler = KXNetWork::CNetEngine::GetSigleton().GetListeners().Get(static_cast<uint16_t>(command));
        ASSERT_TRUE(handler);
        handler(result, body.data(), body.size());
    }

private:
    std::optional<ServerEnd> m_server;
};

}  // namespace test
