/*
 * Keeps the shop window in step with the server: it asks for the goods, shows the chosen tab and
 * follows sales, balances and the turn of the day. Entering sends the requests on the next frame,
 * and no tab is drawn until the reply leads through onGoodsArrived to ResetGoods. From there
 * SetSelectedType sets up the layers and loadData fills the list. A one-second timer looks for
 * ended sales and changed balances. The goods and the flags of a pending refresh lie in the shop
 * data, shared with other shop windows.
 */
#include "QXShopUI.h"

#include <algorithm>
#include <utility>

#include "ActivityData.h"
#include "ChatData.h"
#include "DialogCover.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "Proportion.h"
#include "QXActivityInfoDialog.h"
#include "QXFirstRechargeLayer.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXProgressBar.h"
#include "QXShopFlashCardUI.h"
#include "QXShopGoodsCell.h"
#include "QXShopVIPGoodsCell.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "RechargeFlow.h"
#include "Role.h"
#include "RoleTables.h"
#include "ShopRow.h"

REGISTER_CLASS(QXShopUI, "QXShopUI.ccbi");

using QXGame::Logic;
using QXGame::QXShopData;
using Tab = SalePropTypeEnum;

namespace {

constexpr int kTextCurrentVip = 189;
constexpr int kTextToNextVip = 190;
constexpr int kTextTopVip = 191;
constexpr int kTextHalfRechargeLeft = 426;
constexpr int kTextHalfSaleLeft = 436;
constexpr int kTextSecondRecharge = 484;

constexpr auto kAnalyticsPage = "shop";
constexpr auto kTimer = "second";
constexpr uint32_t kLowTickerHeight = 48;
constexpr int kGoodsPitch = 120;
constexpr engine::Color kSaleColor{255, 0, 0};
constexpr engine::Color kOfferColor{255, 0, 156};

// Stems in the order of the tab values, which start at 1. _resetSelectButton adds the ending for
// the lit or the dark picture.
constexpr const char* kTabTitles[] = {"Connection3.plist:conShop1", "Connection3.plist:conShop2",
                                      "Connection3.plist:conShop3", "Connection3.plist:conShop4",
                                      "FlashGirl.plist:ceZhaoHuanNvShen"};

// None also serves as the test that a tab lists goods instead of drawing cards.
EShopFlashCardType DrawOn(Tab tab) {
    if (tab == Tab::GoddessDraw) return EShopFlashCardType::Goddess;
    return tab == Tab::ChildDraw ? EShopFlashCardType::Child : EShopFlashCardType::None;
}

const std::string& TipOf(Tab tab) {
    return Utility::QXTextData::GetShopTip(static_cast<int>(tab));
}

uint32_t VipThreshold(int level) {
    // The range check keeps a level that does not fit the table's key from being cut down to
    // another level's number.
    const VipRecord* row = std::in_range<uint8_t>(level) ? QXVipConfigTable::getInstance()->getData(level) : nullptr;
    // Level 0 and a level without a record both give 0, which showVipProgress takes as "no next
    // level" when it asks for the one above.
    return row && level != 0 ? row->threshold : 0;
}

std::string TimeLeft(QXGame::ActivityTypeEnum activity) {
    // Reads the stored time as it is, so the caller has to update the activity times first.
    return Role::getTimeStr(Logic().activity().GetActvityStateTime(activity), true);
}

bool HasBlocker(const engine::Ref<engine::Node>& node) {
    const bool blocks = dynamic_cast<QXNoTouchLayer*>(node.get()) || dynamic_cast<QXCardRewardDialog*>(node.get());
    // Searches the whole subtree, but a hidden node counts for nothing, nor does anything below
    // it.
    return node->isVisible() && (blocks || std::ranges::any_of(node->children(), HasBlocker));
}

}  // namespace

QXShopUI* QXShopUI::showShop(Tab tab) {
    const auto shop = LoadLayout<QXShopUI>();
    if (!shop) return nullptr;
    // Only noted here. The tab is drawn by ResetGoods once the goods have come.
    shop->m_wantedTab = tab;
    // The request for a sub tag is used up by one opening: 3 opens the third and leaves 0, so the
    // next opening starts at 1.
    shop->m_subTag = static_cast<int>(std::max(std::exchange(Logic().shop().tabToOpen, 0), 1u));
    return AddToScene(shop, ZOrder::Dialog);
}

void QXShopUI::bind(engine::Binder& layout) {
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.members("m_pTypeText", m_pTypeTexts);
    layout.member("m_pCardTable", m_pCardTable);
    layout.member("m_pNoCardText", m_pNoCardText);
    layout.member("m_pMoneyPannel", m_pMoneyPannel);
    layout.member("m_pFlashCardUI", m_pFlashCardUI);
    layout.member("m_pPropLayer", m_pPropLayer);
    m_subTags.bind(layout);
    layout.member("m_pPropText", m_pPropText);
    layout.member("m_pVipLayer", m_pVipLayer);
    layout.member("m_pCurrentVIP", m_pCurrentVIP);
    layout.member("m_pNeedDiamond", m_pNeedDiamond);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pProgressNum", m_pProgressNum);
    layout.member("m_pMonthRecharge", m_pMonthRecharge);
    layout.member("m_pFirstRechargeEmptyLayer", m_pFirstRechargeEmptyLayer);
    layout.member("m_pTipLayer", m_pTipLayer);
    layout.member("m_pTipText", m_pTipText);
    layout.handler("onTypeSelect", &QXShopUI::onTypeSelect);
    layout.handler("onSwitchTag", &QXShopUI::onSwitchTag);
    layout.handler("onVIPInfo", &QXShopUI::onVIPInfo);
    layout.handler("onWeekRecharge", &QXShopUI::onWeekRecharge);
    layout.handler("onClose", &QXShopUI::onClose);
}

void QXShopUI::onLoaded() {
    // The page already has this kind, but the call still hides it, since the visibility is set
    // before the early return.
    m_pFlashCardUI->SetFlashType(EShopFlashCardType::None);
    m_pFlashCardUI->moneyPanel = m_pMoneyPannel;
}

void QXShopUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kAnalyticsPage);
    Logic().shop().shopOpen = true;
    NextFrame(m_pTipLayer, [this] { _onRequestUpdate(); });
    // The balances are known already and need not wait for the goods.
    showBalances();
    every(kTimer, 1, [this](float) { _onTimeUpdate(); });
    // The day's purchases have come before the day's counters: the prices and what is left to buy start afresh. The
    // rows shown redraw in place at once, also under a buy-count dialog, which redraws its own goods and hears from the
    // row that opened it. The list, which may now hold goods sold out yesterday, is made anew once no dialog covers
    // it: rows made under a dialog would take its taps. The draws, whose show must not be cut short, buy nothing by
    // the day.
    m_dayTurn.Start(this, [this] {
        if (m_tab == Tab::None || DrawOn(m_tab) != EShopFlashCardType::None) return;
        redrawRows();
        // The tab is tested again inside, as the player may have left it, or the shop, before the
        // dialogs close.
        WhenUncovered(*this, "day-turn", [this] {
            if (m_tab != Tab::None && DrawOn(m_tab) == EShopFlashCardType::None) loadData();
        });
    });

    QXGuidIndex::HideGuid(true);
    // The flag is cleared as it is read, so the pending guide is shown on one entry only.
    if (std::exchange(Guider().m_bShopGuidPending, false)) QXGuidIndex::ShowGuid(false);
    // The chat's ticker height is shared, so the old value is kept for onExit to put back.
    m_tickerHeightBefore = std::exchange(QXGame::Center().chat().tickerHeight, kLowTickerHeight);
}

void QXShopUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kAnalyticsPage);
    cancel(kTimer);
    Logic().shop().shopOpen = false;
    // Tells a day-turn callback that still comes that there is no tab to redraw.
    m_tab = Tab::None;
    QXGame::Center().chat().tickerHeight = m_tickerHeightBefore;
    QXGuidIndex::HideGuid(false);
}

// ---- Reading the goods from the server ----

void QXShopUI::_onRequestUpdate() {
    // A refresh already on its way is waited for instead of being sent twice.
    if (Logic().shop().refreshPending) return awaitGoods();
    if (NetWorker::SendSingleRequestCMD(Cmd::ActivityState) != kRequestSent) return;
    Logic().activity().interactive = false;  // only the shop's reply is to end the wait
    // If either request cannot be sent, the method leaves without a wait, and refreshPending stays
    // false so that a later call can try again.
    if (NetWorker::SendSingleRequestCMD(Cmd::ShopInfo) != kRequestSent) return;
    Logic().shop().refreshPending = true;
    awaitGoods();
}

void QXShopUI::awaitGoods() {
    Logic().shop().shopOpen = true;  // a second shop, opened over this one, clears it on leaving
    Logic().shop().goodsAwaited = true;
    // Nothing is sent here: kRequestSent stands for the request already on its way, so that only
    // the wait is set up.
    AwaitReply(kRequestSent, this, [this](int result) {
        if (result == ResultCode::Success) onGoodsArrived();
    });
}

void QXShopUI::onGoodsArrived() {
    const auto showTab = [this](int result) {
        if (result == ResultCode::Success) ResetGoods();
    };
    // Has to come first, since the next line reads the flag it sets.
    noteSales();
    // During a half sale its rates are fetched before the rows are drawn, as the rows show them.
    // If that request cannot be sent, the goods are shown at once.
    if (m_halfSaleNoted && AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::HalfSale), this, showTab)) return;
    ResetGoods();
}

// What was true at the last look, for rereadIfDue to compare with the present and so notice that a
// sale has ended.
void QXShopUI::noteSales() {
    m_halfSaleNoted = QXShopData::IsOnHalfSale();
    m_halfRechargeNoted = QXShopData::IsOnHalfRecharge();
}

void QXShopUI::_onTimeUpdate() {
    if (!IsCovered()) rereadIfDue();  // its wait would replace that of a purchase

    const Role& role = *Role::getInstance();
    // The total is compared with the one showBalances last noted, so each change is seen once.
    const bool recharged = role.getRecharge() != m_notedRecharge;
    if (recharged && m_tab == Tab::Recharge) _SetVIPState();
    // A week or month card changes the diamonds alone.
    if (recharged || std::cmp_not_equal(m_pMoneyPannel->GetValue(ETowValueType::Diamonds), role.getDiamond()))
        ShowValueChange();
    // Comes last, because _SetVIPState writes the same label that a recharge countdown uses.
    showSaleCountdowns();
}

void QXShopUI::rereadIfDue() {
    // Here the wait alone is needed, so no request is sent from this branch.
    if (Logic().shop().CheckUpdate()) return awaitGoods();
    const bool saleEnded =
        (m_halfSaleNoted && !QXShopData::IsOnHalfSale()) || (m_halfRechargeNoted && !QXShopData::IsOnHalfRecharge());
    if (!saleEnded || Logic().shop().refreshPending) return;
    _onRequestUpdate();
    // Noted at once, so that the same ending does not cause another request in the next second.
    noteSales();
}

// Looks at the nodes that follow this one in the parent's list. The shop must be in the scene, as
// the search relies on finding it there.
bool QXShopUI::IsCovered() const {
    const auto& siblings = parent()->children();
    const auto self = std::ranges::find(siblings, this, &engine::Ref<engine::Node>::get);
    return std::any_of(std::next(self), siblings.end(), HasBlocker);
}

// ---- Drawing a tab ----

void QXShopUI::ResetGoods() {
    // Clearing the tab gets past the early return in SetSelectedType, so that the tab already
    // shown is drawn afresh.
    m_tab = Tab::None;
    SetSelectedType(m_wantedTab);
}

void QXShopUI::SetSelectedType(Tab tab) {
    if (tab == Tab::None) tab = Tab::ChildDraw;
    if (tab == m_tab) return;
    // The wanted tab follows the player's choice, so a later reread comes back to it.
    m_tab = m_wantedTab = tab;

    // The first-recharge page is cleared and the table shown before _resetLayers, which may bring
    // that page back and hide the table again.
    m_pFirstRechargeEmptyLayer->removeChildren();
    m_pCardTable->setVisible(true);
    _resetSelectButton();
    _resetLayers();
    m_pFlashCardUI->SetFlashType(DrawOn(tab));
    // Last, since the text for an empty list depends on whether the table is still visible.
    loadData();
}

void QXShopUI::_resetSelectButton() {
    // Tab values start at 1 and the arrays at 0, so None must not get here.
    const size_t chosen = static_cast<size_t>(m_tab) - 1;
    ShowTabs(m_pTypeButtons, chosen);
    for (size_t i = 0; i < kTabs; ++i)
        m_pTypeTexts[i]->setPicture(std::string(kTabTitles[i]) + (i == chosen ? "Liang.png" : "An.png"));
}

void QXShopUI::_resetLayers() {
    m_pPropLayer->setVisible(m_tab == Tab::Props);
    m_pVipLayer->setVisible(m_tab == Tab::Recharge);
    m_pTipLayer->setVisible(m_tab == Tab::VipGoods);

    if (m_tab == Tab::Props) {
        m_subTags.Show(m_subTag);
        m_pPropText->setText(TipOf(m_tab));
        // Set in both cases, so that the colour of a past sale does not stay.
        m_pPropText->setColor(QXShopData::IsOnHalfSale() ? kSaleColor : engine::kWhite);
    } else if (m_tab == Tab::Recharge) {
        m_pMonthRecharge->setVisible(!Logic().IsNetConfigOn("close_month_recharge"));
        _SetVIPState();
    } else if (m_tab == Tab::VipGoods) {
        m_pTipText->setText(TipOf(m_tab));
    }
}

void QXShopUI::_SetVIPState() {
    showVipProgress();
    // Also takes back the offer colour that showSaleCountdowns may have left.
    m_pNeedDiamond->setColor(QXShopData::IsOnHalfRecharge() ? kOfferColor : engine::kWhite);
    const Role& role = *Role::getInstance();
    if (!role.IsRecharged() || role.IsFirstRechargeOK()) showFirstRecharge();
}

// With thresholds of 100 and 300 and a recharge total of 150, the span is 200 and 50 of it is
// done: the label asks for 150 more, the bar stands at a quarter and the number reads 50/200.
void QXShopUI::showVipProgress() {
    constexpr float kFull = kPercent;
    const Role& role = *Role::getInstance();
    const int level = role.getVipLevel();
    const uint32_t from = VipThreshold(level), to = VipThreshold(level + 1);
    m_pCurrentVIP->setText(Text2(kTextCurrentVip, level));
    m_pProgressNum->setVisible(to != 0);
    if (to == 0) {
        m_pNeedDiamond->setText(Text2(kTextTopVip));
        return m_pProgress->setProgress(kFull);
    }
    // The clamp needs its bounds in order, and the division below needs a span other than 0.
    if (!ENGINE_CHECK(to > from)) return;

    // A total below the level's own threshold counts as 0 done, so the unsigned difference cannot
    // wrap.
    const uint32_t span = to - from, done = std::clamp(role.getRecharge(), from, to) - from;
    m_pNeedDiamond->setText(Text2(kTextToNextVip, span - done, level + 1));
    m_pProgress->setProgress(kFull * done / span);
    m_pProgressNum->setText(Utility::Format("%d/%d", done, span));
}

void QXShopUI::showFirstRecharge() {
    // SetSelectedType takes the layer off its parent, so one without a parent is replaced by a new
    // one. One still in place is only refreshed.
    if (m_firstRecharge && m_firstRecharge->parent())
        m_firstRecharge->showUI();
    else
        m_firstRecharge = m_pFirstRechargeEmptyLayer->add(QXFirstRechargeLayer::CreateInstance(this));
    m_pFirstRechargeEmptyLayer->setVisible(true);
    m_pCardTable->setVisible(false);
}

void QXShopUI::showSaleCountdowns() {
    // One update serves both calls of TimeLeft below.
    Logic().activity().UpdateActvityStateTime();
    if (m_halfSaleNoted && m_tab == Tab::Props)
        m_pPropText->setText(Text2(kTextHalfSaleLeft, TimeLeft(QXGame::kHalfSaleActivity)));
    // The half-recharge countdown goes before the second-recharge offer, as both use the same
    // label.
    if (m_halfRechargeNoted && m_tab == Tab::Recharge) {
        m_pNeedDiamond->setText(Text2(kTextHalfRechargeLeft, TimeLeft(QXGame::kHalfRechargeActivity)));
    } else if (Role::getInstance()->IsSecondRecharge()) {
        m_pNeedDiamond->setText(Text2(kTextSecondRecharge));
        m_pNeedDiamond->setColor(kOfferColor);
    }
}

void QXShopUI::loadData() {
    const bool isDraw = DrawOn(m_tab) != EShopFlashCardType::None;
    m_goods = isDraw ? std::vector<uint32_t>{} : ListGoods(m_tab, m_subTag);
    // The list is copied into the function, so rows made later do not depend on m_goods, which the
    // next load replaces.
    const auto makeRow = [this, goods = m_goods,
                          isVip = m_tab == Tab::VipGoods](int entry) -> engine::Ref<QXTableCellView> {
        if (isVip) return QXShopVIPGoodsCell::CreateCell(goods[entry], this);
        return QXShopGoodsCell::CreateCell(goods[entry], this);
    };
    m_pCardTable->Show(m_goods.size(), {.pitch = kGoodsPitch}, makeRow, [this](int entry) {
        // An entry without a row at the moment gives null, and the tap is then ignored.
        if (QXTableCellView* row = m_pCardTable->CellOfEntry(entry)) row->SetSelected(true);
    });
    // Draw tabs are empty by design, and the first-recharge page hides the table, so neither is
    // called a lack of goods.
    m_pNoCardText->setVisible(m_goods.empty() && !isDraw && m_pCardTable->isVisible());
    showBalances();
}

// Only entries that have a row are touched. The rows themselves stay, so an open dialog keeps the
// row that it answers to.
void QXShopUI::redrawRows() {
    for (size_t entry = 0; entry < m_goods.size(); ++entry)
        if (auto* row = m_pCardTable->CellOfEntry<ShopRow>(static_cast<int>(entry))) row->SetInfo(m_goods[entry]);
}

void QXShopUI::showBalances() {
    const Role& role = *Role::getInstance();
    m_pMoneyPannel->SetValue(ETowValueType::Coins, role.getCoin());
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, role.getDiamond());
    m_notedRecharge = role.getRecharge();
}

void QXShopUI::ShowValueChange() {
    showBalances();
    m_pMoneyPannel->ShowValueSub(ETowValueType::Diamonds, Role::getInstance()->getDiamond());
}

// ---- Buttons ----

void QXShopUI::onTypeSelect(engine::Button* sender) {
    // The buttons' tags are the tab values themselves.
    SetSelectedType(static_cast<Tab>(sender->tag()));
}

void QXShopUI::onSwitchTag(engine::Button* sender) {
    // A second tap on the same sub tag would only rebuild the same list.
    if (std::exchange(m_subTag, sender->tag()) == sender->tag()) return;
    m_subTags.Show(m_subTag);
    loadData();
}

void QXShopUI::onVIPInfo() {
    QXActivityInfoDialog::ShowDialog(QXGame::kVipActivity);
}

void QXShopUI::onWeekRecharge() {
    QXActivityInfoDialog::ShowDialog(QXGame::kPeriodCardActivity);
}

void QXShopUI::OnRechargeClicked(engine::Node*, uint32_t productId) {
    // The productId is the propId that a recharge row passes on from its buy.
    StartRecharge(productId, this);
}

void QXShopUI::OnRechargeRewardAdopted() {
    // The layer is only hidden here. It is removed when SetSelectedType next draws a tab.
    m_pFirstRechargeEmptyLayer->setVisible(false);
    m_pCardTable->setVisible(true);
}
