// Taps and drags at random, mostly on the controls in front, and notices when the game stops answering.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <set>

#include "Player.h"

namespace desktop {

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : m_player(player), m_random(seed) {}

    /// Throws if a spinner or a touch blocker stays for good, or a button takes a tap from under a dialog.
    /// KELMORA_VERBOSE=1 shows every step.
    void play(unsigned steps);
    /// The same, but it taps a way back (a close, quit, cancel or back button) in front every other time.
    void playHomeward(unsigned steps);

    /// What a player who is bent on something taps when it is in front of him, as often as he follows the tutorial's
    /// hand; the rest of his taps stay his own. An empty one leads nowhere.
    using Lure = std::function<bool(const engine::Node&)>;
    void follow(Lure lure) { m_lure = std::move(lure); }

    /// The classes of all the nodes that it has had before its eyes.
    const std::set<std::string>& classesSeen() const { return m_classesSeen; }
    /// The controls that it has before its eyes now, a line each: for a failure's message.
    std::string describeControls();

private:
    struct Control {
        engine::Node* node;
        /// Where it is and what it is called, which tells it from others on later visits too.
        std::string label;
        /// A dialog's blocker is drawn over it and keeps touches from it.
        bool covered;
        /// It closes what it belongs to, or goes back.
        bool wayBack;
        /// What tells the nearest such blocker, and where it is.
        std::string coverLabel;
    };
    struct View {
        std::vector<Control> controls;
        engine::Node* hand = nullptr;
        /// The ring of sparks with which a card screen suggests the next tap, as the tutorial there does.
        engine::Node* hint = nullptr;
        bool spinner = false;
    };

    View look();
    void checkProgress(const View& view);
    engine::Point aim(const View& view);
    const Control* choose(const View& view);
    void touch(const View& view, engine::Point point);
    double pause();

    bool chance(unsigned percent) { return m_random() % 100 < percent; }
    engine::Point anywhere();

    Player& m_player;
    std::mt19937 m_random;
    std::set<std::string> m_classesSeen;
    std::map<std::string, unsigned> m_taps;
    std::set<std::string> m_offered;
    unsigned m_sameSteps = 0;
    Patience m_standstill;
    bool m_homeward = false;
    Lure m_lure;
};

}  // namespace desktop
