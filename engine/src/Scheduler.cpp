#include "Scheduler.h"

namespace engine {

void Scheduler::tick(double seconds) {
    const size_t count = m_tasks.size();
    for (const bool actions : {true, false}) {
        for (size_t i = 0; i < count; ++i) {
            Task& task = *m_tasks[i];
            if (task.stopped || !task.node->isOnStage() || (task.action != nullptr) != actions) continue;
            actions ? advanceAction(task, seconds) : advanceTimer(task, seconds);
        }
    }
}

void Scheduler::advanceAction(Task& task, double seconds) {
    Action& action = *task.action;
    if (!std::exchange(task.begun, true)) action.begin(*task.node);
    task.elapsed += seconds;
    const bool last = task.elapsed + kTimeSlack >= action.duration();
    action.seek({*task.node, task.stopped}, last ? action.duration() : task.elapsed, last);
    if (last && !task.stopped) task.stopped = action.m_done = true;
}

void Scheduler::advanceTimer(Task& task, double seconds) {
    task.elapsed += seconds;
    task.sinceCall += seconds;
    if (task.elapsed + kTimeSlack < task.interval) return;
    task.elapsed = std::min(task.elapsed - task.interval, task.interval / 2);  // a long frame is not made up for
    task.stopped = task.once;
    task.callback(static_cast<float>(std::exchange(task.sinceCall, 0)));
}

void Scheduler::endFrame() {
    // Destructors, also those of what a callback has captured, may start or remove more: hence one at a time.
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        Task& task = *m_tasks[i];
        if (!task.stopped) continue;
        task.action = nullptr;
        task.callback = nullptr;
    }
    std::erase_if(m_tasks, [](const Ref<Task>& task) { return task->stopped && !task->action && !task->callback; });
    while (!m_removed.empty()) {
        const Ref<Node> node = std::move(m_removed.back());
        m_removed.pop_back();
    }
}

Scheduler& scheduler() {
    static auto* instance = new Scheduler;  // like all engine services it outlives the game's statics
    return *instance;
}

}  // namespace engine
