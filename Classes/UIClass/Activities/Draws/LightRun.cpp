/*
 * Moves a light round eight slots on a repeating timer and calls back when it rests on its target.
 * The number of steps is fixed at the start, and each tick moves the light one slot until that
 * number is reached. The slot it stops on is kept, so the next run sets out from there.
 */
#include "LightRun.h"

#include "Habits.h"
#include "engine/Log.h"

namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kFadeSeconds = 0.5f;
constexpr auto kTimer = "light run";

}  // namespace

void LightRun::TakeSlots(engine::Node* owner, QXCardUIDelegate* delegate) {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_slots[slot] = owner->childByTag<QXMicroCardUI>(slot + 1);
        if (ENGINE_CHECK(m_slots[slot])) m_slots[slot]->SetDelegate(delegate);
    }
}

void LightRun::ShowCards(const std::vector<uint32_t>& cards) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_slots[slot]) m_slots[slot]->SetCard(slot < static_cast<int>(cards.size()) ? cards[slot] : 0);
}

engine::Point LightRun::centreOf(int slot) const {
    const QXMicroCardUI* card = m_slots[slot];
    if (!card) return {};
    const engine::Size size = card->size();
    return card->position() + engine::Point{size.width / 2, size.height / 2};
}

void LightRun::Park() {
    if (!light) return;
    light->setPosition(centreOf(m_current));
    light->setVisible(false);
}

void LightRun::_beginRunning(engine::Node* owner, int target, std::function<void()> onEnd) {
    m_running = true;
    m_target = target;
    // From slot 6 to slot 1 this gives (1 - 6) & 7 = 3, plus 16 for the laps: 19 steps, or 0.95
    // seconds.
    m_steps = StepsTo(m_current, target);
    m_stepsDone = 0;
    m_onEnd = std::move(onEnd);
    light->setOpacity(engine::kOpaque);
    light->setVisible(true);
    owner->every(kTimer, kStepSeconds, [this, owner](float) { _endRunning(owner); });
}

void LightRun::_endRunning(engine::Node* owner) {
    m_current = (m_current + 1) % kSlots;
    ++m_stepsDone;
    light->setPosition(centreOf(m_current));
    if (m_stepsDone != m_steps) return;

    ENGINE_CHECK(m_current == m_target);
    owner->cancel(kTimer);
    // The run counts as running through both fades, so a page that tests running() stays locked
    // until the callback.
    light->run(act::sequence({act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds), act::call([this] {
                                  m_running = false;
                                  // The callback is taken out before it is called, so it may start
                                  // another run and store a new one.
                                  if (m_onEnd) std::exchange(m_onEnd, nullptr)();
                              })}));
}
