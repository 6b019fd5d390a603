// Up to two flags that tell what another player did to you, and say it when tapped.
#pragma once

#include <array>

#include "engine/Button.h"

class QXRelationFlag : public engine::Layer {
public:
    /// Bit 0: he took your gift. Bit 1: he flirted with your girl.
    void setFlag(unsigned bits);

    void bind(engine::Binder& layout) override;

private:
    void onFlag(engine::Button* sender);

    std::array<engine::Button*, 2> m_pFlags{};
    std::array<unsigned, 2> m_kinds{};
};
