// How an open screen follows a day that turns while it is open: the server renews its daily counters at midnight, and
// the client asks for them in the frame in which its clock passes midnight.
#pragma once

#include <functional>

#include "ChangeCounter.h"

namespace engine {
class Node;
}  // namespace engine

class DayTurnWatch {
public:
    /// Calls `redraw` in the first frame, with the node on stage, after the counters of a new day have come from the
    /// server (or the turn has ended without them), and no answer is awaited, so that `redraw` may ask for more. A
    /// screen starts it as it enters; one that comes back on stage redraws then what turned while it was away.
    void Start(engine::Node* node, std::function<void()> redraw);

    /// From the frame in which the day turned until the screen has redrawn the new day's counters: what it holds of
    /// free draws, tries and claims is yesterday's, so it neither charges, refuses nor warns on them.
    bool Due() const;

private:
    QXGame::ChangeCounter m_seen;
    bool m_started = false;
};
