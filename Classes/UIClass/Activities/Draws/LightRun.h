// The light that runs round the eight slots of a draw and stops on the prize that the server named in advance.
#pragma once

#include <array>
#include <functional>

#include "QXMicroCardUI.h"
#include "engine/Sprite.h"

/// Two whole laps and the way on to the target, a slot every twentieth of a second, then a fade out and in.
class LightRun {
public:
    static constexpr int kSlots = 8;
    static constexpr int kLaps = 2;

    static int StepsTo(int current, int target) { return ((target - current) & (kSlots - 1)) + kLaps * kSlots; }

    /// The slots are the owner's children tagged 1 to 8; each reports its taps to `delegate`.
    void TakeSlots(engine::Node* owner, QXCardUIDelegate* delegate);
    void ShowCards(const std::vector<uint32_t>& cards);
    /// Puts the light on the current slot, hidden.
    void Park();
    /// `onEnd` comes once the light has stopped on `target` and faded out and in.
    void _beginRunning(engine::Node* owner, int target, std::function<void()> onEnd);

    bool running() const { return m_running; }
    int current() const { return m_current; }

    engine::Sprite* light = nullptr;

private:
    /// One step of the light, every twentieth of a second.
    void _endRunning(engine::Node* owner);
    engine::Point centreOf(int slot) const;

    std::array<QXMicroCardUI*, kSlots> m_slots{};
    std::function<void()> m_onEnd;
    int m_current = 0;
    int m_target = 0;
    int m_steps = 0;
    int m_stepsDone = 0;
    bool m_running = false;
};
