// Plays as a person would: looks at the screen, waits, taps and drags. Every touch goes through real dispatch.
#pragma once

#include <chrono>

#include "Launcher.h"

namespace desktop {

/// Runs out only when game time and wall time have both run that long. Headless game time runs far ahead of the wall
/// clock while nothing is awaited, and a busy machine may keep the server from speaking for longer than that.
class Patience {
public:
    static constexpr double kSeconds = 60;

    explicit Patience(double seconds = kSeconds);
    bool isOver() const;

private:
    double m_gameEnd;
    std::chrono::steady_clock::time_point m_wallEnd;
};

class Player {
public:
    using Match = std::function<bool(const engine::Node&)>;

    explicit Player(Launcher& launcher) : m_launcher(launcher) {}

    void wait(double seconds);
    /// Runs frames in which no game time passes until the game has taken every message that has come, so that what a
    /// staging line pushed is in its state behind whatever other players' pushes came first. The game takes one
    /// message a frame.
    void readAllArrived();
    /// Throws `failure` if the condition does not come true within a minute, of game time and of wall time both.
    void waitUntil(const std::function<bool()>& condition, const std::string& failure);

    /// The visible nodes that match, in the order in which they are drawn.
    static std::vector<engine::Node*> find(const Match& match);

    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    /// The two halves of a drag, without the pause that follows it.
    void press(engine::Point point);
    void release(engine::Point from, engine::Point to);
    /// Waits for a match and for it to stop sliding, then taps it: the `ordinal`th, or with 0 the topmost.
    void tapNode(const Match& match, size_t ordinal, const std::string& failure);

private:
    Launcher& m_launcher;
};

}  // namespace desktop
