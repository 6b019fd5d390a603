// How a screen learns that state has changed: it keeps the counter that it last drew and compares every frame.
#pragma once

#include <cstdint>

namespace QXGame {

class ChangeCounter {
public:
    void bump() { ++m_value; }
    uint32_t value() const { return m_value; }

    bool operator==(const ChangeCounter&) const = default;

private:
    uint32_t m_value = 0;
};

}  // namespace QXGame
