/*
 * Runs the enhancement screen for one card with four tabs. A tab sends through await; the reply
 * arrives in a run method or in printError, which ends the wait and passes the result on. Feeding
 * replies are held back until their effect has played and are applied in onEffectOver. Closing and
 * changing tabs are ignored while isBusy holds. Purchases report to onSaleDailogEnd and questions
 * to onYesNoChoose.
 */
#include "QXUplevelCardUI.h"

#include <utility>

#include "OwnRole.h"
#include "QXCommonConfigTable.h"
#include "QXDynamicCardUI.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXPropUseDialog.h"
#include "QXSaleDialog.h"
#include "QXTowValuePannel.h"
#include "Toolkit.h"
#include "TrainTab.h"
#include "UpgradeTab.h"
#include "UplevelTab.h"
#include "UpstarTab.h"

REGISTER_CLASS(QXUplevelCardUI, "QXUplevelCardUI.ccbi");

namespace {

/// The text that names the upper bound; the next one names the lower.
int UpperBoundText(EnhanceType type) {
    constexpr int kTextWorth = 70, kTextDamage = 72, kTextAttribute = 365;
    // Names come in pairs: a girl slot has 72 for the upper bound and 73 for the lower. Types
    // other than house and girl slots use 365 and 366.
    return type == EnhanceType::HouseSlot ? kTextWorth : type == EnhanceType::GirlSlot ? kTextDamage : kTextAttribute;
}

}  // namespace

engine::Ref<engine::Scene> QXUplevelCardUI::scene(Equipment* card, EnhanceType type) {
    const auto screen = card ? LoadLayout<QXUplevelCardUI>() : nullptr;
    if (!screen) return nullptr;
    // A copy, so the id and values remain at hand when the owned card is gone.
    screen->m_cardAtOpening = *card;
    screen->m_type = type;
    return engine::Scene::with(screen);
}

QXUplevelCardUI::QXUplevelCardUI()
    : m_uplevel(std::make_unique<UplevelTab>(*this)),
      m_upgrade(std::make_unique<UpgradeTab>(*this)),
      m_upstar(std::make_unique<UpstarTab>(*this)),
      m_train(std::make_unique<TrainTab>(*this)) {}

// Defined here because deleting the tabs through their unique pointers needs the complete classes.
QXUplevelCardUI::~QXUplevelCardUI() = default;

void QXUplevelCardUI::bind(engine::Binder& layout) {
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_twoValuePannel", m_twoValuePannel);
    layout.member("m_sprite9ForTable", m_sprite9ForTable);
    layout.member("m_pCardTable", m_pCardTable);
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.members("m_pTypeText", m_pTypeTexts);
    layout.member("m_uplevelLayer", m_tabLayers[kUplevelTab]);
    layout.member("m_upgradeLayer", m_tabLayers[kUpgradeTab]);
    layout.member("m_upstarLayer", m_tabLayers[kUpstarTab]);
    layout.member("m_trainLayer", m_tabLayers[kTrainTab]);
    layout.handler("onCloseClick", &QXUplevelCardUI::onCloseClick);
    layout.handler("onTypeSelect", &QXUplevelCardUI::onTypeSelect);
    for (EnhanceTab* tab : tabs()) tab->bind(layout);
}

void QXUplevelCardUI::onEnter() {
    // A screen opened from here may have used the card up.
    if (!m_cardAtOpening || !Player().inventory().getDCard(m_cardAtOpening->getId()))
        return NextFrame(this, [] { engine::director().popScene(); });

    QXGame::UI().uplevelCard = this;
    m_twoValuePannel->SetValue(ETowValueType::Diamonds, Player().getDiamond());
    m_twoValuePannel->FollowRoleDiamonds();
    m_twoValuePannel->SetValue(ETowValueType::Coins, Player().getCoin());
    m_marker.AddTo(this);
    showCard();
    showTab();
    NextFrame(this, [this] { _checkGuid(); });
}

void QXUplevelCardUI::onExit() {
    m_marker.Remove();
    m_train->forgetCancelReplies();
    // Another screen may have registered itself before this one leaves; its entry must stay.
    if (QXGame::UI().uplevelCard == this) QXGame::UI().uplevelCard = nullptr;
}

void QXUplevelCardUI::onCloseClick() {
    if (isBusy()) return;
    QXGuidIndex::ShowGuid(false);
    engine::director().popScene();
}

Equipment& QXUplevelCardUI::card() {
    // Looked up by id on each call, since a stored pointer would dangle once the card is used up.
    // The copy from the opening stands in for a missing card.
    Equipment* owned = Player().inventory().getDCard(m_cardAtOpening->getId());
    return owned ? *owned : *m_cardAtOpening;
}

void QXUplevelCardUI::showCard() {
    m_pCardUI->SetCard(&card());
}

// Tabs

std::array<EnhanceTab*, QXUplevelCardUI::kTabCount> QXUplevelCardUI::tabs() const {
    return {m_uplevel.get(), m_upgrade.get(), m_upstar.get(), m_train.get()};
}

FeedingTab* QXUplevelCardUI::feedingTab() const {
    // Null for a tab that takes no materials. The order in tabs() must match the Tab values.
    return dynamic_cast<FeedingTab*>(tabs()[m_tab]);
}

void QXUplevelCardUI::onTypeSelect(engine::Button* sender) {
    // Button tags start at 1 and tabs at 0: tag 3 gives index 2, the upstar tab.
    const int tab = sender->tag() - 1;
    if (tab >= 0 && tab < kTabCount && !isBusy()) switchTo(Tab(tab));
}

void QXUplevelCardUI::switchTo(Tab tab) {
    m_tab = tab;
    m_uplevel->setAutoSelect(false);
    m_marker.Hide();
    showTab();
}

void QXUplevelCardUI::showTab() {
    constexpr std::array<const char*, kTabCount> kCaptions = {"ShengJi", "ShengDang", "ShengXing", "XunLian"};
    ShowTabs(m_pTypeButtons, m_tab);
    for (int tab = 0; tab < kTabCount; ++tab) {
        const char* light = tab == m_tab ? "Liang" : "An";
        // The level-up tab in front uses upYeQianShengJiLiang.png, and upYeQianShengJiAn.png
        // otherwise.
        m_pTypeTexts[tab]->setPicture(Utility::Format("Uplevel.plist:upYeQian%s%s.png", kCaptions[tab], light));
        m_tabLayers[tab]->setVisible(tab == m_tab);
    }
    SetVisible({m_sprite9ForTable, m_pCardTable}, feedingTab() != nullptr);
    // open also runs when the screen is entered again and after a feeding, so a tab must bear
    // being opened repeatedly.
    tabs()[m_tab]->open();
}

// Replies

bool QXUplevelCardUI::await(RequestResult request) {
    // The result is stored as well as returned: a request that yields false leaves no wait behind.
    return m_awaiting = AwaitReply(request);
}

void QXUplevelCardUI::runUplevel(const res_card_uplevel_info& answer) {
    m_uplevel->setAutoSelect(false);
    // The answer is captured by value because the reference need not last until the effect ends.
    playFeeding([this, answer] { m_uplevel->apply(answer); });
}

void QXUplevelCardUI::runUpgrade(const res_card_upgrade_info& answer) {
    playFeeding([this, answer] { m_upgrade->apply(answer); });
}

void QXUplevelCardUI::playFeeding(std::function<void()> apply) {
    m_awaiting = false;
    m_keptReply = std::move(apply);
    after("feeding", QXSelectCardEffect::kSeconds, [this] { onEffectOver(); });
    // The effect asks for the selection right here, which is why the reply, and with it the use of
    // the cards, has to wait.
    m_effect.startEffect(this, {m_pCardUI, m_pCardTable});
}

const std::vector<int>& QXUplevelCardUI::onGetSelectCellList() {
    // With a tab in front that takes no materials, the level-up selection is returned, so there is
    // always a list to refer to.
    return (feedingTab() ? feedingTab() : m_uplevel.get())->selection();
}

void QXUplevelCardUI::onEffectOver() {
    if (!isBusy()) return;
    // Taken out of the member before it is called, so the reply is applied only once and is no
    // longer held while apply runs.
    std::exchange(m_keptReply, nullptr)();
    tabs()[m_tab]->open();
    _checkGuid();
}

void QXUplevelCardUI::runUpstar(const res_card_upstar_info& answer) {
    m_awaiting = false;
    m_upstar->apply(answer);
}

void QXUplevelCardUI::runTrain(const res_card_train_info& answer) {
    if (skipCancelReply()) return;
    m_awaiting = false;
    m_train->apply(answer);
}

bool QXUplevelCardUI::skipCancelReply() {
    // Replies to cancelled training are counted off first; such a reply must not pass for the
    // answer to a later request.
    if (!m_train->takeCancelReply()) return false;
    // It has ended the wait of whatever was sent after it.
    if (m_awaiting) QXWaitingDialog::ShowDialog(true);
    return true;
}

void QXUplevelCardUI::printError(int code) {
    // An error can also answer a cancellation. In that case the current wait goes on and the
    // training tab is not told of a refusal.
    if (!skipCancelReply()) {
        m_awaiting = false;
        m_train->onRefused();
    }
    m_marker.Hide();
    // This code is only logged, with no message to the player.
    if (code == ResultCode::TrainAtMaxStar) return engine::logInfo("train:need upstar");

    ShowError(code);
    if (code == ResultCode::NotEnoughDiamonds) OfferRecharge();
    // Refused by the server, the coins are offered for no purpose: the panel does not show the purchase.
    if (code == ResultCode::NotEnoughCoins) QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, this);
}

void QXUplevelCardUI::updateAttrFly(const RepGlmInfo& next) {
    // Compares with the card as it is now, so it must run before the new values are stored.
    // Afterwards the caller has to supply the old ones.
    updateAttrFly(next, card().getRepGlm());
}

void QXUplevelCardUI::updateAttrFly(const RepGlmInfo& next, const RepGlmInfo& before) {
    constexpr float kRise = 5, kSeconds = 1.2f, kAfterUpperBound = 1.5f;
    const RepGlmInfo change = next - before;
    const int name = UpperBoundText(m_type);
    // If both bounds change, the lower one's text starts 1.5 later so that the two do not overlap;
    // if the upper is unchanged, it starts at once.
    const float delay = change.a_max != 0 ? kAfterUpperBound : 0;
    QXFlyTextUI::ShowValueFly(static_cast<int>(change.a_max), Text2(name), kRise, 0, kSeconds);
    QXFlyTextUI::ShowValueFly(static_cast<int>(change.a_min), Text2(name + 1), kRise, delay, kSeconds);
}

// Money

bool QXUplevelCardUI::checkCoin(uint32_t price) {
    if (Player().checkCoin(price, false)) return true;
    // The false result stops the caller's action; it is not resumed after a purchase.
    offerCoins();
    return false;
}

bool QXUplevelCardUI::checkDiamond(uint32_t price) {
    if (Player().checkDiamond(price, false)) return true;
    OfferRecharge();
    ShowError(ResultCode::NotEnoughDiamonds);
    return false;
}

void QXUplevelCardUI::offerCoins() {
    // Noted before the dialog opens, since its end reports only a result and not what was for
    // sale.
    m_sale = Sale::Coins;
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, this);
}

void QXUplevelCardUI::offerUpstarProps() {
    m_sale = Sale::UpstarProps;
    QXSaleDialog::ShowDialog(this, QXCommonConfigTable::getInstance()->getDValue(Setting::UpstarPropGoods));
}

void QXUplevelCardUI::onSaleDailogEnd(int result) {
    // Reset whatever the result, so the end of a dialog that noted no sale is not credited to an
    // earlier one.
    const Sale sale = std::exchange(m_sale, Sale::None);
    if (result != kSaleDone || sale == Sale::None) return;
    // Both kinds of sale are paid in diamonds; what was gained differs.
    m_twoValuePannel->ShowValueSub(ETowValueType::Diamonds, Player().getDiamond());
    if (sale == Sale::Coins)
        m_twoValuePannel->ShowValueAdd(ETowValueType::Coins, Player().getCoin());
    else
        m_upstar->load();
}

void QXUplevelCardUI::setBalance(CostTypeEnum currency, uint32_t balance) {
    // The role's balance is set first, then the panel shows the same number.
    currency == CostTypeEnum::Coins ? Player().setCoin(balance) : Player().setDiamond(balance);
    showBalance(currency, balance);
}

void QXUplevelCardUI::showBalance(CostTypeEnum currency, uint32_t balance) {
    const bool coins = currency == CostTypeEnum::Coins;
    m_twoValuePannel->ShowValueSub(coins ? ETowValueType::Coins : ETowValueType::Diamonds, balance);
}

// Questions and hints

void QXUplevelCardUI::askToUpgrade() {
    constexpr int kTextGoAndUpgrade = 25;
    // The old value is returned while the flag is set, so further calls do nothing until
    // onYesNoChoose clears it.
    if (std::exchange(m_askingToUpgrade, true)) return;
    QXGuidIndex::ShowGuid(false);
    m_marker.Hide();
    QXYesNoDialog::ShowDialog(this, kAskToUpgrade, Text(kTextGoAndUpgrade));
}

void QXUplevelCardUI::onYesNoChoose(bool yes, int tag) {
    m_askingToUpgrade = false;
    if (!yes) return;
    if (tag == kAskToUpgrade) switchTo(kUpgradeTab);
    // Calls send directly: confirmAndSend would ask the same question again.
    if (tag == kConfirmUplevel) m_uplevel->send();
    if (tag == kConfirmUpgrade) m_upgrade->send();
}

void QXUplevelCardUI::_checkGuid() {
    constexpr engine::Point kCloseButton{458, 296}, kTick{435, 251}, kFeedButton{435, 17};
    constexpr float kTickScale = 0.7f, kButtonScale = 1.2f;
    const FeedingTab* tab = feedingTab();
    if (Guider().m_iFocusEquipState != kEquipCanEnhance || !tab) return m_marker.Hide();

    // The first case that fits wins: picked cards lead to the feed button; an empty list or
    // running automatic selection leads to the close button, unless the upgrade question is open;
    // otherwise the level-up tab points at the tick.
    if (!tab->selection().empty()) {
        m_marker.ShowAt(kFeedButton, kButtonScale);
    } else if (!tab->hasCandidates() || m_uplevel->isAutoSelecting()) {
        m_marker.Hide();
        if (!m_askingToUpgrade) QXGuidIndex::Suggest(kCloseButton);
    } else if (m_tab == kUplevelTab) {
        m_marker.ShowAt(kTick, kTickScale);
    }
}
