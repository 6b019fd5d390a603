// The rent's coins on the map: they fall as the rent grows, and a tap on any of them collects it.
#include "QXInvest.h"

#include "NetWorker.h"
#include "OurRandom.h"
#include "QXCostLabel.h"
#include "QXFlyTextUI.h"
#include "QXTowValuePannel.h"
#include "Role.h"
#include "SpriteHelpers.h"

namespace {

constexpr int kCoinCount = 20;

// Where a coin falls: from the top to a place drawn at random in a strip across the map's middle, on the screen's foot
// so that it stays under the names of the lowest houses.
constexpr float kCoinLeft = 130, kCoinStep = 2.5f;
constexpr int kCoinPlaces = 100;
constexpr float kCoinTop = 290, kCoinGround = 0;
constexpr float kCoinFadeSeconds = 0.8f;
constexpr float kCoinFallSeconds = 1;

/// Where coins lie is flavour: the rules' stream is left alone.
int Dice(int below) {
    return static_cast<int>(Random::getRandom() % below);
}

}  // namespace

void QXInvest::_createMoneys() {
    m_coinPile.Create(*this, kCoinCount, this);
}

void QXInvest::_setShowedMoneys(int count, engine::Point target) {
    m_coinPile.Show(count, target, true, [this](QXTouchSprite& coin, bool) { _showMoneyOut(&coin); });
}

void QXInvest::_showMoneyOut(QXTouchSprite* coin) {
    coin->stopActions();
    const float x = kCoinLeft + kCoinStep * static_cast<float>(Dice(kCoinPlaces));
    coin->setPosition({x, kCoinTop});
    coin->setVisible(true);
    coin->setOpacity(0);
    const float wait = static_cast<float>(Dice(300)) / 100;
    coin->run(act::sequence(
        {act::delay(wait), act::parallel({act::fadeIn(kCoinFadeSeconds),
                                          act::bounceOut(act::moveTo(kCoinFallSeconds, {x, kCoinGround}))})}));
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
