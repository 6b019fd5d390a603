/*
 * Plays a wheel whose result comes from the server, and shows the win as falling sprites. Entering
 * the page asks for the day's rounds, and a press of the button goes from Action through the reply
 * to Transcation and, when the pointer stops, to SelectPrize. Replies are noticed through the
 * shared lotteryChanges counter, which _followState compares both from the reply and from a timer.
 * The flags m_spinning, m_spinAsked and m_roundsAsked keep these steps from overlapping. The
 * sprites are made once and then move between m_pool and m_shown.
 */
#include "QXActivityLottery.h"

#include <algorithm>
#include <cmath>

#include "ActivityData.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "MusicPlayer.h"
#include "NetWorker.h"
#include "QXCostLabel.h"
#include "QXLabelTTF.h"
#include "QXPropUseDialog.h"
#include "Role.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXActivityLottery, "QXActivityLottery.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextMultiplier = 26, kTextRoundsLeft = 27, kTextCountDown = 28, kTextCoinsHint = 29,
              kTextDiamondsHint = 30, kTextClosed = 46;

// Eight sectors of 45 degrees make up the circle, so this has to change together with kSectors.
constexpr float kSectorDegrees = 45;
constexpr float kWholeTurns = 5 * kFullTurn;
constexpr float kSpinSeconds = 3;
constexpr float kBlinkSeconds = 0.3f;
constexpr int kBlinks = 3;
constexpr float kLampSeconds = 0.5f;
constexpr float kFollowSeconds = 0.1f;

// Where the pick-ups rain: from above the page, across the wheel, down to its foot.
constexpr float kRainLeft = 130, kRainStep = 2.5f, kRainTop = 290, kCoinFloor = 15, kDiamondFloor = 25;
constexpr float kFallSeconds = 1, kFadeInSeconds = 0.8f;
constexpr float kFlightRise = 50;
constexpr auto kCoinFrame = "MakeMoney.plist:mmBigCoin.png";
constexpr auto kDiamondFrame = "Activity4.plist:acZuanShi1.png";

/// The rows of that currency; each is a round.
uint8_t countRoundsOfType(uint8_t costType) {
    return QXRouletteTable::getInstance()->stepCount(costType);
}

std::string Whole(uint32_t value) {
    return std::to_string(value);
}

}  // namespace

// The turn is relative to where the pointer rests, hence the old sector's angle is taken off. From
// sector 6 to sector 1 it is 45 + 1800 - 270 = 1575 degrees. The largest step back is 7 * 45 =
// 315, so the pointer never turns backwards.
float QXActivityLottery::TurnBetween(int before, int after) {
    return after * kSectorDegrees + kWholeTurns - before * kSectorDegrees;
}

void QXActivityLottery::bind(engine::Binder& layout) {
    layout.member("m_pARootLayer", m_pARootLayer);
    layout.member("m_pRootLayer", m_pRootLayer);
    layout.member("m_pCountDown", m_pCountDown);
    layout.member("m_pZuanShiOrJInBiNum", m_pZuanShiOrJInBiNum);
    layout.member("m_pText", m_pText);
    layout.member("m_pXianZhuangLayer", m_pXianZhuangLayer);
    layout.member("m_pYuanDengLayer1", m_pYuanDengLayer1);
    layout.member("m_pYuanDengLayer2", m_pYuanDengLayer2);
    layout.member("m_pZhuanPan", m_pZhuanPan);
    layout.member("m_pPrizeLayer", m_pPrizeLayer);
    layout.member("m_pPrizeLayer2", m_pPrizeLayer2);
    layout.member("m_pActionButton", m_pActionButton);
    layout.member("m_pZuanShi", m_pZuanShi);
    layout.member("m_pJinBi", m_pJinBi);
    layout.member("m_pZuanShiImage", m_pZuanShiImage);
    layout.member("m_pJinBiImage", m_pJinBiImage);
    layout.member("m_pZhiZhen", m_pZhiZhen);
    layout.member("m_pQXCostLabel", m_pQXCostLabel);
    layout.members("m_pMultiple", m_pMultiples);
    layout.member("m_pRemainNum", m_pRemainNum);
    layout.handler("Action", &QXActivityLottery::Action);
}

void QXActivityLottery::onLoaded() {
    _createMoneys();
}

void QXActivityLottery::onEnter() {
    Logic().activity().UpdateActvityStateTime();
    m_secondsLeft = static_cast<int>(Logic().activity().GetActvityStateTime(QXGame::kLotteryActivity));
    _showCountDown();
    // Noted before the rounds are asked for, so that their answer counts as a change and gets
    // drawn.
    m_seenChanges = Logic().activity().lotteryChanges;
    _askForRounds();
    every("time", 1, [this](float) { UpDataTime(); });
    every("follow", kFollowSeconds, [this](float) { _followState(); });
    // The server starts the day's rounds afresh at midnight and tells of them only in the lottery's own answer.
    m_dayTurn.Start(this, [this] { _askForRounds(); });

    // Both layers run the same loop in opposite phase: one is lit for half a second while the
    // other is dark.
    const auto lamps = [](bool firstLit) {
        return act::forever(act::sequence({firstLit ? act::show() : act::hide(), act::delay(kLampSeconds),
                                           firstLit ? act::hide() : act::show(), act::delay(kLampSeconds)}));
    };
    m_pYuanDengLayer1->run(lamps(true));
    m_pYuanDengLayer2->run(lamps(false));
}

void QXActivityLottery::onExit() {
    stopEverything();
}

// During a spin this only leaves a note in m_askAgain, and SelectPrize or a refused spin calls it
// again. Were the request sent while m_spinAsked is set, _followState would take its answer for
// the result of the spin and start the wheel.
void QXActivityLottery::_askForRounds() {
    m_askAgain = m_spinning || m_spinAsked;
    if (m_askAgain || m_roundsAsked) return;
    m_roundsAsked = AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::EnterLottery), this, [this](int result) {
        m_roundsAsked = false;
        if (result == ResultCode::Success) _followState();
    });
}

// Called by the timer and by the reply handlers. Whichever comes first takes the change, and the
// other finds the counter equal and does nothing, so one reply cannot start two spins.
void QXActivityLottery::_followState() {
    if (Logic().activity().lotteryChanges == m_seenChanges) return;
    m_seenChanges = Logic().activity().lotteryChanges;
    if (std::exchange(m_spinAsked, false))
        Transcation();
    else
        Init();
}

// SetData has to come first: it sets m_costType, by which the other two choose between coins and
// diamonds.
void QXActivityLottery::Init() {
    SetData();
    SelectType();
    _resetMoneys();
}

// Rounds count from 1. With none left this falls back to the first row, so that a stake and
// multipliers can still be shown. A row is therefore no proof that a round may be played, and
// callers test m_round as well.
const RouletteRecord* QXActivityLottery::currentRow() const {
    const bool played = m_round == 0 || m_round > m_rounds;
    return QXRouletteTable::getInstance()->getRecordPtr(m_costType, played ? 1 : m_round);
}

// Any other value of m_costType is treated as diamonds, which is why SelectType and ChargeMoney
// first check for a known currency.
bool QXActivityLottery::coins() const {
    return m_costType == kLotteryCoins;
}

uint32_t QXActivityLottery::balance() const {
    return coins() ? Role::getInstance()->getCoin() : Role::getInstance()->getDiamond();
}

// The pick-ups are children of this layer, so the icon's world position is converted to the
// layer's own coordinates.
engine::Point QXActivityLottery::iconPoint() const {
    const engine::Sprite* icon = coins() ? m_pJinBiImage : m_pZuanShiImage;
    return toLocal(icon->positionInWorld());
}

void QXActivityLottery::SetData() {
    const lottery_state& state = Logic().activity().lottery;
    m_costType = state.currency;
    m_round = state.round;
    const bool known = m_costType == kLotteryCoins || m_costType == kLotteryDiamonds;
    // An unknown currency gets 0 rounds. That makes every round count as played, and the button
    // stays disabled.
    m_rounds = known ? countRoundsOfType(m_costType) : 0;

    const bool played = m_round == 0 || m_round > m_rounds;
    const RouletteRecord* row = currentRow();
    // The current round is still to be played and is counted: in round 2 of 3 it is 3 - 2 + 1 = 2.
    m_pRemainNum->setString(Text(kTextRoundsLeft, played ? 0 : m_rounds - m_round + 1));
    // Without the row there is no stake, and nothing may be asked for.
    m_pActionButton->setEnabled(!played && row && m_secondsLeft > 0);
    if (row) {
        m_pQXCostLabel->setData(coins() ? CostLabelTypeEnum::Coins : CostLabelTypeEnum::Diamonds,
                                static_cast<int>(row->cost));
        for (size_t i = 0; i < m_pMultiples.size(); ++i)
            m_pMultiples[i]->setString(Text(kTextMultiplier, i < row->multipliers.size() ? row->multipliers[i] : 0.0));
    }
    // When the time is already over on entry, UpDataTime returns before it writes the label, so
    // the closing text has to be set here.
    if (m_secondsLeft == 0) m_pCountDown->setString(Text(kTextClosed));
}

void QXActivityLottery::SelectType() {
    if (m_costType != kLotteryCoins && m_costType != kLotteryDiamonds) return;
    SetVisible({m_pPrizeLayer2, m_pJinBi, m_pJinBiImage}, coins());
    SetVisible({m_pPrizeLayer, m_pZuanShi, m_pZuanShiImage}, !coins());
    m_pZuanShiOrJInBiNum->setString(Whole(balance()));
    m_pText->setString(Text(coins() ? kTextCoinsHint : kTextDiamondsHint));
}

void QXActivityLottery::ChargeMoney() {
    if (m_costType == kLotteryCoins || m_costType == kLotteryDiamonds)
        m_pZuanShiOrJInBiNum->setString(Whole(balance()));
}

void QXActivityLottery::_showCountDown() {
    m_pCountDown->setString(Text(kTextCountDown, Role::getTimeStr(static_cast<uint32_t>(m_secondsLeft), true)));
}

// The tick that reaches 0 still runs to the end, where the closing text replaces the countdown
// just written. Later ticks fall below 0, are set back to 0 and leave at once.
void QXActivityLottery::UpDataTime() {
    if (--m_secondsLeft < 0) {
        m_secondsLeft = 0;
        return;
    }
    _showCountDown();
    const bool playable = m_secondsLeft > 0 && m_round >= 1 && m_round <= m_rounds && !m_spinning && currentRow();
    m_pActionButton->setEnabled(playable);
    if (m_secondsLeft == 0) m_pCountDown->setString(Text(kTextClosed));
    // After a stake that could not be paid the balance is drawn again every second, so that a
    // purchase shows up. This lasts until CheckEnough passes.
    if (m_short) ChargeMoney();
}

// More than a test: a shortage opens the matching offer and sets m_short, while success rewrites
// the balance label from the role and clears m_short.
bool QXActivityLottery::CheckEnough() {
    const RouletteRecord* row = currentRow();
    if (!row) return false;
    if (m_costType == kLotteryCoins && Role::getInstance()->getCoin() < row->cost) {
        QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, nullptr);
        m_short = true;
        return false;
    }
    if (m_costType == kLotteryDiamonds && Role::getInstance()->getDiamond() < row->cost) {
        OfferRecharge();
        m_short = true;
        return false;
    }
    ChargeMoney();
    m_short = false;
    return true;
}

void QXActivityLottery::Action() {
    // Until the day's rounds have come, the stake shown may be yesterday's round's, or no round may seem left.
    if (m_spinning || m_spinAsked || m_roundsAsked || m_dayTurn.Due()) return;
    // Pick-ups left from the last win are collected first. As m_pickUpsShown is still set, they
    // take the quick flight, which does not touch the balance label when it ends and so cannot
    // overwrite the amount shown below.
    if (m_pickUpsShown) {
        ChargeMoney();
        CloseEffect();
    }
    const RouletteRecord* row = currentRow();
    if (!row || m_round == 0 || m_round > m_rounds || !CheckEnough()) return;

    m_pickUpsShown = true;
    // Signed 64-bit arithmetic keeps a stake above the balance from wrapping round to a huge
    // number. The label shows at least 0.
    m_balanceBeforeWin = static_cast<int64_t>(balance()) - row->cost;
    m_pZuanShiOrJInBiNum->setString(Whole(static_cast<uint32_t>(std::max<int64_t>(m_balanceBeforeWin, 0))));

    // Serves both a request that did not go out and one that was answered with a failure.
    // m_spinAsked must be cleared before _askForRounds, which would otherwise only postpone itself
    // again.
    const auto refused = [this] {
        m_spinAsked = false;
        m_pickUpsShown = false;
        ChargeMoney();
        if (m_askAgain) _askForRounds();
    };
    // The timer may have seen the new state already and started the wheel, which clears
    // m_spinAsked. A failure that arrives after that is ignored, so that it does not undo a spin
    // under way.
    m_spinAsked = AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::DoLottery), this, [this, refused](int result) {
        if (result == ResultCode::Success)
            _followState();
        else if (m_spinAsked)
            refused();
    });
    if (!m_spinAsked) refused();
}

// m_spinAsked is cleared by now, so m_spinning takes over at once in keeping further presses out.
void QXActivityLottery::Transcation() {
    m_spinning = true;
    m_pActionButton->setEnabled(false);
    const int before = m_sector;
    // The remainder keeps the sector within 0 to 7.
    m_sector = Logic().activity().lottery.sector % kSectors;
    m_pXianZhuangLayer->run(act::sequence({act::sineInOut(act::rotateBy(kSpinSeconds, TurnBetween(before, m_sector))),
                                           act::call([this] { SelectPrize(); })}));
}

// m_spinning is cleared first, because the postponed _askForRounds at the end would otherwise put
// itself off once more.
void QXActivityLottery::SelectPrize() {
    m_spinning = false;
    m_pActionButton->setEnabled(true);
    PlaySound(kSoundReward);
    m_pZhiZhen->run(act::repeat(
        act::sequence({act::tintTo(kBlinkSeconds, {255, 0, 0}), act::tintTo(kBlinkSeconds, engine::kWhite)}), kBlinks));
    // Read only now, so that the next round's stake and multipliers do not appear while the
    // pointer is turning. It also decides afresh whether the button just enabled may stay so.
    SetData();

    // With 1000 coins and a stake of 200, Action noted 800. If the balance is now 1100, 300 coins
    // were won, and 300 / 50 gives 6 pick-ups. The division drops the rest, so a win of 40 coins
    // shows none.
    m_balanceBeforeWin = static_cast<int64_t>(balance()) - m_balanceBeforeWin;
    const int64_t won = std::max<int64_t>(m_balanceBeforeWin, 0);
    const uint32_t each = coins() ? kCoinsPerPickUp : kDiamondsPerPickUp;
    _setShowedMoneys(static_cast<size_t>(won / each), iconPoint(), true);
    if (m_askAgain) _askForRounds();
}

void QXActivityLottery::onSpriteTouchBegan(QXTouchSprite* sprite) {
    // One on its way to the balance is collected already; the next spin's win must not be taken for it.
    if (std::ranges::find(m_shown, sprite) == m_shown.end()) return;
    // Clearing the flag before CloseEffect selects the slower flight, in which each landing brings
    // the balance label up to date.
    m_pickUpsShown = false;
    CloseEffect();
}

void QXActivityLottery::CloseEffect() {
    m_balanceBeforeWin = 0;
    _setShowedMoneys(0, iconPoint(), true);
}

// ---- Pick-ups ----

void QXActivityLottery::_createMoneys() {
    m_pool.clear();
    for (size_t i = 0; i < kMostPickUps; ++i) {
        const auto sprite = QXTouchSprite::createWithSpriteFrame(Utility::CreateSpriteFrameFromName(kCoinFrame));
        if (!sprite) continue;
        sprite->delegate = this;
        sprite->setVisible(false);
        sprite->setAnchor({0.5f, 0});
        m_pool.push_back(add(sprite));
    }
}

void QXActivityLottery::_resetMoneys() {
    const engine::Frame frame = Utility::CreateSpriteFrameFromName(coins() ? kCoinFrame : kDiamondFrame);
    for (engine::Sprite* sprite : m_pool) sprite->setFrame(frame);
}

// Brings the number of sprites on show to count, at most 30: a win of 2000 coins would ask for 40
// and gets 30. Surplus ones leave oldest first and join the back of the pool while they may still
// be flying. New ones come from its front, so a sprite in flight is reused as late as possible.
void QXActivityLottery::_setShowedMoneys(size_t count, engine::Point target, bool animate) {
    count = std::min(count, kMostPickUps);
    while (m_shown.size() > count) {
        engine::Sprite* sprite = m_shown.front();
        m_shown.pop_front();
        if (!animate)
            sprite->setVisible(false);
        else if (m_pickUpsShown)
            QuickCollectMoney(sprite, target);
        else
            _showMoneyIn(sprite, target);
        m_pool.push_back(sprite);
    }
    if (m_shown.size() >= count) return;

    if (animate) PlaySound(kSoundCoin);
    // The pool can run dry before count is reached, and then fewer are shown.
    while (m_shown.size() < count && !m_pool.empty()) {
        engine::Sprite* sprite = m_pool.front();
        m_pool.erase(m_pool.begin());
        if (animate) {
            _showMoneyOut(sprite);
        } else {
            const int r = rand() % 100;
            sprite->setPosition({kRainLeft + r * kRainStep, kRainTop});
            sprite->setOpacity(engine::kOpaque);
            sprite->setVisible(true);
        }
        m_shown.push_back(sprite);
    }
}

// Falls from a random x between 130 and 377.5 after a wait of up to 2.99 seconds, so the sprites
// do not land together. The sprite may come straight from a flight, hence its actions are stopped
// and its rotation and opacity set anew.
void QXActivityLottery::_showMoneyOut(engine::Sprite* sprite) {
    sprite->stopActions();
    const int r = rand() % 100;
    const float x = kRainLeft + r * kRainStep;
    sprite->setPosition({x, kRainTop});
    sprite->setRotation(0);
    sprite->setVisible(true);
    sprite->setOpacity(0);
    const int wait = rand() % 300;
    const float floor = coins() ? kCoinFloor : kDiamondFloor;
    std::vector<engine::ActionRef> fall{act::fadeIn(kFadeInSeconds),
                                        act::bounceOut(act::moveTo(kFallSeconds, {x, floor}))};
    if (!coins()) fall.push_back(act::rotateTo(kFallSeconds, kMirrored));
    sprite->run(act::sequence({act::delay(wait / 100.0f), act::parallel(std::move(fall))}));
}

// Takes 0.5 to 0.99 seconds. The curve's two control points lie 50 above its start and its end,
// which makes the sprite rise before it heads for the icon.
void QXActivityLottery::QuickCollectMoney(engine::Sprite* sprite, engine::Point target) {
    sprite->stopActions();
    const float seconds = (rand() % 50) * 0.01f + 0.5f;
    const engine::Point from = sprite->position();
    std::vector<engine::ActionRef> flight{act::elasticInOut(
        act::curveTo(seconds, {from.x, from.y + kFlightRise}, {target.x, target.y + kFlightRise}, target))};
    if (!coins()) flight.push_back(act::rotateTo(0.5f, 0));
    sprite->run(act::sequence({act::parallel(std::move(flight)), act::hide()}));
}

// The same curve as the quick flight, but over 1 to 1.99 seconds and with a refresh of the balance
// label once the sprite is hidden.
void QXActivityLottery::_showMoneyIn(engine::Sprite* sprite, engine::Point target) {
    sprite->stopActions();
    const float seconds = (rand() % 100) * 0.01f + 1.0f;
    const engine::Point from = sprite->position();
    std::vector<engine::ActionRef> flight{act::elasticInOut(
        act::curveTo(seconds, {from.x, from.y + kFlightRise}, {target.x, target.y + kFlightRise}, target))};
    if (!coins()) flight.push_back(act::rotateTo(1, 0));
    sprite->run(act::sequence({act::parallel(std::move(flight)), act::hide(),
                               act::call(engine::whileAlive(this, [this] { ChargeMoney(); }))}));
}
