// The spinning eyes and wailing mouth that are laid over a boy's face.
#pragma once

#include "engine/Layout.h"
#include "engine/Sprite.h"

class DazedFace {
public:
    void bind(engine::Binder& layout);

    /// Shows it for a second.
    void _animateEyes();
    void _stopEyes();

    /// In the world.
    engine::Point mouth() const { return m_pMouth->positionInWorld(); }

private:
    engine::Sprite* m_pEye1 = nullptr;
    engine::Sprite* m_pEye2 = nullptr;
    engine::Sprite* m_pMouth = nullptr;
};
