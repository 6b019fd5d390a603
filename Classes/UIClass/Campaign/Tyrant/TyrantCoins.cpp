/*
 * Shows up to twenty coins lying on the ground and moves them between two lists, so the same
 * sprites serve again and again. Make fills the pool once and has to run before Show. Show
 * compares the wanted number with the coins on the ground, then either returns the oldest ones to
 * the pool or takes some out, with FlyIn and FlyOut supplying the movement.
 */
#include "TyrantCoins.h"

#include <algorithm>
#include <cstdlib>

#include "MusicPlayer.h"
#include "QXThrowAction.h"
#include "QXTouchSprite.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

namespace {

constexpr engine::Point kCoinStart{240, 120};
constexpr int kCoinZ = 5;
constexpr int kCoinSound = 115;

}  // namespace

void TyrantCoins::Make(engine::Node* owner, QXTouchSpriteDelegate* delegate) {
    for (int i = 0; i < kCoins; ++i) {
        auto coin =
            QXTouchSprite::createWithSpriteFrame(Utility::CreateSpriteFrameFromName("MakeMoney.plist:mmBigCoin.png"));
        coin->setAnchor({0.5f, 0});
        coin->setVisible(false);
        coin->delegate = delegate;
        m_pool.push_back(owner->add(coin, kCoinZ));
    }
}

void TyrantCoins::Show(int wanted, engine::Point target, bool animate) {
    // With 18 coins lying and 25 wanted, the cap gives 20 and two more appear; with 3 wanted,
    // fifteen go back, oldest first.
    wanted = std::min(wanted, kCoins);
    auto onGround = static_cast<int>(m_onGround.size());
    if (wanted == onGround) return;
    if (wanted < onGround) {
        for (; onGround > wanted; --onGround) {
            QXTouchSprite* coin = m_onGround.front();
            m_onGround.pop_front();
            m_pool.push_back(coin);
            if (animate)
                FlyIn(coin, target);
            else
                coin->setVisible(false);
        }
        return;
    }
    if (animate)
        QXGame::MusicPlayer::GetSigleton().PlayEffectMusicByType(static_cast<EGameMusicType>(kCoinSound), false);
    if (m_pool.empty()) {
        m_pool.push_back(m_onGround.front());
        m_onGround.pop_front();
    }
    for (int moved = 0; moved < wanted - onGround && !m_pool.empty(); ++moved) {
        QXTouchSprite* coin = m_pool.back();
        m_pool.pop_back();
        m_onGround.push_back(coin);
        if (animate) {
            FlyOut(coin);
        } else {
            coin->setPosition({130 + static_cast<float>(lrand48() % 100) * 2.5f, 290});
            // A coin picked up during its fade-in keeps the opacity it had when FlyIn stopped it,
            // so full opacity is set again here.
            coin->setOpacity(255);
            coin->setVisible(true);
        }
    }
}

void TyrantCoins::FlyOut(QXTouchSprite* coin) {
    // A coin taken from the pool may still be on its way to the target, and the hide that ends
    // that flight would make it vanish here.
    coin->stopActions();
    coin->setPosition(kCoinStart);
    coin->setOpacity(0);
    coin->setVisible(true);
    const float wait = static_cast<float>(lrand48() % 100) / 1000;
    const float across = static_cast<float>(lrand48() % 200) - 100;
    coin->run(
        act::parallel({act::fadeIn(0.8f),
                       act::sequence({act::delay(wait), QXGame::QXThrowAction::create(1.2f, {across, 500}, {0, -1180}),
                                      act::moveBy(0.2f, {0, 30}), act::bounceOut(act::moveBy(0.5f, {0, -30}))})}));
}

void TyrantCoins::FlyIn(QXTouchSprite* coin, engine::Point target) {
    coin->stopActions();
    const engine::Point from = coin->position();
    const float seconds = 1 + static_cast<float>(lrand48() % 100) / 100;
    coin->run(act::sequence(
        {act::elasticOut(act::curveTo(seconds, from + engine::Point{0, 50}, target + engine::Point{0, 50}, target)),
         act::hide()}));
}
