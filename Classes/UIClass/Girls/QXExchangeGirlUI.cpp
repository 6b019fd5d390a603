/*
 * Fills the exchange screen from the player's own data and from two server answers. Entering asks
 * for the goods list, which arrives in run and is drawn as table cells. A click on a cell comes
 * back through OnSelectClicked, which sends the request and notes its goods id, and runExchange
 * matches the answer against that id. A one-second timer keeps the activity countdown and the
 * point total current. The screen registers itself in QXGame::UI().exchange while it is open.
 */
#include "QXExchangeGirlUI.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "NetShop.h"
#include "OwnRole.h"
#include "QXDialogManager.h"
#include "QXTextData.h"
#include "ShopRecords.h"
#include "Toolkit.h"

REGISTER_CLASS(QXExchangeGirlUI, "QXExchangeGirl.ccbi");

namespace {

constexpr const char* kTimer = "activityTimer";
constexpr int kTextPoints = 2;
constexpr int kCellPitch = 142;

}  // namespace

void QXExchangeGirlUI::show(QXUICloseDelegate* delegate) {
    const auto dialog = LoadLayout<QXExchangeGirlUI>();
    if (!dialog) return;
    dialog->m_closeDelegate = delegate;
    AddToScene(dialog);
}

void QXExchangeGirlUI::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_refreshPoint", m_refreshPoint);
    layout.member("m_pActivityLayer", m_pActivityLayer);
    layout.member("m_pTimer", m_pTimer);
    layout.member("m_pTipLabel", m_pTipLabel);
    layout.member("m_pGirlTable", m_pGirlTable);
    layout.handler("onQuit", &QXExchangeGirlUI::onQuit);
}

void QXExchangeGirlUI::onLoaded() {
    m_pActivityLayer->setVisible(false);
    m_pTipLabel->setVisible(true);
}

void QXExchangeGirlUI::onEnter() {
    ModalDialog::onEnter();
    loadUIData();
    QXGame::UI().exchange = this;
    // Waits a frame before asking, by which time onEnter has registered the screen.
    NextFrame(m_pGirlTable, [] { AwaitReply(NetShop::RequestGirlGoodsList()); });
    updateActivity();
    cancel(kTimer);
    every(kTimer, 1, [this](float) { _updateTimer(); });
}

void QXExchangeGirlUI::onExit() {
    // Clears the entry only if it still points here, so that a newer screen's registration
    // survives this one's exit.
    if (QXGame::UI().exchange == this) QXGame::UI().exchange = nullptr;
    cancel(kTimer);
}

void QXExchangeGirlUI::onQuit() {
    if (QXUICloseDelegate* delegate = m_closeDelegate.get()) delegate->onCloseUI();
    if (QXGame::UI().exchange == this) QXGame::UI().exchange = nullptr;
    popOut();
}

void QXExchangeGirlUI::loadUIData() {
    m_shownPoints = Player().getExchangePoint(ExchangePointTypeEnum::GirlPoints);
    m_refreshPoint->setText(Text(kTextPoints) + " " + Utility::QXTextData::GetBigNumberBrief(m_shownPoints));
}

// The activity layer and the tip exclude each other: from one second left the countdown shows, at
// zero the tip.
void QXExchangeGirlUI::updateActivity() {
    QXGame::ActivityData& activities = QXGame::Logic().activity();
    activities.UpdateActvityStateTime();
    const uint32_t seconds = activities.GetActvityStateTime(QXGame::kSuperGoddessActivity);
    m_pActivityLayer->setVisible(seconds >= 1);
    m_pTipLabel->setVisible(seconds < 1);
    if (seconds >= 1) m_pTimer->setText(Role::getTimeStr(seconds, true));
}

void QXExchangeGirlUI::_updateTimer() {
    updateActivity();
    // Compares with the total last drawn, so the label is rebuilt only when the points have
    // changed.
    if (Player().getExchangePoint(ExchangePointTypeEnum::GirlPoints) != m_shownPoints) loadUIData();
}

// ---- The goods ----

void QXExchangeGirlUI::run(const card_goods_list& list) {
    // A list of seven or more is refused whole, and the goods already shown stay.
    if (list.goods.size() > kMostGoods)
        return engine::logInfo("exchange girl num:%d is large than %d", int(list.goods.size()), int(kMostGoods));
    // Each list replaces the last, so that a second one does not show every girl twice.
    m_goods.assign(list.goods.begin(), list.goods.end());
    showGoods();
}

void QXExchangeGirlUI::showGoods() {
    m_pGirlTable->Show(
        m_goods, {.pitch = kCellPitch},
        [this](const one_prop_reward& goods) {
            return engine::Ref<QXTableCellView>(QXGirlShowExchange::CreateCell(goods, this));
        },
        [](const one_prop_reward& goods) { QXDialogManager::GetSingletion().ShowCardDialog(goods.template_id); });
}

void QXExchangeGirlUI::OnSelectClicked(QXGirlShowExchange* cell) {
    const uint32_t goodsId = cell->getGirlGoodsInfo().card_id;
    // The id is kept only if AwaitReply reports success, so a failed request leaves the earlier id
    // in place.
    if (AwaitReply(NetShop::RequestExchangeGirlGoods({kGirlGoods, goodsId}))) m_askedGoods = goodsId;
}

void QXExchangeGirlUI::runExchange(const exchange_goods_res& answer) {
    if (m_askedGoods == 0 || answer.goods_id != m_askedGoods) return;
    // Cleared before the search, so that a repeated answer does not show the reward twice.
    m_askedGoods = 0;
    const auto goods =
        std::ranges::find(m_goods, uint32_t{answer.goods_id}, [](const one_prop_reward& g) { return +g.card_id; });
    // The list may have been replaced while the answer was on its way.
    if (goods == m_goods.end()) return;
    // The answer's handler has already filed her card and the points.
    QXDialogManager::GetSingletion().ShowCardReward(goods->template_id);
    loadUIData();
}
