// The whole game with its local server, played in a process of its own, so that each launch is a real start, may be
// killed, and is checked for leaks when it ends.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "Monkey.h"
#include "Script.h"

namespace test {

/// The role's money and cards, one a line.
using Books = std::string;

class Game {
public:
    /// Starts on the test's data folder, plays, and quits. Returns whether all went well; the test fails if not.
    static bool launch(const std::function<void(Game&)>& play, unsigned seed = 1);
    /// The same in two halves. `finish` returns the wait status.
    static pid_t start(const std::function<void(Game&)>& play, unsigned seed = 1);
    static int finish(pid_t process);

    static std::filesystem::path dataDir();

    /// Script commands, one a line; `include` starts from tests/journeys.
    void play(const std::string& lines);
    /// The tutorial's journey from a fresh account, taken as a player would: a name that is taken is drawn again.
    void playTutorial();
    /// Gives a new account a role that is past the tutorial, and enters the game.
    void enterNewRole(const std::string& name = "阿海");
    /// Plays until the error dialog opens, and tells whether it did.
    bool playsIntoError(const std::function<void()>& playOn);
    /// Plays into the loss of the line that a proxy brings about once `passed` goes beyond `ordinal`, and tells whether
    /// it came. The test fails if the game never notices it.
    bool playsIntoLoss(const std::function<void()>& playOn, const std::atomic<unsigned>& passed, unsigned ordinal);
    /// From the connection-lost dialog, which must be there without a spinner, back into the game.
    void reconnect();

    /// A prop that is sold without limit, at a fixed price.
    static constexpr uint32_t kProp = 145102, kPropPrice = 2;
    void openShopAtProps();
    /// Up to the dialog that asks how many.
    void chooseProp();
    void buyProp();

    /// Lets the monkey play on until the tutorial is over and the main screen is at rest.
    void findWayHome();
    /// Compares what the client believes that it has with what the server tells it at a new login.
    void expectSameBooksOnBothSides();

    static Books books();
    static uint32_t owned(uint32_t templateId);

    desktop::Launcher launcher;
    desktop::Player player{launcher};
    desktop::Monkey monkey;

private:
    explicit Game(const desktop::Options& options) : launcher(options), monkey(player, *options.seed) {}

    desktop::Script m_script{launcher};
};

}  // namespace test
