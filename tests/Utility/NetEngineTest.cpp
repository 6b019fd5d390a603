/*
 * Drives the network engine over a real socket against a server end held by the fixture. Requests
 * go out through the three packing calls and are compared byte by byte with what the server
 * receives. Replies sent by the server are read by Update, which calls the listener that the
 * fixture registers, and that listener appends to handled. The engine is a singleton, so each test
 * starts it in the constructor and shuts it down in the destructor.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "Bytes.h"
#include "CNetEngine.h"
#include "NetBase.h"
#include "ServerEnd.h"

namespace {

using namespace test;

constexpr uint16_t kCommand = 0x8203;

// The header takes 4 + 4 + 2 + 4 + 4 = 18 bytes, and length counts the header as well as the body.
std::string message(uint32_t length, uint16_t command, int result, uint32_t id = 0) {
    return u32(length) + u32(1) + u16(command) + u32(result) + u32(id);
}

std::string reply(const std::string& body, int result = 0, uint16_t command = kCommand) {
    return message(18 + body.size(), command, result) + body;
}

class NetEngine : public testing::Test {
protected:
    using Replies = std::vector<std::pair<int, std::string>>;

    // handled is static because the listener captures nothing, so what an earlier test left there
    // has to be cleared. The server member already exists when the body connects to it, and it
    // outlives the Uninitialize call in the destructor.
    NetEngine() {
        handled.clear();
        net.Initialize();
        net.RegisterListener(kCommand, [](int result, char* body, unsigned length) {
            handled.emplace_back(result, std::string(body, length));
        });
        EXPECT_TRUE(net.Connect(server.address()));
    }
    ~NetEngine() override { net.Uninitialize(); }

    /// A frame in which there is something to read.
    bool update() {
        EXPECT_EQ(net_socket_read_wait(net.GetSocket(), 5000), 1);
        return net.Update();
    }

    // The chain stops at the first failure, so PackProtoEnd is not reached when the data is
    // refused.
    bool request(const std::string& body) {
        return net.PackProtoBegin(kCommand, 0, 0) && net.PackAppendData(body.data(), body.size()) && net.PackProtoEnd();
    }

    inline static Replies handled;
    ServerEnd server;
    KXNetWork::CNetEngine& net = KXNetWork::CNetEngine::GetSigleton();
};

TEST_F(NetEngine, FramesARequest) {
    net.ResetLogData();
    ASSERT_TRUE(net.PackProtoBegin(kCommand, 1234, -2));
    EXPECT_TRUE(net.PackAppendData("ab", 2));
    // A second begin is refused while a request is open and must not disturb it: the bytes before
    // and after it, "ab" and "c", arrive as one body.
    EXPECT_FALSE(net.PackProtoBegin(1, 0, 0));
    EXPECT_TRUE(net.PackAppendData("c", 1));
    EXPECT_TRUE(net.PackProtoEnd());
    EXPECT_EQ(server.receiveBytes(21), message(21, kCommand, -2, 1234) + "abc");

    server.send(reply(""));
    EXPECT_TRUE(update());
    int start = 0;
    uint32_t sent = 0, received = 0;
    net.GetLogData(&start, &sent, &received);
    EXPECT_EQ(std::pair(sent, received), std::pair(21u, 18u));
}

TEST_F(NetEngine, AFailedRequestBlocksNoLaterOne) {
    // 32751 + 18 = 32769 is one byte more than a message may have. The refusal also closes the
    // request, so the PackProtoEnd that follows has nothing to finish.
    EXPECT_FALSE(request(std::string(32751, 'x')));
    EXPECT_FALSE(net.PackProtoEnd());
    net.CloseConnect();
    EXPECT_FALSE(request("lost"));

    ASSERT_TRUE(net.Connect(server.address()));
    const std::string largest(32750, 'x');
    EXPECT_TRUE(request(largest));
    EXPECT_EQ(server.receiveBytes(32768), reply(largest));
}

TEST_F(NetEngine, AReplyThatDribblesInIsHandledOnce) {
    EXPECT_TRUE(net.Update()) << "an idle connection";
    // The reply has 22 bytes and takes 22 updates. An incomplete message is no error, so each
    // update succeeds, and only the last byte may bring the listener's call.
    for (const char byte : reply("slow", 4995)) {
        EXPECT_TRUE(handled.empty());
        server.send({byte});
        EXPECT_TRUE(update());
    }
    EXPECT_TRUE(net.Update());
    EXPECT_EQ(handled, (Replies{{4995, "slow"}}));
}

TEST_F(NetEngine, RepliesInOnePacketTakeAFrameEach) {
    EXPECT_FALSE(net.RegisterListener(kCommand, nullptr));
    EXPECT_EQ(net.GetListeners().RepeatedNum(), 1);

    const std::string largest(32750, 'x');
    server.send(reply("") + reply("nobody's", 0, 0x1111) + reply("b") + reply(largest));
    // The second message has no listener, yet it uses up a frame, so the count stays at 1 before
    // "b" raises it to 2.
    for (const size_t expected : {1, 1, 2}) {
        EXPECT_TRUE(update());
        EXPECT_EQ(handled.size(), expected);
    }
    while (handled.size() < 3 && !HasFailure()) EXPECT_TRUE(update());
    EXPECT_EQ(handled, (Replies{{0, ""}, {0, "b"}, {0, largest}}));
}

TEST_F(NetEngine, ABrokenStreamFailsAndANewConnectionStartsClean) {
    // A length of 17 is less than the header and 32769 more than the maximum, so both are refused
    // outright. The others are cut off by the hang-up: after 4 bytes of the body, inside the
    // header, and before any byte.
    const std::pair<std::string, bool> cases[] = {{message(17, kCommand, 0), false},
                                                  {message(32769, kCommand, 0), false},
                                                  {reply("half a body").substr(0, 22), true},
                                                  {reply("").substr(0, 5), true},
                                                  {"", true}};
    for (const auto& [bytes, hangsUp] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        server.send(bytes);
        if (hangsUp) server.hangUp();
        // The first update may still succeed by reading the partial bytes; the one after it then
        // meets the end of the stream.
        EXPECT_FALSE(update() && update());
        EXPECT_TRUE(handled.empty());

        ASSERT_TRUE(net.Connect(server.address()));
        server.send(reply("again"));
        EXPECT_TRUE(update());
        // The exchange empties handled for the next case. Leftovers of the broken stream would
        // spoil this reply.
        EXPECT_EQ(std::exchange(handled, {}), (Replies{{0, "again"}}));
    }
}

TEST_F(NetEngine, AHalfSentRequestFailsTheNextUpdate) {
    // The server reads nothing, and the buffers on the way are small, so the send gives up in the middle.
    server.shrinkBuffer();
    ASSERT_TRUE(net.Connect(server.address()));
    // The send timeout is 10 milliseconds, so the blocked send returns soon instead of waiting for
    // a server that does not read.
    const timeval patience{0, 10'000};
    const int smallBuffer = 1;
    setsockopt(net.GetSocket(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(net.GetSocket(), SOL_SOCKET, SO_SNDBUF, &smallBuffer, sizeof smallBuffer);
    EXPECT_FALSE(request(std::string(30'000, 'x')));

    // The failed send leaves the connection open and the next Update reports it. After half a
    // message, the server would take later bytes for the rest of the body, so only a new
    // connection helps.
    EXPECT_TRUE(net.IsConnected());
    EXPECT_FALSE(net.Update());
    ASSERT_TRUE(net.Connect(server.address()));
    EXPECT_TRUE(request("fresh"));
    EXPECT_TRUE(net.Update());
}

TEST_F(NetEngine, ARefusalOrABadAddressFailsToConnect) {
    // The temporary server is gone at the end of this statement, and its address is left with
    // nobody listening.
    const std::string closed = ServerEnd().address();
    EXPECT_FALSE(net.Connect(closed));
    EXPECT_FALSE(net.Connect("localhost:" + std::to_string(server.port)));
}

TEST_F(NetEngine, WorksWithAHighDescriptor) {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> taken(FD_SETSIZE);
    // dup gives the lowest free number, so FD_SETSIZE copies use up the numbers below that limit.
    // Closing the connection frees one of them, which the extra dup fills, and the new socket has
    // to go above. An fd_set has no room for such a number.
    for (int& descriptor : taken) descriptor = dup(STDERR_FILENO);
    net.CloseConnect();
    taken.push_back(dup(STDERR_FILENO));

    EXPECT_TRUE(net.Connect(server.address()));
    for (const int descriptor : taken) close(descriptor);
    EXPECT_GE(net.GetSocket(), FD_SETSIZE);
    server.send(reply("high"));
    EXPECT_TRUE(update());
    EXPECT_EQ(handled.size(), 1u);
}

TEST(NetAddress, IsADottedQuadWithAnOptionalPort) {
    NETADDR address;
    // Text after the port is ignored, and a missing port reads as 0. A colon with no port after it
    // is an error, though.
    EXPECT_EQ(net_addr_from_str(&address, "10.0.255.4:65535 and more"), 0);
    EXPECT_EQ(address, (NETADDR{NETTYPE_IPV4, {10, 0, 255, 4}, 65535}));
    EXPECT_EQ(net_addr_from_str(&address, "1.2.3.4"), 0);
    EXPECT_EQ(address.port, 0);
    for (const char* bad : {"", "1.2.3", "1.2.3.256", "1..3.4", "-1.2.3.4", "1.2.3.4:", "1.2.3.4:65536", "[::1]:80"})
        EXPECT_EQ(net_addr_from_str(&address, bad), -1) << bad;
}

}  // namespace
