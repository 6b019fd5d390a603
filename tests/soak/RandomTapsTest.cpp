// The monkey, let loose on three kinds of account.
#include "CardTables.h"
#include "Format.h"
#include "Game.h"
#include "QXCardType.h"
#include "QXNodeLoaderLibrary.h"
#include "Sight.h"
#include "engine/Director.h"

namespace test {
namespace {

enum class Account { Fresh, AtTutorialsEnd, Rich };

struct Outing {
    Account account;
    unsigned seed;
    unsigned steps;
};

/// Everything is open to it, and it owns some of every kind of card.
void enterRichRole(Game& game) {
    constexpr unsigned kEveryNthCard = 4, kCopies = 2, kStack = 30;
    game.enterNewRole();
    game.play(R"(server level 90
                 server star 7
                 server vip 6
                 server progress 20
                 server coins 50000000
                 server diamonds 200000
                 server mail copies 3 with 11001 1 岛上的礼物)");
    unsigned count = 0;
    for (const CardRecord& card : QXCardTable::getInstance()->rows()) {
        const bool stacks = !QXCardType::isEquippedType(card.type);
        if (stacks || ++count % kEveryNthCard == 0)
            game.launcher.server().tell(Utility::Format("card %u %u", card.id, stacks ? kStack : kCopies));
    }
    game.play("server drop");
    game.reconnect();
}

class RandomTaps : public testing::TestWithParam<Outing> {};

TEST_P(RandomTaps, BreakNothing) {
    constexpr unsigned kStepsBetweenAudits = 1000;
    constexpr unsigned kFramesBetweenPictures = 400;  // headless frames are not drawn otherwise
    const Outing outing = GetParam();
    const auto play = [&](Game& game) {
        if (outing.account == Account::AtTutorialsEnd) game.playTutorial();
        if (outing.account == Account::Rich) enterRichRole(game);
        game.launcher.onFrame = [frames = 0u]() mutable {
            if (++frames % kFramesBetweenPictures == 0) engine::director().screenshot();
        };
        for (const auto& entry : QXNodeLoaderLibrary::getSigleton().entries())
            std::printf("registered: %s\n", entry.name.c_str());
        for (unsigned done = 0; done < outing.steps; done += kStepsBetweenAudits) {
            game.monkey.play(std::min(kStepsBetweenAudits, outing.steps - done));
            game.findWayHome();
            game.expectSameBooksOnBothSides();
            // After every audit, so that a run that is stopped still tells what it saw.
            for (const std::string& name : game.monkey.classesSeen()) std::printf("seen: %s\n", name.c_str());
            std::fflush(stdout);
        }
        std::printf("total: %u random steps\n", outing.steps);
    };
    Game::launch(play, outing.seed);
}

std::vector<Outing> outings(unsigned firstSeed, unsigned count, unsigned steps) {
    constexpr std::array kAccounts{Account::Fresh, Account::AtTutorialsEnd, Account::Rich};
    std::vector<Outing> all;
    for (unsigned seed = firstSeed; seed < firstSeed + count; ++seed)
        all.push_back({kAccounts[seed % kAccounts.size()], seed, steps});
    return all;
}

std::string nameOf(const testing::TestParamInfo<Outing>& info) {
    constexpr std::array kNames{"Fresh", "AtTutorialsEnd", "Rich"};
    return kNames[size_t(info.param.account)] + std::to_string(info.param.seed);
}

engine::Point middleOfTopmost(std::string_view name) {
    const auto nodes = desktop::Player::find([&](const engine::Node& node) { return desktop::isCalled(node, name); });
    if (nodes.empty()) throw std::runtime_error("nothing called " + std::string(name));
    return desktop::middleOf(*nodes.back());
}

// What the monkey found, played again in a few touches.

TEST(RandomTaps, CloseAShopUnderItsNewSpinner) {
    Game::launch([](Game& game) {
        game.enterNewRole();
        const engine::Point shop = middleOfTopmost("onShop");
        game.player.press(shop);
        game.player.release(shop, shop);
        // The finger is down before the shop asks for its goods, and comes up after.
        const engine::Point close = middleOfTopmost("onClose");
        game.player.press(close);
        game.play("wait-for QXWaitingDialog");
        game.player.release(close, close);
        game.play("wait-gone QXShopUI\nwait 3\nexpect-none QXWaitingDialog");
    });
}

INSTANTIATE_TEST_SUITE_P(Short, RandomTaps, testing::ValuesIn(outings(0, 3, 500)), nameOf);
INSTANTIATE_TEST_SUITE_P(Long, RandomTaps, testing::ValuesIn(outings(3, 27, 4000)), nameOf);

}  // namespace
}  // namespace test
