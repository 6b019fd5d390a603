// One role's busy day (a world line, a mail, a guild founded, a card bought in a building, a gift from the board and a
// house taken), broken at one message of it: the line drops there, before or halfway through the message, or the
// client or the server is killed. The game comes back to the login, the client's books after it are the server's,
// and the day can be finished, with everything paid once.
#include <sys/mman.h>

#include <csignal>

#include "Format.h"
#include "Game.h"
#include "GameLogicInfo.h"
#include "Proxy.h"
#include "Role.h"
#include "SociatyData.h"
#include "TestPaths.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Way = Passing::Way;

enum class Mishap { Drop, DropHalfway, KillClient, KillServer };

/// The parts of the day, in their order.
enum Stage : int { kChat, kMail, kGuild, kBuilding, kGift, kHouse, kStages };

constexpr uint32_t kChatPrice = 1, kGuildPrice = 100;        // diamonds
constexpr uint32_t kBuildingPrice = 300, kThrowPrice = 100;  // coins
/// A card from the building and a gift from the board.
constexpr uint32_t kPiecesGained = 2;

/// Exit status of a launch whose day was over before that message.
constexpr int kNoSuchMessage = 3;

/// Shared by the test and the launches that it forks, which may be killed.
struct Progress {
    uint32_t coins = 0, diamonds = 0, pieces = 0;  ///< At the start of the day.
    std::atomic<int> stage = -1;                   ///< Being played now.
    std::atomic<int> struck = -1;                  ///< Where the mishap came; -1 until it has.
    std::atomic<int> finished = 0;                 ///< Stages that the client saw to their end.
};

Progress* progress = nullptr;

bool shows(const std::string& className) {
    return !desktop::Player::find([&](const engine::Node& node) { return node.className() == className; }).empty();
}

/// After a login: the main screen, with the notice that may greet it closed.
void settleHome(Game& game) {
    game.play("wait 2\nwait-gone QXWaitingDialog");
    if (shows("QXActivityFrameUI")) game.play("tap onClose\nwait-gone QXActivityFrameUI");
    game.play("wait-for QXMainUILayer");
}

/// Each card is a piece, and so is each item of a stack.
uint32_t pieces() {
    const Role& role = *Role::getInstance();
    uint32_t count = static_cast<uint32_t>(role.data().inventory().getAllDCards().size());
    for (const Item* stack : role.data().inventory().getAllSCards()) count += stack->getNum();
    return count;
}

std::set<std::string> linesOf(const std::string& text, const std::string& between) {
    std::set<std::string> lines;
    for (size_t at = 0, end; at <= text.size(); at = end + between.size()) {
        end = std::min(text.find(between, at), text.size());
        if (end > at) lines.insert(text.substr(at, end - at));
    }
    return lines;
}

std::string joined(const std::set<std::string>& lines) {
    return std::accumulate(lines.begin(), lines.end(), std::string(),
                           [](std::string all, const std::string& line) { return std::move(all) + line + '\n'; });
}

/// What the client shows as its own: money, cards, guild, house, and the relations that the social screen fetches.
std::string clientBooks(Game& game) {
    game.play("tap onSociaty\nwait-for QXConnectionUI\nwait 2\ntap onClose\nwait-gone QXConnectionUI");
    std::set<std::string> lines = linesOf(Game::books(), "\n");
    const role_base_info& record = Role::getInstance()->record();
    lines.insert(Utility::Format("guild %u", uint32_t{record.guild_leader_id}));
    lines.insert(Utility::Format("house %u/%u", uint32_t{record.house.area_id}, uint32_t{record.house.house_index}));
    for (const relation_info& relation : QXGame::Logic().sociaty().relations)
        lines.insert(Utility::Format("relation %u: %u", uint32_t{relation.role_id}, int{relation.flags}));
    return joined(lines);
}

/// The server answers from its saves, read anew for the question.
std::string serverBooks(Game& game) {
    return joined(linesOf(game.launcher.server().tell("books"), "; "));
}

void expectBooksAgree(Game& game, const char* when) {
    const std::string client = clientBooks(game);
    EXPECT_EQ(client, serverBooks(game)) << when;
}

/// Whether the books show the stage's work as done. A mail leaves nothing in them.
bool isDone(int stage) {
    const Role& role = *Role::getInstance();
    switch (stage) {
        case kChat: return role.getDiamond() < progress->diamonds;
        case kMail: return true;
        case kGuild: return role.record().guild_leader_id != 0;
        case kBuilding: return role.getCoin() < progress->coins && pieces() > progress->pieces;
        case kGift: return role.getCoin() < progress->coins - kBuildingPrice;
        case kHouse: return role.record().house.area_id != 0;
        default: return false;
    }
}

/// Plays the day from that stage on. Each stage looks first whether the server had already done its work.
void playDay(Game& game, int from) {
    constexpr const char* kParts[] = {"say-in-world",    "mail-a-painter", "found-guild",
                                      "buy-in-building", "throw-for-gift", "take-empty-house"};
    for (int stage = from; stage < kStages; ++stage) {
        progress->stage = stage;
        // A mail that may not have gone out goes again.
        if (stage == kMail || !isDone(stage)) {
            // A card that was paid for waits in the tray, and leaving the building picks it up.
            if (stage == kBuilding && Role::getInstance()->getCoin() < progress->coins)
                game.play("include parts/enter-building.txt\ninclude parts/leave-building.txt");
            else
                game.play(Utility::Format("include parts/%s.txt", kParts[stage]));
        }
        progress->finished = stage + 1;
    }
}

/// A new login at the end of the day shows all of it, paid once, on both sides.
void expectDayDone(Game& game) {
    game.play("include parts/logout.txt\ninclude parts/login-again.txt");
    settleHome(game);
    expectBooksAgree(game, "at the end of the day");
    const Role& role = *Role::getInstance();
    EXPECT_EQ(role.getDiamond(), progress->diamonds - kChatPrice - kGuildPrice);
    EXPECT_EQ(role.getCoin(), progress->coins - kBuildingPrice - kThrowPrice);
    EXPECT_EQ(pieces(), progress->pieces + kPiecesGained);
    EXPECT_NE(uint32_t{role.record().guild_leader_id}, 0u);
    EXPECT_NE(uint32_t{role.record().house.area_id}, 0u);
}

/// Back in the game after the mishap: the same books on both sides, and the rest of the day.
void finishDay(Game& game) {
    expectBooksAgree(game, "after the mishap");
    for (int stage = 0; stage < progress->finished; ++stage)
        EXPECT_TRUE(isDone(stage)) << "stage " << stage << " was over before the mishap, yet is lost";
    playDay(game, progress->finished);
    expectDayDone(game);
}

/// Every `stride`th message that goes one way, from the `first` to the `last`.
struct Mishaps {
    Mishap mishap;
    Way way;
    unsigned first;
    unsigned stride = 1;
    unsigned last = first;
};

const char* nameOf(Mishap mishap) {
    constexpr const char* kNames[] = {"dropped the line", "dropped the line halfway", "killed the client",
                                      "killed the server"};
    return kNames[static_cast<int>(mishap)];
}

/// Plays the day until the mishap at that message; a lost line is mended in the same launch.
void playDayUntil(Game& game, Mishap mishap, Way way, unsigned ordinal) {
    const pid_t victim = mishap == Mishap::KillClient ? getpid() : game.launcher.server().process();
    std::atomic<bool> counting = false;
    std::atomic<unsigned> passed = 0;
    const Proxy proxy(game.launcher, [&](Passing& message) {
        if (!counting || message.way != way || passed++ != ordinal) return;
        progress->struck = progress->stage.load();
        std::printf("%s at %s %u, 0x%04x, in stage %d\ntotal: 1 mishaps on a busy day\n", nameOf(mishap),
                    way == Way::ToServer ? "request" : "reply", ordinal, message.header.command,
                    progress->struck.load());
        std::fflush(stdout);
        switch (mishap) {
            case Mishap::Drop: message.dropAfter = 0; break;
            case Mishap::DropHalfway: message.dropAfter = (KXNetWork::kHeaderSize + message.body.size()) / 2; break;
            case Mishap::KillClient:
            case Mishap::KillServer: kill(victim, SIGKILL); break;
        }
    });
    game.play("include parts/login-again.txt");
    settleHome(game);
    counting = true;
    const auto playOn = [&] {
        playDay(game, kChat);
        game.play("wait 3");
    };
    if (!game.playsIntoLoss(playOn, passed, ordinal)) {
        std::printf("the day has %u %s\n", passed.load(), way == Way::ToServer ? "requests" : "replies and pushes");
        std::fflush(stdout);
        std::_Exit(kNoSuchMessage);
    }
    game.reconnect();
    // With the server gone the proxy takes the login and hangs up, which the game tells as a lost line.
    if (mishap == Mishap::KillServer) return game.play("wait 3\nwait-for QXErrorDialog\nexpect-none QXWaitingDialog");
    settleHome(game);
    finishDay(game);
}

class BusyDay : public testing::TestWithParam<Mishaps> {
protected:
    void SetUp() override {
        void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        progress = new (shared) Progress;
        ASSERT_TRUE(Game::launch([](Game& game) {
            game.play("include parts/busy-day-role.txt");
            progress->coins = Role::getInstance()->getCoin();
            progress->diamonds = Role::getInstance()->getDiamond();
            progress->pieces = pieces();
        }));
        fs::copy(Game::dataDir(), dayStart(), fs::copy_options::recursive);
    }
    void TearDown() override {
        progress->~Progress();
        munmap(progress, sizeof(Progress));
    }

    static fs::path dayStart() { return scratchDir() / "day-start"; }
};

TEST_P(BusyDay, ComesBackToTheSameBooksAndCanBeFinished) {
    const auto [mishap, way, first, stride, last] = GetParam();
    for (unsigned ordinal = first; ordinal <= last; ordinal += stride) {
        fs::remove_all(Game::dataDir());
        fs::copy(dayStart(), Game::dataDir(), fs::copy_options::recursive);
        progress->stage = progress->struck = -1;
        progress->finished = 0;
        const int status = Game::finish(
            Game::start([=, mishap = mishap, way = way](Game& game) { playDayUntil(game, mishap, way, ordinal); }));
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSuchMessage) {
            EXPECT_GT(ordinal, first) << "the day has no message " << first;
            break;
        }
        EXPECT_EQ(status, mishap == Mishap::KillClient ? SIGKILL : 0) << nameOf(mishap) << " at message " << ordinal;
        if (mishap == Mishap::KillClient || mishap == Mishap::KillServer)
            EXPECT_TRUE(Game::launch([](Game& game) {
                game.play("include parts/login-again.txt");
                settleHome(game);
                finishDay(game);
            })) << "after it "
                << nameOf(mishap) << " at message " << ordinal;
    }
}

/// Each mishap at each message both ways, in that many lanes that run side by side.
std::vector<Mishaps> everyMessage(unsigned lanes) {
    std::vector<Mishaps> all;
    for (const Mishap mishap : {Mishap::Drop, Mishap::DropHalfway, Mishap::KillClient, Mishap::KillServer})
        for (const Way way : {Way::ToServer, Way::ToClient})
            for (unsigned lane = 0; lane < lanes; ++lane) all.push_back({mishap, way, lane, lanes, UINT_MAX});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Short, BusyDay,
                         testing::Values(Mishaps{Mishap::Drop, Way::ToClient, 12},
                                         Mishaps{Mishap::DropHalfway, Way::ToServer, 16},
                                         Mishaps{Mishap::KillClient, Way::ToClient, 7},
                                         Mishaps{Mishap::KillServer, Way::ToServer, 14}));
INSTANTIATE_TEST_SUITE_P(Long, BusyDay, testing::ValuesIn(everyMessage(2)));

}  // namespace
}  // namespace test
