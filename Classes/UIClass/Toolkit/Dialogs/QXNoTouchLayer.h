// The shade behind a dialog. It swallows every touch that gets as far as it, even while it is hidden, and coming up it
// takes the touch under way from what it covers.
#pragma once

#include "engine/Node.h"

class QXNoTouchLayer : public engine::ColorLayer {
public:
    QXNoTouchLayer();

    bool onTouchBegan(const engine::Touch&) override { return true; }
};
