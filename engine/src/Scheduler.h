// Ticks the actions and timers of all nodes, and keeps removed nodes until the frame ends.
#pragma once

#include "engine/Actions.h"

namespace engine {

/// A running action, or a timer.
struct Task {
    Node* node = nullptr;
    ActionRef action;

    std::string key;
    std::function<void(float)> callback;
    double interval = 0;
    double sinceCall = 0;
    bool once = false;

    double elapsed = 0;
    bool begun = false;
    bool stopped = false;
};

/// Durations come as floats and ticks are summed, so "the time has come" needs this much slack.
inline constexpr double kTimeSlack = 1e-4;

class Scheduler {
public:
    void add(Ref<Task> task) { m_tasks.push_back(std::move(task)); }
    /// Actions first, then timers. What is started meanwhile waits for the next tick.
    void tick(double seconds);

    void keepUntilFrameEnd(Ref<Node> node) { m_removed.push_back(std::move(node)); }
    void endFrame();

private:
    static void advanceAction(Task& task, double seconds);
    static void advanceTimer(Task& task, double seconds);

    std::vector<Ref<Task>> m_tasks;
    std::vector<Ref<Node>> m_removed;
};

Scheduler& scheduler();

}  // namespace engine
