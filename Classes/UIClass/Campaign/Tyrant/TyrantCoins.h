// The coins that a tyrant's scene throws out for what the player has earned and not yet picked up: a pool of at most
// twenty, which fly out from under the tycoon and, once one is touched, fly into the money panel.
#pragma once

#include <deque>
#include <vector>

#include "engine/Node.h"

class QXTouchSprite;
class QXTouchSpriteDelegate;

class TyrantCoins {
public:
    static constexpr int kCoins = 20;

    /// Adds the hidden coins to `owner`; a touch on any of them goes to `delegate`.
    void Make(engine::Node* owner, QXTouchSpriteDelegate* delegate);
    /// Brings the coins on the ground to `wanted`. When `animate`, new ones fly out and those picked up fly to
    /// `target`; otherwise they just appear or vanish.
    void Show(int wanted, engine::Point target, bool animate);

private:
    void FlyOut(QXTouchSprite* coin);
    void FlyIn(QXTouchSprite* coin, engine::Point target);

    std::vector<QXTouchSprite*> m_pool;
    std::deque<QXTouchSprite*> m_onGround;
};
