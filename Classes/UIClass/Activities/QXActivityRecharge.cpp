/*
 * Runs the two halves of the page, week card and month card, through the same code, with Half
 * holding the widgets and the state last drawn. Entering draws both halves and starts a timer that
 * compares each with the shop data every second. Depending on the claims left and the wait, a half
 * offers a purchase, offers today's claim or counts down to the next one. The button then either
 * asks for a bill or sends the claim.
 */
#include "QXActivityRecharge.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXShopData.h"
#include "RechargeFlow.h"
#include "Role.h"
#include "ShopTables.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXActivityRecharge, "QXActivityRecharge.ccbi");

using QXGame::Logic;
using QXGame::SPeriodCard;

namespace {

constexpr const char* kTimer = "cards";
constexpr int kTextDailyDiamonds = 358;
constexpr int kTextClaimToday = 359;
constexpr int kTextNextClaim = 360;
constexpr const char* kBuyPicture = "Activity.plist:acChongZhiNaJiang.png";
constexpr const char* kClaimPicture = "Activity.plist:acLingQu2.png";
constexpr const char* kPressedPicture = "blackimage.png";

uint32_t daysOf(bool month) {
    return month ? SPeriodCard::kMonth : SPeriodCard::kWeek;
}

// Returns the claims that remain and writes the time until the next one into wait; 0 claims means
// that the card has to be bought.
uint32_t claimsLeft(bool month, uint32_t& wait) {
    QXGame::QXShopData& shop = Logic().shop();
    return month ? shop.GetMonthLeftCount(wait) : shop.GetWeekLeftCount(wait);
}

/// The product and its price; 0 and 0 when the table has none.
std::pair<uint32_t, uint32_t> productOf(bool month) {
    uint32_t id = 0, price = 0;
    const QXRechargeTable& products = *QXRechargeTable::getInstance();
    month ? products.getMonthCardPrice(id, price) : products.getWeeklyCardPrice(id, price);
    return {id, price};
}

}  // namespace

void QXActivityRecharge::bind(engine::Binder& layout) {
    layout.member("m_pRechargeRMB", m_week.price);
    layout.member("m_pGetDiamond", m_week.diamonds);
    layout.member("m_pRewardState", m_week.state);
    layout.member("m_pRewardTimer", m_week.timer);
    layout.member("m_pRechageTip", m_week.tip);
    layout.member("m_pButton", m_week.button);
    layout.member("m_pRechargeRMB2", m_month.price);
    layout.member("m_pGetDiamond2", m_month.diamonds);
    layout.member("m_pRewardState2", m_month.state);
    layout.member("m_pRewardTimer2", m_month.timer);
    layout.member("m_pRechageTip2", m_month.tip);
    layout.member("m_pButton2", m_month.button);
    layout.member("m_pRuleTip", m_pRuleTip);
    layout.handler("onGo", [this](engine::Button*) { onGo(m_week); });
    layout.handler("onGo2", [this](engine::Button*) { onGo(m_month); });
}

void QXActivityRecharge::onEnter() {
    // Both halves are drawn before the timer starts, so that the first tick has a drawn state to
    // compare with.
    setForInfo();
    setForInfo2();
    every(kTimer, 1, [this](float) { onTimer(); });
}

void QXActivityRecharge::onExit() {
    cancel(kTimer);
}

void QXActivityRecharge::onTimer() {
    tick(m_week);
    tick(m_month);
}

void QXActivityRecharge::tick(Half& half) {
    uint32_t wait = 0;
    // A wait going from 1 to 0 redraws the half and brings the button back, while one going from
    // 3600 to 3599 only rewrites the timer text.
    const uint32_t left = claimsLeft(half.month, wait);
    // A purchase, a claim or the end of a wait changes what the half is; anything else only moves the countdown.
    if (left != half.claimsLeft || (wait == 0) != (half.wait == 0)) return drawHalf(half);
    half.wait = wait;
    if (left != 0 && wait != 0) half.timer->setText(Role::getTimeStr(wait, true));
}

void QXActivityRecharge::drawHalf(Half& half) {
    const auto [id, price] = productOf(half.month);
    half.price->setText(Utility::Format("%d", price));
    const auto* product = QXCardTable::getInstance()->getAs<PropCardRecord>(id);
    // Without a card record the daily amount is 0, and so is the total shown.
    const uint32_t daily = product ? product->value : 0;
    half.diamonds->setText(Utility::Format("%d", daily * daysOf(half.month)));

    half.claimsLeft = claimsLeft(half.month, half.wait);
    // Waiting needs both claims left and time to pass. The timer then takes the place of the
    // button and the tip.
    const bool waiting = half.claimsLeft != 0 && half.wait != 0;
    half.tip->setVisible(!waiting);
    half.button->setVisible(!waiting);
    half.timer->setVisible(waiting);
    if (waiting) {
        half.timer->setText(Role::getTimeStr(half.wait, true));
        // Gives the number of the next claim: when three claims have been made, claimsLeft is the
        // card's days minus 3, and the text gets 4.
        half.state->setText(Text2(kTextNextClaim, daysOf(half.month) + 1 - half.claimsLeft));
        return;
    }
    const bool buys = half.claimsLeft == 0;
    half.state->setText(Text2(buys ? kTextDailyDiamonds : kTextClaimToday, daily));
    // One button serves for buying and claiming, so its picture is set on each draw that shows it.
    half.button->setStateFrame(engine::Button::State::Normal,
                               Utility::CreateSpriteFrameFromName(buys ? kBuyPicture : kClaimPicture));
    half.button->setStateFrame(engine::Button::State::Pressed, Utility::CreateSpriteFrameFromName(kPressedPicture));
}

void QXActivityRecharge::onGo(Half& half) {
    uint32_t wait = 0;
    // Asks the shop data again instead of trusting the drawn state, which can be up to a second
    // old. A press during a wait does nothing.
    if (claimsLeft(half.month, wait) != 0) {
        if (wait != 0) return;
        // The half is redrawn whatever the result, from the shop data as it then stands. Holding
        // it by reference works because both halves are members of this page.
        AwaitReply(NetWorker::SendSingleRequestCMD(half.month ? Cmd::MonthAdopt : Cmd::WeekAdopt), this,
                   [this, &half](int) { drawHalf(half); });
        return;
    }
    // A product missing from the table has id and price 0, and no bill is requested for it.
    const auto [id, price] = productOf(half.month);
    // A card is a subscription, not a recharge: no doubling is offered for it.
    if (id != 0 && price != 0) RequestBill(id, this);
}
