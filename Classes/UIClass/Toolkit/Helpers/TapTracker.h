// Tells a tap from a drag.
#pragma once

#include "engine/Geometry.h"

/// A finger may wander, as long as it is lifted close to where it came down.
class TapTracker {
public:
    void press(engine::Point point) {
        m_pressPoint = point;
        m_moved = false;
    }
    void move() { m_moved = true; }
    bool isTap(engine::Point release) const { return !m_moved || (release - m_pressPoint).length() < kSlack; }

private:
    static constexpr float kSlack = 5;

    engine::Point m_pressPoint;
    bool m_moved = false;
};
