// A sprite that stays upright however its parents turn.
#pragma once

#include "engine/Sprite.h"

class QXNoRotateLayer : public engine::Sprite {
public:
    using Sprite::Sprite;

protected:
    void willDraw() override;
};
