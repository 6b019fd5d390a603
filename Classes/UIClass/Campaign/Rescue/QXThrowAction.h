// The flight of a thrown coin, die or bomb.
#pragma once

#include "engine/Actions.h"

namespace QXGame {

/// Its time is the action's progress from 0 to 1, not seconds, and stops at the value of the duration: a throw of half
/// a second comes to rest half way. The callers' constants count on both.
class QXThrowAction : public engine::Tween {
public:
    static engine::Ref<QXThrowAction> create(float seconds, engine::Point velocity, engine::Point acceleration) {
        return engine::make<QXThrowAction>(seconds, velocity, acceleration);
    }

    QXThrowAction(float seconds, engine::Point velocity, engine::Point acceleration)
        : Tween(seconds), m_velocity(velocity), m_acceleration(acceleration) {}

    engine::Ref<QXThrowAction> reverse() const { return create(duration(), -m_velocity, -m_acceleration); }
    engine::Ref<QXThrowAction> copy() const { return create(duration(), m_velocity, m_acceleration); }

    void begin(engine::Node& node) override { m_start = node.position(); }
    void apply(engine::Node& node, float progress) override {
        const float time = std::min<float>(progress, duration());
        node.setPosition(m_start + m_velocity * time + m_acceleration * (time * time / 2));
    }

private:
    engine::Point m_velocity;
    engine::Point m_acceleration;
    engine::Point m_start;
};

}  // namespace QXGame
