// Killed processes, a full disk and damaged saves: the next start works, and has all that the server confirmed.
#include <sys/mman.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "EmailData.h"
#include "Game.h"
#include "GameEntry.h"
#include "GameLogicInfo.h"
#include "KXFileSystem.h"
#include "Role.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using KXFoundation::FileSystem;

constexpr uint32_t kDiamonds = 100000;
constexpr size_t kMails = 2;

void save() {
    entry::EnterBackground();
    entry::EnterForeground();
}

void createShopper(Game& game) {
    game.enterNewRole();
    game.play("server diamonds " + std::to_string(kDiamonds));
    game.play("server mail copies " + std::to_string(kMails) + " 欢迎上岛");
}

/// Enters the game, and returns how many props the shopper has bought. The activities that come and go stay away:
/// a rebate's reward would come over the shop, and pay diamonds.
uint32_t enterAsShopper(Game& game) {
    game.play("server calendar off\ninclude parts/login-again.txt");
    const uint32_t bought = Game::owned(Game::kProp);
    EXPECT_EQ(Role::getInstance()->getDiamond(), kDiamonds - bought * Game::kPropPrice);
    EXPECT_EQ(QXGame::Logic().mail().systemMails.size(), kMails);
    return bought;
}

// ---- SIGKILL ----

enum class Victim { Client, Server };

struct Killings {
    Victim victim;
    unsigned count;
};

/// Buys and saves until the process dies or the connection is lost. `confirmed` follows the server's word.
void shopUntilKilled(Game& game, Victim victim, std::chrono::microseconds delay, uint32_t& confirmed) {
    game.openShopAtProps();
    const std::jthread killer(
        [delay, process = victim == Victim::Client ? getpid() : game.launcher.server().process()] {
            std::this_thread::sleep_for(delay);
            kill(process, SIGKILL);
        });
    game.launcher.onFrame = [&confirmed] { confirmed = std::max(confirmed, Game::owned(Game::kProp)); };
    game.playsIntoError([&] {
        while (true) {
            game.buyProp();
            save();
        }
    });
    // With the server gone, trying again can only fail, and must say so.
    game.reconnect();
    game.play("expect 登陆服务器失败\nexpect-none QXWaitingDialog");
}

class Killed : public testing::TestWithParam<Killings> {};

TEST_P(Killed, LosesNothingThatWasConfirmed) {
    constexpr unsigned kLongestDelayMicroseconds = 600'000;
    const Victim victim = GetParam().victim;
    ASSERT_TRUE(Game::launch(createShopper));

    void* shared = mmap(nullptr, sizeof(uint32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    uint32_t& confirmed = *static_cast<uint32_t*>(shared);
    const auto resume = [&](Game& game) {
        const uint32_t bought = enterAsShopper(game);
        EXPECT_TRUE(bought == confirmed || bought == confirmed + 1)
            << bought << " bought, " << confirmed << " confirmed";
        confirmed = bought;
    };
    std::mt19937 random;
    for (unsigned round = 0; round < GetParam().count; ++round) {
        const std::chrono::microseconds delay(random() % kLongestDelayMicroseconds);
        const int status = Game::finish(Game::start([&](Game& game) {
            resume(game);
            if (!HasFailure()) shopUntilKilled(game, victim, delay, confirmed);
        }));
        ASSERT_EQ(status, victim == Victim::Client ? SIGKILL : 0) << "in round " << round;
    }
    Game::launch(resume);
    std::printf("total: %u kills\ntotal: %u purchases between kills\n", GetParam().count, confirmed);
    munmap(shared, sizeof confirmed);
}

INSTANTIATE_TEST_SUITE_P(Short, Killed, testing::Values(Killings{Victim::Client, 2}, Killings{Victim::Server, 2}));
INSTANTIATE_TEST_SUITE_P(Long, Killed, testing::Values(Killings{Victim::Client, 30}, Killings{Victim::Server, 30}));

// ---- The disk ----

/// Writes of that process beyond that many bytes of a file fail from now on.
void limitFiles(pid_t process, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

/// The same for client and server.
void limitFiles(Game& game, rlim_t bytes) {
    for (const pid_t process : {getpid(), game.launcher.server().process()}) limitFiles(process, bytes);
}

TEST(FullDisk, RefusesWhatCannotBeKeptAndSparesTheOldSaves) {
    constexpr rlim_t kPartOfASave = 10;
    Game::launch([](Game& game) {
        createShopper(game);
        game.openShopAtProps();
        game.buyProp();
        save();

        game.play("allow SaveFiles.cpp");
        limitFiles(game, kPartOfASave);
        game.buyProp();
        save();
        limitFiles(game, RLIM_INFINITY);
        EXPECT_EQ(Game::owned(Game::kProp), 1u);
        game.buyProp();
    });
    Game::launch([](Game& game) { EXPECT_EQ(enterAsShopper(game), 2u); });
}

/// The disk fills up in one process, at every `stride`th byte of what it writes next, from `first` up to `last`.
struct Fills {
    Victim victim;
    size_t first;
    size_t stride;
    size_t last;
};

class FillingDisk : public testing::TestWithParam<Fills> {};

TEST_P(FillingDisk, LosesNothingThatWasConfirmed) {
    const auto [victim, first, stride, last] = GetParam();
    ASSERT_TRUE(Game::launch(createShopper));
    void* shared = mmap(nullptr, sizeof(uint32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    uint32_t& believed = *static_cast<uint32_t*>(shared);
    unsigned refused = 0;
    ASSERT_TRUE(Game::launch([&](Game& game) {
        enterAsShopper(game);
        game.play("allow SaveFiles.cpp");
        game.openShopAtProps();
        const pid_t process = victim == Victim::Client ? getpid() : game.launcher.server().process();
        // The server's journal grows at its end; the client writes each save anew.
        const fs::path journal = Game::dataDir() / "server/world.sqlite-wal";
        for (size_t cut = first; cut <= last; cut += stride) {
            const uint32_t before = Game::owned(Game::kProp);
            const size_t written = victim == Victim::Server && fs::exists(journal) ? fs::file_size(journal) : 0;
            limitFiles(process, written + cut);
            game.buyProp();
            save();
            limitFiles(process, RLIM_INFINITY);
            refused += Game::owned(Game::kProp) == before;
        }
        game.buyProp();
        believed = Game::owned(Game::kProp);
        std::printf("total: %zu fills of the disk\ntotal: %u purchases refused for a full disk\n",
                    (last - first) / stride + 1, refused);
    }));
    Game::launch([&](Game& game) { EXPECT_EQ(enterAsShopper(game), believed); });
    munmap(shared, sizeof believed);
}

// A purchase adds about two pages to the server's journal, and the client's saves are a few hundred bytes.
INSTANTIATE_TEST_SUITE_P(Short, FillingDisk,
                         testing::Values(Fills{Victim::Client, 40, 1, 40}, Fills{Victim::Server, 5000, 1, 5000}));
INSTANTIATE_TEST_SUITE_P(Long, FillingDisk,
                         testing::Values(Fills{Victim::Client, 0, 1, 1200}, Fills{Victim::Server, 0, 3, 12400}));

using Saves = std::map<fs::path, std::string>;

Saves readSaves() {
    Saves saves;
    for (const fs::directory_entry& file : fs::directory_iterator(Game::dataDir() / "client"))
        if (file.is_regular_file()) saves[file] = FileSystem::LoadFile(file.path()).value();
    return saves;
}

/// The distance between one cut and the next, and how many of them share a start of the program.
struct Cuts {
    size_t stride;
    size_t perLaunch;
};

class CutSaves : public testing::TestWithParam<Cuts> {};

TEST_P(CutSaves, StillStartTheGame) {
    const Cuts cuts = GetParam();
    ASSERT_TRUE(Game::launch(createShopper));
    const Saves whole = readSaves();
    const auto cutAllAt = [&](size_t size) {
        for (const auto& [path, bytes] : whole) FileSystem::SaveFile(path, bytes.substr(0, size));
    };
    size_t longest = 0;
    for (const auto& [path, bytes] : whole) longest = std::max(longest, bytes.size());

    for (size_t first = 0; first < longest; first += cuts.stride * cuts.perLaunch) {
        cutAllAt(first);
        ASSERT_TRUE(Game::launch([&](Game& game) {
            enterAsShopper(game);
            for (size_t later = 1; later < cuts.perLaunch; ++later) {
                game.play("include parts/logout.txt");
                cutAllAt(first + later * cuts.stride);
                enterAsShopper(game);
            }
        })) << "from byte "
            << first;
    }
    std::printf("total: %zu cuts of %zu saves\n", longest / cuts.stride, whole.size());
}

INSTANTIATE_TEST_SUITE_P(Short, CutSaves, testing::Values(Cuts{23, 12}));
INSTANTIATE_TEST_SUITE_P(Long, CutSaves, testing::Values(Cuts{1, 37}));

}  // namespace
}  // namespace test
