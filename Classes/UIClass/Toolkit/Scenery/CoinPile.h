// A pile of coins that stand for money waiting to be picked up: a fixed pool of tappable coins on a layer, as many
// shown as the money is worth. Past the pool, each redraw that adds coins drops the first one again, so that the pile
// stirs while the money grows; coins taken away fly to where the money goes.
#pragma once

#include <deque>
#include <functional>

#include "QXTouchSprite.h"

class CoinPile {
public:
    /// How a coin comes into sight, with or without its animation.
    using Arrival = std::function<void(QXTouchSprite& coin, bool animate)>;

    /// Puts `count` hidden coins on `layer`, each one telling `delegate` of a touch.
    void Create(engine::Node& layer, int count, QXTouchSpriteDelegate* delegate);
    /// Shows `count` coins. Those that go fly to `target`, in the world, when animated, and hide at once otherwise.
    /// True when coins were added.
    bool Show(int count, engine::Point target, bool animate, const Arrival& arrive);

private:
    std::deque<QXTouchSprite*> m_freeCoins;
    std::deque<QXTouchSprite*> m_shownCoins;
};
