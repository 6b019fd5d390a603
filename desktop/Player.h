// Plays as a person would: looks at the screen, waits, taps and drags. Every touch goes through real dispatch.
#pragma once

#include "Launcher.h"

namespace desktop {

class Player {
public:
    using Match = std::function<bool(const engine::Node&)>;

    explicit Player(Launcher& launcher) : m_launcher(launcher) {}

    void wait(double seconds);
    /// Runs frames in which no game time passes until the game has taken every message that has come, so that what a
    /// staging line pushed is in its state behind whatever other players' pushes came first. The game takes one
    /// message a frame.
    void readAllArrived();
    /// Throws `failure` if the condition does not come true within a minute of game time.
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
