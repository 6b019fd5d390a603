// The shade behind a dialog. It swallows every touch that gets as far as it, even while it is hidden.
#pragma once

#include "engine/Node.h"

class QXNoTouchLayer : public engine::ColorLayer {
public:
    QXNoTouchLayer();

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
