/*
 * Draws one garden plot and reports what the player does with it, changing no game data itself.
 * setInfo compares the plot with the flower and state drawn last and redraws the flower only where
 * they differ, while updateTime counts the label down between such calls. The node's tag is the
 * plot's index among the owned plots, which the two button handlers check before they ask for a
 * confirmation. The coins are sprites created once on load, and setInfo tells the pile how many to
 * show.
 */
#include "QXPlantModelUI.h"

#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "OurRandom.h"
#include "QXCostLabel.h"
#include "QXThrowAction.h"
#include "Role.h"
#include "ShopTables.h"
#include "SpriteHelpers.h"
#include "TimeUnits.h"

REGISTER_CLASS(QXPlantModelUI, "QXPlantModelUI.ccbi");

namespace {

enum TextId { kTextDiamondsShort = 55, kTextRemoveFlower = 82, kTextOpenPlot = 83 };
enum YesNoTag { kAskRemove = 1, kAskOpen = 2 };

constexpr uint32_t kNextPlotGoods = 10008;
constexpr int kCoinsPerPicture = 50;

constexpr float kSproutSeconds = 1;
constexpr float kSproutScale = 0.5f;
constexpr float kWiggleDegrees = 5;
constexpr float kWiggleSeconds = 0.15f;
constexpr unsigned kWiggles = 2;

constexpr float kCoinFadeSeconds = 0.8f;
constexpr float kThrowSeconds = 1;
constexpr engine::Point kThrowGravity{0, -1000};
/// Each coin has a place of its own in one of two piles beside the pot, so that every one shows and none hides the
/// flower: even ones on the left, odd ones on the right, each a little above the last of its pile.
constexpr float kPileAside = 36, kPileFoot = 28, kPileStep = 5;
constexpr float kHop = 30;
constexpr float kHopUpSeconds = 0.2f, kHopDownSeconds = 0.5f;

/// Where coins lie is flavour: the rules' stream is left alone.
int Dice(int below) {
    return static_cast<int>(Random::getRandom() % below);
}

engine::Point PileSpot(const engine::Node& plot, const engine::Node& coin) {
    const int place = coin.tag();
    const float side = place % 2 == 0 ? -1.f : 1.f;
    // Integer halving gives both piles the same steps: tags 2 and 3 both have place / 2 = 1 and
    // lie at height 28 + 5 = 33, one 36 left of the middle and the other 36 right of it.
    return {plot.size().width / 2 + side * kPileAside, kPileFoot + static_cast<float>(place / 2) * kPileStep};
}

}  // namespace

engine::Ref<QXPlantModelUI> QXPlantModelUI::CreateModel() {
    return LoadLayout<QXPlantModelUI>();
}

void QXPlantModelUI::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pTime", m_pTime);
    layout.member("m_pLock", m_pLock);
    layout.member("m_pRemover", m_pRemover);
    layout.member("m_pUnlockCost", m_pUnlockCost);
    layout.handler("onUnlock", &QXPlantModelUI::onUnlock);
    layout.handler("onRemoveFlower", &QXPlantModelUI::onRemoveFlower);
}

void QXPlantModelUI::onLoaded() {
    _createMoneys();
}

// ---- Drawing ----

void QXPlantModelUI::setInfo(const QXGame::SPlantInfo* plot, engine::Point target, bool animate) {
    if (!plot) {
        // Forgetting the flower and state here makes a later call with a growing plot count as a
        // change, so the picture and the controls are set up again.
        m_flowerId = 0;
        m_state = kLockPlot;
        m_coins = 0;
        SetVisible({m_pIcon, m_pTime, m_pRemover}, false);
        SetVisible({m_pLock, m_pUnlockCost}, true);
        m_pUnlockCost->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(nextPlotPrice()));
        _setShowedMoneys(0, target, false);
        return;
    }

    const flower_info& flower = plot->flower;
    const bool growing = plot->IsGrowing();
    // The id is remembered only once its row was found, so a flower without a row is looked up
    // again on the next call.
    if (growing && flower.flower_id != m_flowerId) {
        if (const FlowerRecord* row = QXFlowerTable::getInstance()->getData(flower.flower_id)) {
            m_pIcon->setFrame(Utility::CreateSpriteFrameFromName(row->plantPicture));
            m_flowerId = flower.flower_id;
        }
    }
    // Only a change of state touches the icon, the label and the buttons. A call with the same
    // state just renews m_secondsLeft further down, and the label follows at the next updateTime.
    if (flower.state != m_state) {
        m_pIcon->setVisible(growing);
        m_pTime->setVisible(growing);
        if (growing) m_pTime->setText(Role::getTimeStr(flower.seconds_left, true));
        SetVisible({m_pRemover, m_pLock, m_pUnlockCost}, false);
        m_pIcon->stopActions();
        if (animate) {
            // The lines above have just hidden the icon of a flower that is gone, so it is shown
            // again for its fade; hide() then ends the sequence. The fade leaves the opacity low,
            // which is why both growing branches restore it.
            m_pIcon->setVisible(true);
            if (growing) {
                m_pIcon->setOpacity(engine::kOpaque);
                m_pIcon->setScale(kSproutScale);
                m_pIcon->run(act::scaleTo(kSproutSeconds, 1));
            } else {
                m_pIcon->run(act::sequence({act::fadeOut(kSproutSeconds), act::hide()}));
            }
        } else if (growing) {
            m_pIcon->setOpacity(engine::kOpaque);
            m_pIcon->setScale(1);
        }
    }

    // One sprite stands for 50 coins and a remainder shows nothing: 170 coins give 3 sprites, 49
    // give none.
    const bool added = _setShowedMoneys(plot->coins / kCoinsPerPicture, target, animate);
    if (animate && added && m_pIcon->isVisible()) {
        // The turns add up to zero (-5, +10, -5), so the flower ends upright. One round takes 0.15
        // + 0.3 + 0.15 = 0.6 seconds, the two together 1.2.
        const auto wiggle = act::sequence({act::rotateBy(kWiggleSeconds, -kWiggleDegrees),
                                           act::rotateBy(2 * kWiggleSeconds, 2 * kWiggleDegrees),
                                           act::rotateBy(kWiggleSeconds, -kWiggleDegrees)});
        m_pIcon->run(act::repeat(wiggle, kWiggles));
    }
    m_coins = plot->coins;
    m_state = flower.state;
    m_secondsLeft = flower.seconds_left;
}

bool QXPlantModelUI::updateTime(int seconds) {
    if (m_state != kGrowing) return false;
    const auto step = static_cast<uint32_t>(seconds);
    bool minute = false;
    // The counter is unsigned, so it is lowered only when enough is left; otherwise it would wrap
    // to a huge time. With 125 seconds left, a step of 5 reaches 120 and reports a whole minute.
    if (m_secondsLeft >= step) {
        m_secondsLeft -= step;
        minute = m_secondsLeft % kSecondsPerMinute == 0;
    } else {
        m_secondsLeft = 0;
    }
    m_pTime->setText(Role::getTimeStr(m_secondsLeft, true));
    return minute;
}

void QXPlantModelUI::SetRemoveLock(bool locked) {
    // setInfo hides the remover at each change of state, so this has to be called after it for the
    // button to appear.
    if (isVisible() && m_state == kGrowing && m_secondsLeft > 0) m_pRemover->setVisible(!locked);
}

uint32_t QXPlantModelUI::nextPlotPrice() const {
    uint32_t price = 0;  // stays 0 without a row: the server then refuses
    QXShopTable::getInstance()->getPrice(kNextPlotGoods, Role::getInstance()->record().garden_plots, price);
    return price;
}

// ---- Buttons ----

void QXPlantModelUI::onRemoveFlower() {
    const auto& own = QXGame::Logic().garden().ownPlots;
    const int plot = tag();
    // The drawing may be older than the game data, so the data decides whether something still
    // grows here before the question is asked.
    if (!ENGINE_CHECK(plot >= 0 && plot < std::ssize(own) && own[plot].IsGrowing())) return;
    QXYesNoDialog::Ask(Text2(kTextRemoveFlower), this, [this] {
        if (m_delegate) m_delegate->onRemovePlant(tag());
    });
}

void QXPlantModelUI::onUnlock() {
    // Only the plot right after the owned ones can be opened: with plots 0 and 1 owned, the tap
    // counts on tag 2 alone.
    if (tag() != static_cast<int>(QXGame::Logic().garden().ownPlots.size())) return;
    const uint32_t price = nextPlotPrice();
    if (Role::getInstance()->getDiamond() < price) {
        OfferRecharge();
        QXErrorPopUI::showErrorPop(Text2(kTextDiamondsShort));
        return;
    }
    QXYesNoDialog::Ask(Text2(kTextOpenPlot), this, [this] {
        if (m_delegate) m_delegate->onUnLockPlant();
    });
}

// ---- Coins ----

void QXPlantModelUI::_createMoneys() {
    m_coinPile.Create(*this, kCoins, this);
}

bool QXPlantModelUI::_setShowedMoneys(int count, engine::Point target, bool animate) {
    return m_coinPile.Show(count, target, animate, [this](QXTouchSprite& coin, bool animated) {
        if (animated) return _showMoneyOut(&coin);
        // A coin may still be in its throw from an earlier call; without the stop, that action
        // would carry it off its place again.
        coin.stopActions();
        coin.setPosition(PileSpot(*this, coin));
        coin.setOpacity(engine::kOpaque);
        coin.setVisible(true);
    });
}

void QXPlantModelUI::_showMoneyOut(QXTouchSprite* coin) {
    coin->stopActions();
    coin->setPosition(m_pLock->position());
    // Visible but fully transparent: the fade-in starts at once, while the throw first waits up to
    // 0.099 seconds so that coins of one batch do not fly in step.
    coin->setVisible(true);
    coin->setOpacity(0);
    const float wait = static_cast<float>(Dice(100)) * 0.001f;
    // The throw's time runs from 0 to 1, so that it comes to rest this far away.
    const engine::Point velocity = PileSpot(*this, *coin) - coin->position() - kThrowGravity * 0.5f;
    coin->run(act::parallel(
        {act::fadeIn(kCoinFadeSeconds),
         act::sequence({act::delay(wait), QXGame::QXThrowAction::create(kThrowSeconds, velocity, kThrowGravity),
                        act::moveBy(kHopUpSeconds, {0, kHop}),
                        act::bounceOut(act::moveBy(kHopDownSeconds, {0, -kHop}))})}));
}

void QXPlantModelUI::onSpriteTouchBegan(QXTouchSprite* coin) {
    if (m_delegate) m_delegate->onMoneyClick(coin->positionInWorld());
}
