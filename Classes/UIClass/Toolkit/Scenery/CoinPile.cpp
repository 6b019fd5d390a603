/*
 * Keeps each coin in one of two queues, free or shown, taking from the front and adding at the
 * back, so the coin shown longest is the first to go. Create fills the free queue; Show then moves
 * only the difference between the wanted and the shown number. The queues hold plain pointers to
 * coins added to the layer, so they are valid only while those coins live.
 */
#include "CoinPile.h"

#include <algorithm>

#include "MusicPlayer.h"
#include "OurRandom.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

namespace {

constexpr const char* kCoin = "MakeMoney.plist:mmBigCoin.png";
constexpr float kCoinCurve = 50;

/// Over a curve to the target, in one to two seconds.
void FlyAway(QXTouchSprite& coin, engine::Point target) {
    coin.stopActions();
    // The target is in world coordinates, but the coin moves in its parent's.
    const engine::Point end = coin.parent() ? coin.parent()->toLocal(target) : target;
    const engine::Point start = coin.position();
    // A draw of 50 gives 1.5 seconds; coins that leave together thus arrive apart.
    const float seconds = 1 + static_cast<float>(OurRandom::getRandomAtRange(0, 99)) * 0.01f;
    coin.run(act::sequence(
        {act::curveTo(seconds, start + engine::Point{0, kCoinCurve}, end + engine::Point{0, kCoinCurve}, end),
         act::hide()}));
}

}  // namespace

void CoinPile::Create(engine::Node& layer, int count, QXTouchSpriteDelegate* delegate) {
    for (int at = 0; at < count; ++at) {
        auto coin = QXTouchSprite::createWithSpriteFrame(Utility::CreateSpriteFrameFromName(kCoin));
        if (!coin) return;
        coin->delegate = delegate;
        coin->setAnchor({0.5f, 0});
        coin->setTag(at);  // its own place, where a screen gives each coin one
        coin->setVisible(false);
        m_freeCoins.push_back(layer.add(coin));
    }
}

bool CoinPile::Show(int count, engine::Point target, bool animate, const Arrival& arrive) {
    count = std::max(count, 0);
    const int shown = static_cast<int>(m_shownCoins.size());
    if (count < shown) {
        for (int left = shown - count; left > 0 && !m_shownCoins.empty(); --left) {
            QXTouchSprite* coin = m_shownCoins.front();
            m_shownCoins.pop_front();
            if (animate)
                FlyAway(*coin, target);
            else
                coin->setVisible(false);
            m_freeCoins.push_back(coin);
        }
        return false;
    }
    if (count == shown) return false;
    if (animate) PlaySound(kSoundCoin);
    // With a pool of 10, all shown, and 15 wanted, one coin is freed here and the loop below drops
    // it again. Ten remain shown, so the next call for 15 stirs the next coin.
    if (m_freeCoins.empty() && !m_shownCoins.empty()) {
        m_freeCoins.push_back(m_shownCoins.front());
        m_shownCoins.pop_front();
    }
    for (int added = 0; added < count - shown && !m_freeCoins.empty(); ++added) {
        QXTouchSprite* coin = m_freeCoins.front();
        m_freeCoins.pop_front();
        arrive(*coin, animate);
        m_shownCoins.push_back(coin);
    }
    return true;
}
