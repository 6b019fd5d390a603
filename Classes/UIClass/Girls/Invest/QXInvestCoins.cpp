// The rent's coins on the map: they fall as the rent grows, and a tap on any of them collects it.
#include "QXInvest.h"

#include "MusicPlayer.h"
#include "NetWorker.h"
#include "OurRandom.h"
#include "QXCostLabel.h"
#include "QXFlyTextUI.h"
#include "QXTowValuePannel.h"
#include "Role.h"
#include "SpriteHelpers.h"

namespace {

constexpr int kCoinCount = 20;
constexpr const char* kCoin = "MakeMoney.plist:mmBigCoin.png";

// Where a coin falls: from the top to a place of its own in a row across the map's middle, under the lowest houses
// and clear of the screen's edge, each half over the one before it.
constexpr float kCoinLeft = 130, kCoinStep = 12.5f;
constexpr float kCoinTop = 290, kCoinGround = 4;
constexpr float kCoinFadeSeconds = 0.8f;
constexpr float kCoinFallSeconds = 1;
constexpr float kCoinCurve = 50;

int Dice(int below) {
    return OurRandom::getRandomAtRange(0, below - 1);
}

}  // namespace

void QXInvest::_createMoneys() {
    for (int at = 0; at < kCoinCount; ++at) {
        auto coin = QXTouchSprite::createWithSpriteFrame(Utility::CreateSpriteFrameFromName(kCoin));
        if (!coin) return;
        coin->delegate = this;
        coin->setAnchor({0.5f, 0});
        coin->setTag(at);
        coin->setVisible(false);
        m_freeCoins.push_back(add(coin));
    }
}

void QXInvest::_setShowedMoneys(int count, engine::Point target) {
    // Beyond the pool, each redraw drops the first coin again: the pile stirs while the rent grows.
    count = std::max(count, 0);
    const int shown = static_cast<int>(m_shownCoins.size());
    if (count < shown) {
        for (int left = shown - count; left > 0 && !m_shownCoins.empty(); --left) {
            QXTouchSprite* coin = m_shownCoins.front();
            m_shownCoins.pop_front();
            _showMoneyIn(coin, target);
            m_freeCoins.push_back(coin);
        }
    } else if (count > shown) {
        PlaySound(kSoundCoin);
        if (m_freeCoins.empty() && !m_shownCoins.empty()) {
            m_freeCoins.push_back(m_shownCoins.front());
            m_shownCoins.pop_front();
        }
        for (int added = 0; added < count - shown && !m_freeCoins.empty(); ++added) {
            QXTouchSprite* coin = m_freeCoins.front();
            m_freeCoins.pop_front();
            _showMoneyOut(coin);
            m_shownCoins.push_back(coin);
        }
    }
}

void QXInvest::_showMoneyOut(QXTouchSprite* coin) {
    coin->stopActions();
    const float x = kCoinLeft + kCoinStep * static_cast<float>(coin->tag());
    coin->setPosition({x, kCoinTop});
    coin->setVisible(true);
    coin->setOpacity(0);
    const float wait = static_cast<float>(Dice(300)) / 100;
    coin->run(act::sequence(
        {act::delay(wait), act::parallel({act::fadeIn(kCoinFadeSeconds),
                                          act::bounceOut(act::moveTo(kCoinFallSeconds, {x, kCoinGround}))})}));
}

void QXInvest::_showMoneyIn(QXTouchSprite* coin, engine::Point target) {
    coin->stopActions();
    const engine::Point end = coin->parent() ? coin->parent()->toLocal(target) : target;
    const engine::Point start = coin->position();
    const float seconds = 1 + static_cast<float>(Dice(100)) * 0.01f;
    coin->run(act::sequence(
        {act::curveTo(seconds, start + engine::Point{0, kCoinCurve}, end + engine::Point{0, kCoinCurve}, end),
         act::hide()}));
}

void QXInvest::onSpriteTouchBegan(QXTouchSprite*) {
    onShouZu();
}

void QXInvest::onShouZu() {
    if (m_bSwitching) return;
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::HouseRent), this, [this](int result) {
        if (result != ResultCode::Success) return;
        const int coins = static_cast<int>(Role::getInstance()->getCoin());
        const int gain = coins - m_pMoneyPannel->GetValue(ETowValueType::Coins);
        if (gain > 0) QXFlyTextUI::ShowValueFly(gain, EFlyTextType::Coins);
        m_pMoneyPannel->ShowValueAdd(ETowValueType::Coins, coins, m_pRewardMoney->positionInWorld(), true);
        _updatePannel();
    });
}
