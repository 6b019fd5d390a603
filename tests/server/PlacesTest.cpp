// The server's places, threads and files, held to their share: no few addresses keep another out, and no other user of
// the machine reads the saves.
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "KeyValueText.h"
#include "NetWorker.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "TestPaths.h"

using namespace test;
using Clock = std::chrono::steady_clock;

namespace {

// Measured on the steady clock, so a change of the system time cannot distort it.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string crowdAddress(int index) {
    return "127.0.0." + std::to_string(2 + index);
}

/// The login patience is short, so that a wait past it is quick; the others are the server's own.
class Places : public ServerTest {
protected:
    // Set for the whole suite before its first fixture is built, and removed afterwards so that
    // later suites in the same process do not inherit it.
    static void SetUpTestSuite() { ::setenv("KELMORA_LOGIN_PATIENCE", "1", 1); }
    static void TearDownTestSuite() { ::unsetenv("KELMORA_LOGIN_PATIENCE"); }
};

/// Lines of a crowd that each log in with a token never seen, a few at a time so that each has logged in well within
/// the login patience.
class LoggedInCrowd {
public:
    explicit LoggedInCrowd(std::string server) : m_server(std::move(server)) {}

    // Sends every login of the batch before waiting for any answer, so the lines wait together
    // rather than one after another. The raw pointers stay valid while m_lines grows, because the
    // clients themselves live on the heap.
    void add(const std::string& from, int lines) {
        std::vector<RawClient*> batch;
        for (int line = 0; line < lines; ++line) {
            RawClient& client = *m_lines.emplace_back(std::make_unique<RawClient>(m_server, from));
            m_from.push_back(from);
            client.send(
                RawClient::message(0x8203, 0, RawClient::loginBody("a crowd's token " + std::to_string(++m_made))));
            batch.push_back(&client);
        }
        for (RawClient* client : batch) client->receive();  // its login's answer, or its end
    }

    /// Open lines by address.
    std::map<std::string, int> open() {
        usleep(100'000);  // for the server's last closings to arrive
        std::map<std::string, int> held;
        for (size_t line = 0; line < m_lines.size(); ++line) {
            bool closed = false;
            m_lines[line]->waiting(&closed);
            if (!closed) ++held[m_from[line]];
        }
        return held;
    }

private:
    std::string m_server;
    std::vector<std::unique_ptr<RawClient>> m_lines;
    // Runs parallel to m_lines: the entry at an index is the address that line came from.
    std::vector<std::string> m_from;
    int m_made = 0;
};

TEST_F(Places, LoginsFromAFewAddressesKeepNoOtherAddressOut) {
    LoggedInCrowd crowd(announced("login_server"));
    // 8 times 32 makes 256 lines, which fill the places exactly; the player who logs in next can
    // only get in if one of them is given up.
    constexpr int kAddresses = 8, kEach = 32;
    const auto start = Clock::now();
    for (int address = 0; address < kAddresses; ++address) crowd.add(crowdAddress(address), kEach);
    std::printf("%d lines of %d addresses logged in within %.3f s\n", kAddresses * kEach, kAddresses,
                secondsSince(start));
    std::map<std::string, int> held = crowd.open();
    ASSERT_EQ(held.size(), size_t{kAddresses});
    for (const auto& [from, lines] : held) ASSERT_EQ(lines, kEach) << from << ": the places are all taken";

    enterNewRole("阿远");
    EXPECT_TRUE(connection.IsConnected()) << "a player of another address takes a place of one that holds the most";

    // The crowd comes back on its own addresses, and from a new one.
    for (int address = 0; address < kAddresses; ++address) crowd.add(crowdAddress(address), 4);
    const std::string newcomer = crowdAddress(kAddresses);
    crowd.add(newcomer, kEach);
    // Forgets earlier messages, so that the count of one below can only be the answer to this
    // request.
    heard.clear();
    NetWorker::SendSingleRequestCMD(Cmd::ServerTime);
    settle();
    EXPECT_TRUE(connection.IsConnected() && std::ranges::count(heard, int(Cmd::ServerTime)) == 1)
        << "the player keeps his place";

    held = crowd.open();
    int all = 0;
    for (const auto& [from, lines] : held) all += lines;
    std::printf("after the crowd came back:");
    for (const auto& [from, lines] : held) std::printf(" %s holds %d;", from.c_str(), lines);
    std::printf("\n");
    EXPECT_EQ(all, 255) << "the player holds the last place";
    EXPECT_GE(held[newcomer], kEach / 2) << "the new address took places of those that held more";
    // With 255 lines on nine addresses and none more than one above the newcomer, the newcomer
    // must hold at least 28: with 27 the total could reach only 27 + 8 * 28 = 251.
    for (const auto& [from, lines] : held) EXPECT_LE(lines, held[newcomer] + 1) << from;
}

TEST_F(Places, APlayerWhoTakesHisTimeAtTheRoleCreationIsNotCut) {
    logIn();
    chooseServer();
    usleep(1'500'000);  // past the login patience, at the naming screen
    EXPECT_EQ(createRole("慢郎中"), 0);
    EXPECT_EQ(role.getName(), "慢郎中");
}

/// Clients that each send half a request and come back as soon as they are cut, until told to stop.
class HalfRequests {
public:
    // Deals the lines out to the addresses in turn, so 128 lines of 4 addresses are 32 each. The
    // thread starts only once every line is connected, because it works on m_lines without a lock.
    HalfRequests(const std::string& endpoint, int addresses, int lines) {
        const auto colon = endpoint.find(':');
        m_web = {.sin_family = AF_INET,
                 .sin_port = htons(static_cast<uint16_t>(std::stoi(endpoint.substr(colon + 1)))),
                 .sin_addr = {htonl(INADDR_LOOPBACK)},
                 .sin_zero = {}};
        for (int line = 0; line < lines; ++line) m_lines.push_back({-1, crowdAddress(line % addresses)});
        for (Line& line : m_lines) connect(line);
        m_thread = std::thread([this] { keepComing(); });
    }
    HalfRequests(const HalfRequests&) = delete;
    // The thread must end before the sockets are closed, or it could go on polling closed
    // descriptors and open new ones. Destroying a thread that is still joinable would also end the
    // process.
    ~HalfRequests() {
        stop();
        for (const Line& line : m_lines) close(line.socket);
    }

    int comebacks() const { return m_comebacks; }

    /// Stops them coming back, and counts those that the server still holds.
    int held() {
        stop();
        usleep(100'000);
        int open = 0;
        for (const Line& line : m_lines) {
            char byte;
            open += recv(line.socket, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
        }
        return open;
    }

private:
    struct Line {
        // It is -1 until the first connect, which therefore has nothing to close.
        int socket;
        std::string from;
    };
    // Ends the comebacks even if nobody calls stop.
    static constexpr double kMostSeconds = 60;
    static constexpr useconds_t kBreathUs = 5'000;  // between two rounds of comebacks, for the machine's sake

    // May be called twice, by held and then by the destructor: after the first join the thread is
    // no longer joinable.
    void stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }

    // Binds to the line's own address before connecting, so that the server sees it as the sender;
    // port 0 lets the system choose one. The request lacks the blank line that ends its headers,
    // so the server is left waiting for the rest.
    void connect(Line& line) {
        if (line.socket >= 0) close(line.socket);
        line.socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, line.from.c_str(), &local.sin_addr);
        bind(line.socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        if (::connect(line.socket, reinterpret_cast<const sockaddr*>(&m_web), sizeof m_web) != 0) return;
        const std::string half = "GET /config/upgrade.php?platform_id=5 HTTP/1.1\r\nHost: x\r\n";
        ::send(line.socket, half.data(), half.size(), MSG_NOSIGNAL);
    }

    void keepComing() {
        const auto start = Clock::now();
        while (!m_stop && secondsSince(start) < kMostSeconds) {
            std::vector<pollfd> watched;
            for (const Line& line : m_lines) watched.push_back({line.socket, POLLIN, 0});
            // The wait is limited to 10 ms so that the loop soon notices m_stop even when no line
            // is cut.
            if (poll(watched.data(), watched.size(), 10) <= 0) continue;
            for (size_t at = 0; at < watched.size(); ++at) {
                // Any event counts, not just POLLIN, as poll also reports hang-ups and errors that
                // were not asked for.
                if (watched[at].revents == 0) continue;
                char byte;
                // A byte means that the server has sent something and the line has not reached its
                // end; only an end or an error brings the client back.
                if (recv(m_lines[at].socket, &byte, 1, MSG_DONTWAIT) > 0) continue;
                connect(m_lines[at]);
                ++m_comebacks;
            }
            usleep(kBreathUs);
        }
    }

    sockaddr_in m_web{};
    std::vector<Line> m_lines;
    // Atomic, like the counter below, because the test's thread and the crowd's thread both use
    // it.
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_comebacks = 0;
    std::thread m_thread;
};

TEST_F(Places, HalfRequestsOfAFewAddressesLeaveTheUpdateCheckAThread) {
    struct Case {
        int addresses, lines;
    };
    constexpr int kMostFromOneAddress = 32, kMostOfAll = 256;
    // The bounds on held lines come to 32, 128, 256 and 256. The last crowd has 32 lines on each
    // of 16 addresses, 512 in all, so there the total is what limits it.
    for (const Case crowd : {Case{1, 128}, Case{4, 128}, Case{16, 128}, Case{16, 512}}) {
        HalfRequests half(server->endpoint(), crowd.addresses, crowd.lines);
        usleep(300'000);
        double longest = 0;
        for (int check = 0; check < 6; ++check) {
            httplib::Client client(server->endpoint());
            // Far above the one second allowed below, so that a slow answer is measured and
            // reported instead of ending as a failed request.
            client.set_read_timeout(15);
            const auto start = Clock::now();
            const auto answer = client.Get("/config/upgrade.php?platform_id=5");
            longest = std::max(longest, secondsSince(start));
            ASSERT_TRUE(answer) << crowd.addresses;
            EXPECT_NE(Utility::ParseKeyValues(answer->body)["login_server"], "");
            usleep(200'000);
        }
        // The comebacks are read first, since held stops the crowd; until here it has kept coming
        // through all six checks.
        const int comebacks = half.comebacks(), held = half.held();
        std::printf("%d half requests of %d addresses, %d comebacks, %d held: the longest update check took %.3f s\n",
                    crowd.lines, crowd.addresses, comebacks, held, longest);
        EXPECT_LT(longest, 1.0) << crowd.lines << " of " << crowd.addresses << " addresses";
        EXPECT_LE(held, std::min(kMostFromOneAddress * crowd.addresses, kMostOfAll))
            << crowd.lines << " of " << crowd.addresses;
    }
}

TEST_F(Places, TheSavesAreTheirOwnersAlone) {
    const auto saves = scratchDir() / "server";
    using std::filesystem::perms;
    // Keeps only the bits of the group and of others, so none means that the owner alone has
    // access.
    const auto othersMay = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all);
    };
    const auto expectOwnersAlone = [&](const char* when) {
        EXPECT_EQ(othersMay(saves), perms::none) << when;
        int files = 0;
        for (const auto& file : std::filesystem::directory_iterator(saves)) {
            EXPECT_EQ(othersMay(file.path()), perms::none) << when << ": " << file.path().filename();
            ++files;
        }
        // Without a least number the loop would also pass on an empty directory.
        EXPECT_GE(files, 4) << "the save, its log and index, and the key";
    };

    enterNewRole();
    // SQLite keeps this log beside an open database, so the check runs while the server is up and
    // covers it too.
    ASSERT_TRUE(std::filesystem::exists(saves / "world.sqlite-wal"));
    expectOwnersAlone("new saves");

    // Saves of a server that let anyone read them, and the traffic that it keeps beside them.
    logOut();
    // The server is stopped before the permissions are loosened, so that the next one finds them
    // so at its start. The directory gets 0755, and each entry gains reading for group and others.
    server.reset();
    std::filesystem::permissions(
        saves, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
    for (const auto& file : std::filesystem::directory_iterator(saves))
        std::filesystem::permissions(file.path(), perms::group_read | perms::others_read,
                                     std::filesystem::perm_options::add);
    ::setenv("KELMORA_RECORD", "1", 1);
    // Starts on the same directory, so it has to tighten what is already there rather than create
    // it. The variable is set around this start alone.
    server.emplace(desktop::Options{.dataDir = scratchDir(), .seed = 1});
    ::unsetenv("KELMORA_RECORD");
    enter();
    ASSERT_TRUE(std::filesystem::exists(saves / "traffic"));
    expectOwnersAlone("older saves");
}

}  // namespace
