/*
 * Runs a page of card pools: it shows a pool's cards and prices, sends the pick and plays the show
 * that follows. SetFlashType starts the page with its one-second timer, and showPool redraws what
 * depends on the pool. After a successful reply the show empties the shop's shared drawnCards one
 * card at a time: showNextCard starts a card, and onRewardShowFinished calls it again until the
 * list is empty and endShow lifts the wait. Hiding the page ends a running show early.
 */
#include "QXShopFlashCardUI.h"

#include <algorithm>

#include "ActivityData.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "NetShop.h"
#include "QXCardCarousel.h"
#include "QXCommonConfigTable.h"
#include "QXCostLabel.h"
#include "QXDialogManager.h"
#include "QXDropTable.h"
#include "QXFlashGirlCard.h"
#include "QXShopData.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Role.h"

REGISTER_CLASS(QXShopFlashCardUI, "QXShopFlashCardUI.ccbi");

using QXGame::Logic;
using QXGame::QXShopData;

namespace {

constexpr int kTextFreePicks = 354;
constexpr int kTextFreeIn = 355;
constexpr int kTextChildrenRoll = 356;
constexpr int kTextGoddessesRoll = 357;
constexpr int kTextEleventhFree = 454;
constexpr int kTextTenPickEvent = 455;
constexpr int kTextFineCardAfter = 482;
constexpr int kTextFineCardNow = 483;
constexpr int kTextFeaturedLeft = 496;

constexpr auto kTimer = "second";
// The one tag whose goddess cards change while the super goddess event runs.
constexpr int kFeaturedTag = 3;
/// The three pools are meant for roles of this star and the next two.
constexpr int kStarOfFirstPool = 5;
constexpr float kBannerSeconds = 0.5f;
// Where the banner starts and ends, measured from its resting place.
constexpr engine::Point kBannerDrop{0, 100};

// The times are brought up to date first, as the stored ones may be old. Callers take 0 to mean
// that the event is not running.
uint32_t SecondsLeft(QXGame::ActivityTypeEnum activity) {
    Logic().activity().UpdateActvityStateTime();
    return Logic().activity().GetActvityStateTime(activity);
}

}  // namespace

void QXShopFlashCardUI::bind(engine::Binder& layout) {
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pFlashLight", m_pFlashLight);
    m_subTags.bind(layout);
    layout.member("m_pOneButton", m_pOneButton);
    layout.member("m_pFreeButton", m_pFreeButton);
    layout.member("m_oneDiamond", m_oneDiamond);
    layout.member("m_tenDiamond", m_tenDiamond);
    layout.member("m_pOneCost", m_pOneCost);
    layout.member("m_pTenCost", m_pTenCost);
    layout.member("m_pFreeLayer", m_pFreeLayer);
    layout.member("m_pFreeCD", m_pFreeCD);
    layout.member("m_pFlashTip", m_pFlashTip);
    layout.member("m_pSpecialGirlText", m_pSpecialGirlText);
    layout.member("m_pFocousLayer", m_pFocousLayer);
    layout.member("m_pFocousTipFont", m_pFocousTipFont);
    layout.handler("onSwitchTag", &QXShopFlashCardUI::onSwitchTag);
    layout.handler("onOnePick", &QXShopFlashCardUI::onOnePick);
    layout.handler("onTenPick", &QXShopFlashCardUI::onTenPick);
    layout.handler("onFreePick", &QXShopFlashCardUI::onFreePick);
}

// Each show moves the banner, so its place in the layout is kept here as the fixed point for all
// of them.
void QXShopFlashCardUI::onLoaded() {
    m_bannerRest = m_pFocousLayer->position();
}

// ---- The pool on display ----

void QXShopFlashCardUI::SetFlashType(EShopFlashCardType kind) {
    // Both lines come before the early return, so that setting the same kind again still hides the
    // banner and corrects the visibility.
    m_pFocousLayer->setVisible(false);
    setVisible(kind != EShopFlashCardType::None);
    if (std::exchange(m_kind, kind) == kind) return;

    // Without this the wait that startShow put up would stay and go on blocking taps.
    if (m_showing) endShow();
    m_pFlashLight->setVisible(false);
    if (kind == EShopFlashCardType::None) {
        cancel(kTimer);
        return m_pCardLayer->Fill({});
    }
    every(kTimer, 1, [this](float) { onSecond(); });
    showFeaturedTime();
    // Opens the pool meant for the player's star: star 6 gives 6 - 5 + 1 = 2, and star 3 gives -1,
    // which is raised to 1.
    showPool(std::clamp<int>(Role::getInstance()->getStar() - kStarOfFirstPool + 1, 1, QXShopData::kPoolsPerKind));
}

void QXShopFlashCardUI::onSwitchTag(engine::Button* sender) {
    if (sender->tag() != m_tag) showPool(sender->tag());
}

void QXShopFlashCardUI::showPool(int tag) {
    m_tag = tag;
    m_subTags.Show(tag);
    // The event tip goes first, because _resetButtons writes the guarantee over it in the same
    // label when there is one to tell.
    showEventTip();
    _reloadCards();
    _resetButtons();
}

// Only a change of pool looks at the event again: its end leaves the tip as it is until then.
void QXShopFlashCardUI::showEventTip() {
    const auto event = isGoddessDraw() ? QXGame::kGirlDrawActivity : QXGame::kChildDrawActivity;
    m_pFlashTip->setText(Text2(SecondsLeft(event) != 0 ? kTextTenPickEvent : kTextEleventhFree));
}

void QXShopFlashCardUI::onSecond() {
    // The stored value, read before the update, tells whether a wait was still running. When
    // pool() then brings it to 0, the buttons are swapped once, and later seconds skip this part.
    if (storedPool().freePick.seconds != 0) {
        if (const uint32_t wait = pool().freePick.seconds; wait != 0)
            m_pFreeCD->setText(Text2(kTextFreeIn, Role::getTimeStr(wait, true)));
        else
            _resetButtons();
    }
    showFeaturedTime();
}

const QXGame::SDrawPool& QXShopFlashCardUI::pool() const {
    Logic().shop().UpdateTime();
    return storedPool();
}

const QXGame::SDrawPool& QXShopFlashCardUI::storedPool() const {
    QXShopData& shop = Logic().shop();
    // Tag 2 has index 1, so it is the second pool counted from the first one of its kind.
    return shop.pools[(isGoddessDraw() ? QXShopData::kFirstGirlPool : QXShopData::kFirstChildPool) + tagIndex()];
}

void QXShopFlashCardUI::_reloadCards() {
    PickInfo info;
    // The table takes the tag before the kind, while the request in pick takes the kind before the
    // tag.
    QXRefreshGirlTable::getInstance()->getPickInfo(tagIndex(), kindIndex(), info);
    // Has to follow getPickInfo, which fills in the usual rule that the event replaces.
    if (isGoddessDraw() && m_tag == kFeaturedTag && SecondsLeft(QXGame::kSuperGoddessActivity) != 0)
        info.dropRule = QXCommonConfigTable::getInstance()->getDValue(Setting::FlashActivityDropRule);

    std::vector<uint32_t> cards;
    QXDropTable::getInstance()->getDropCardIds(info.dropRule, cards);
    m_pCardLayer->Fill(cards);
}

void QXShopFlashCardUI::_resetButtons() {
    const uint32_t wait = pool().freePick.seconds;
    m_pFreeLayer->setVisible(true);
    // Either the paid single pick or the free one is offered, depending on whether the wait is
    // over.
    m_pOneButton->setVisible(wait != 0);
    m_pFreeButton->setVisible(wait == 0);
    m_pFreeCD->setText(wait != 0 ? Text2(kTextFreeIn, Role::getTimeStr(wait, true)) : Text2(kTextFreePicks, 1));
    // A count of 1 means the very next pick, and a count of 4 is shown as 3 picks to go. At 0 the
    // label keeps the text it has.
    if (const uint32_t picksToFineCard = pool().guarantee; picksToFineCard == 1)
        m_pFlashTip->setText(Text2(kTextFineCardNow));
    else if (picksToFineCard > 1)
        m_pFlashTip->setText(Text2(kTextFineCardAfter, picksToFineCard - 1));

    PickInfo info;
    // Without a record the cost labels keep their earlier prices.
    if (QXRefreshGirlTable::getInstance()->getPickInfo(tagIndex(), kindIndex(), info) != ResultCode::Success) return;
    m_pOneCost->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(info.price));
    m_pTenCost->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(info.multiPickPrice()));
}

void QXShopFlashCardUI::showFeaturedTime() {
    const uint32_t left = SecondsLeft(QXGame::kSuperGoddessActivity);
    // Depends on the kind alone, so the countdown is seen on each goddess pool, not just on the
    // featured one.
    m_pSpecialGirlText->setVisible(isGoddessDraw() && left != 0);
    m_pSpecialGirlText->setText(Text2(kTextFeaturedLeft, Role::getTimeStr(left, true)));
}

// ---- Picking ----

void QXShopFlashCardUI::onFreePick() {
    // The wait is checked again at the tap. The request is the same as for a paid single pick,
    // with nothing in it to mark it as free.
    if (pool().freePick.seconds == 0) pick(false);
}

void QXShopFlashCardUI::pick(bool ten) {
    // Kept for the whole show, as each roll of the carousel is told whether it belongs to a ten
    // pick.
    m_tenPick = ten;
    AwaitReply(NetShop::RequestFlashCard({kindIndex(), tagIndex(), ten}), this, [this](int result) {
        // The page may have been hidden before the reply came, and then there is nowhere to play
        // the show.
        if (result != ResultCode::Success || m_kind == EShopFlashCardType::None) return;
        if (moneyPanel) moneyPanel->ShowValueSub(ETowValueType::Diamonds, Role::getInstance()->getDiamond());
        // The pick may have changed the free wait and the guarantee, so both are read again.
        _resetButtons();
        if (!Logic().shop().drawnCards.empty()) startShow();
    });
}

void QXShopFlashCardUI::startShow() {
    m_pFocousTipFont->setText(Text2(isGoddessDraw() ? kTextGoddessesRoll : kTextChildrenRoll));
    // The hide at the end of an earlier show may still be due, and would take the new banner away.
    m_pFocousLayer->stopActions();
    m_pFocousLayer->setVisible(true);
    m_pFocousLayer->setPosition(m_bannerRest + kBannerDrop);
    m_pFocousLayer->run(act::moveTo(kBannerSeconds, m_bannerRest));

    // An unseen wait keeps all taps off, but for those on the reward views, which open after it.
    m_showing = true;
    QXWaitingDialog::Show({}, false);
    showNextCard();
}

void QXShopFlashCardUI::showNextCard() {
    std::vector<uint32_t>& drawn = Logic().shop().drawnCards;
    while (!drawn.empty()) {
        const uint32_t next = drawn.front();
        // Taken off before it is shown, so that the call made when its show ends goes on to the
        // following card.
        drawn.erase(drawn.begin());
        // One card at a time: the loop goes on only past cards that cannot be shown.
        if (_focousCard(next)) return;
    }
    endShow();
}

bool QXShopFlashCardUI::_focousCard(uint32_t templateId) {
    // If the carousel cannot roll to the card, its reward view is opened directly, provided the
    // card table knows it. In both cases this page is the delegate that hears of the end.
    if (m_pCardLayer->RollTo(templateId, m_tenPick, [this](QXFlashGirlCard& card) { lightUp(card); })) return true;
    return QXCardTable::getInstance()->getData(templateId) &&
           QXDialogManager::GetSingletion().ShowCardReward(templateId, this);
}

void QXShopFlashCardUI::lightUp(QXFlashGirlCard& card) {
    constexpr float kSeconds = 0.5f, kFirstScale = 0.2f, kLastScale = 0.9f;
    // The light may still be growing for the card before, so it starts again from small and clear.
    m_pFlashLight->stopActions();
    m_pFlashLight->setVisible(true);
    m_pFlashLight->setOpacity(0);
    m_pFlashLight->setScale(kFirstScale);
    m_pFlashLight->run(act::parallel({act::fadeIn(kSeconds), act::scaleTo(kSeconds, kLastScale)}));
    card.showCardReward(this);
}

void QXShopFlashCardUI::onRewardShowFinished() {
    // A reward view may close after the show was cut short, and must not start the next card.
    if (!m_showing) return;
    const std::string event = isGoddessDraw() ? "flashgirl" : "flashchild";
    // Counted for each card shown rather than for each pick. Tag 2 of the goddesses gives
    // "flashgirl6".
    QXUserAnalytics::GetSigleton().StaticClick(event + std::to_string(kStarOfFirstPool + tagIndex()));
    m_pCardLayer->Release();
    m_pFlashLight->setVisible(false);
    showNextCard();
}

// Reached when the list is empty, and from SetFlashType when the page changes during a show. The
// flag is cleared first, so a late onRewardShowFinished does nothing.
void QXShopFlashCardUI::endShow() {
    m_showing = false;
    m_pFocousLayer->stopActions();
    m_pFocousLayer->run(act::sequence({act::moveBy(kBannerSeconds, kBannerDrop), act::hide()}));
    QXWaitingDialog::ShowDialog(false);
}
