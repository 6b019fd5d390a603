// The three small switches under the shop's tabs. Layouts make them with the SubTag style.
#pragma once

#include <array>

#include "Toolkit.h"

class SubTags {
public:
    void bind(engine::Binder& layout) { layout.members("m_pSelectButton", m_pSelectButtons); }
    /// They count from 1, as their buttons' tags do.
    void Show(int chosen);

private:
    std::array<engine::Button*, 3> m_pSelectButtons{};
};
