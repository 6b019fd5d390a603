/*
 * Shows the met girls as a sliding carousel, with the gifts that the middle girl wants and the
 * actions open to her below. Entering asks for the list, runEnterUI draws it and starts a
 * one-second timer, and the timer ages the countdowns and rebuilds when girls expire. Four cells
 * are reused: m_cells holds them in the order left, centre, right and spare, and a slide rotates
 * that order instead of creating cells. While m_sliding is set, rebuilds are postponed to the end
 * of the slide. Whatever stands in the centre decides the gift row, and that in turn decides the
 * menu.
 */
#include "QXGiftUI.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "MeetCountdown.h"
#include "MeetGirlData.h"
#include "MetGirlStay.h"
#include "MissionState.h"
#include "NetGirls.h"
#include "OwnRole.h"
#include "QXCostLabel.h"
#include "QXDialogManager.h"
#include "QXGirlShowGift.h"
#include "QXGrabGiftUI.h"
#include "QXMeetGirlOptUI.h"
#include "QXMicroCardUI.h"
#include "QXPacifyGirlUI.h"
#include "QXPropelFinishDialog.h"
#include "QXShopData.h"
#include "QXTowValuePannel.h"
#include "ShopTables.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGiftUI, "QXGiftUI.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kCountdownTimer = "meetCountdown";

constexpr uint32_t kAdoptNowSale = 10005;
constexpr uint16_t kFirstPaidAdoptionStar = 4;

constexpr float kSideScale = 0.6f;
constexpr float kSlideSeconds = 0.4f, kGrowSeconds = 0.2f, kPartSeconds = 0.2f, kElasticPeriod = 0.8f;
constexpr float kBlinkHalf = 2;
constexpr float kIgnoredRise = 100, kSwipe = 30;
constexpr float kLeftShare = 0.4f, kRightShare = 0.6f;
constexpr int kSwipePriority = 0;

OpenCounter openCounter;

QXGame::MeetGirlData& girls() {
    return Logic().metGirls();
}

int girlCount() {
    return static_cast<int>(girls().metGirls.size());
}

}  // namespace

int QXGiftUI::slotsOpen() {
    return Player().record().met_girl_slots;
}

// Entries with a zero template id are unused places and are left out. A girl without a gift row
// gives an empty list.
std::vector<card_num_info> QXGiftUI::wantedBy(uint32_t templateId) {
    std::vector<card_num_info> wanted;
    if (const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(templateId))
        for (const card_num_info& gift : row->gifts)
            if (gift.template_id != 0) wanted.push_back(gift);
    return wanted;
}

// ---- Opening and closing ----

engine::Ref<QXGiftUI> QXGiftUI::createUI() {
    return LoadLayout<QXGiftUI>();
}

// The girl is chosen before the scene is pushed, so that the first loadGirl can centre her. The
// lambda returns false when the layout does not load, and then nothing is pushed.
bool QXGiftUI::ShowScene(uint32_t girlId) {
    return openCounter.OpenOnce([girlId] {
        const auto screen = createUI();
        if (!screen) return false;
        screen->setSelectGirlId(girlId);
        return PushScene(engine::Scene::with(screen));
    });
}

void QXGiftUI::CleanSceneRef() {
    openCounter.Reset();
}

void QXGiftUI::bind(engine::Binder& layout) {
    layout.member("m_MoneyPannel", m_MoneyPannel);
    layout.members("m_girl", m_girls);
    layout.member("m_girlLayer", m_girlLayer);
    layout.member("m_leftGift", m_leftGift);
    layout.member("m_rightGift", m_rightGift);
    layout.members("m_gift", m_gifts);
    layout.member("m_meetLayer", m_meetLayer);
    layout.member("m_keepPrice", m_keepPrice);
    layout.member("m_pButtonBuyGift", m_pButtonBuyGift);
    layout.member("m_pButtonGrabGift", m_pButtonGrabGift);
    layout.member("m_giveLayer", m_giveLayer);
    layout.member("m_adoptLayer", m_adoptLayer);
    layout.member("m_adoptNowPrice", m_adoptNowPrice);
    layout.member("m_adoptCountdown", m_adoptCountdown);
    layout.member("m_menuAdopt", m_menuAdopt);
    layout.handler("onDeleteGirl", &QXGiftUI::onDeleteGirl);
    layout.handler("onKeepGirl", &QXGiftUI::onKeepGirl);
    layout.handler("onPacifyGirl", &QXGiftUI::onPacifyGirl);
    layout.handler("onGiveGift", &QXGiftUI::onGiveGift);
    layout.handler("onAdopt", &QXGiftUI::onAdopt);
    layout.handler("onAdoptNow", &QXGiftUI::onAdoptNow);
    layout.handler("onBuyGift", &QXGiftUI::onBuyGift);
    layout.handler("onGrabGift", &QXGiftUI::onGrabGift);
    layout.handler("onQuit", &QXGiftUI::onQuit);
}

// The cells' places are taken from the layout before any slide moves them; placeCells and the
// slide distances rely on these homes.
void QXGiftUI::onLoaded() {
    for (QXMicroCardUI* gift : m_gifts) {
        gift->SetDelegate(this);
        gift->SetClickable(true);
    }
    for (size_t place = 0; place < kPlaces; ++place) {
        m_girls[place]->setDelegate(this);
        m_homes[place] = m_girls[place]->position();
    }
    enableTouch(kSwipePriority);
}

void QXGiftUI::onEnter() {
    QXGame::UI().gift = this;
    m_MoneyPannel->SetValue(ETowValueType::Diamonds, Player().getDiamond());
    m_MoneyPannel->FollowRoleDiamonds();
    m_MoneyPannel->SetValue(ETowValueType::Coins, Player().getCoin());
    // A slide cut short by leaving would otherwise keep the flag set and block sliding and
    // rebuilding.
    m_sliding = m_reloadAfterSlide = false;
    // The countdowns run here only while the screen is open, so every entry asks for the server's list; without a
    // line the girls stand as last filed.
    NextFrame(m_MoneyPannel, [this] {
        m_listAsked = AwaitReply(NetGirls::RequestGetMeetGirlList());
        if (!m_listAsked) runEnterUI(girls().metGirls.size());
    });
    // The prices of a longer stay and of adopting at once rise with the day's purchases, which the server forgets at
    // midnight.
    m_dayTurn.Start(this, [this] {
        const mgirl_info* girl = centreGirl();
        if (!girl) return;
        if (m_meetLayer->isVisible()) m_keepPrice->setData(CostLabelTypeEnum::Diamonds, KeepLongerPrice());
        if (m_adoptLayer->isVisible()) m_adoptNowPrice->setData(CostLabelTypeEnum::Diamonds, adoptNowPrice(*girl));
    });
}

void QXGiftUI::onExit() {
    // Another instance may have registered itself by now, and its pointer must survive this exit.
    if (QXGame::UI().gift == this) QXGame::UI().gift = nullptr;
    cancel(kCountdownTimer);
    openCounter.Leave();
}

void QXGiftUI::onQuit() {
    engine::director().popScene();
}

void QXGiftUI::runEnterUI(size_t listed) {
    // The exchange closes the waiting dialog once, and only if this screen opened it; a later list
    // leaves other waiting dialogs alone.
    if (std::exchange(m_listAsked, false)) QXWaitingDialog::ShowDialog(false);
    if (listed >= QXGame::MeetGirlData::kMostGirls)
        return QXErrorPopUI::showPop("meet girl num overload", EPopMsgType::Success);
    Utility::popupExpireMGirl();
    // A pending action is dropped when its girl is no longer listed.
    if (!girls().getMGirlInfoPtr(m_pending.girlId)) m_pending = {};
    reloadGirls();
    // Each new list comes through here, so the old timer is cancelled before another starts.
    cancel(kCountdownTimer);
    every(kCountdownTimer, 1, [this](float) { onUpdateMeetCountdown(); });
}

// A rebuild stops the cells' actions, including the callback that ends a slide, so during a slide
// it is only noted and onMoveGirlLayerOver carries it out.
void QXGiftUI::reloadGirls() {
    m_reloadAfterSlide = m_sliding;
    if (!m_sliding) loadGirl();
}

// ---- The carousel ----

void QXGiftUI::loadGirl() {
    const auto& met = girls().metGirls;
    const auto selected = std::ranges::find(met, m_selectGirlId, [](const mgirl_info& girl) { return +girl.girl_id; });
    // Id 0 means that no girl is selected. In that case, or when the selected girl has gone, the
    // carousel falls back to the first place.
    m_centreIndex = selected != met.end() && m_selectGirlId != 0 ? static_cast<int>(selected - met.begin()) : 0;
    placeCells();
}

void QXGiftUI::placeCells() {
    m_leftIndex = m_centreIndex - 1;
    m_rightIndex = m_centreIndex + 1;

    // Undoes the rotation left by earlier slides, so each cell matches its entry in m_homes again.
    m_cells = m_girls;
    for (size_t place = 0; place < kPlaces; ++place) {
        // Actions stop before the position is set; a move still running would carry the cell away
        // from its home.
        m_cells[place]->stopActions();
        m_cells[place]->setPosition(m_homes[place]);
        m_cells[place]->setScale(place == kCentre ? 1 : kSideScale);
        m_cells[place]->setDark();
    }
    fillCell(m_cells[kLeft], m_leftIndex);
    fillCell(m_cells[kCentre], m_centreIndex);
    fillCell(m_cells[kRight], m_rightIndex);
    m_cells[kSpare]->setVisible(false);
    m_cells[kCentre]->setLight();
    loadGift();
}

/// A girl of the list, then the open slots that are empty, then one locked slot.
void QXGiftUI::fillCell(QXGirlShowGift* cell, int index) {
    // With 2 girls and 3 open slots, places 0 and 1 show girls, 2 is empty, 3 is locked, and 4 is
    // hidden. A negative place is hidden too and keeps its old content, which the check in
    // slideToRight keeps out of the centre.
    cell->setVisible(index >= 0 && index <= std::max(girlCount(), slotsOpen()));
    if (index < 0) return;
    if (index < girlCount())
        cell->setData(girls().metGirls[index]);
    else if (index < slotsOpen())
        cell->setUnLockState();
    else
        cell->setLockState();
}

// Null until the carousel is first laid out. Callers also take null to mean that no girl stands in
// the centre, and then show neither gifts nor menu.
const mgirl_info* QXGiftUI::centreGirl() const {
    return m_cells[kCentre] ? m_cells[kCentre]->girl() : nullptr;
}

void QXGiftUI::loadGift() {
    const mgirl_info* girl = centreGirl();
    const std::vector<card_num_info> wanted = girl ? wantedBy(girl->template_id) : std::vector<card_num_info>{};
    std::vector<uint32_t> ids;
    for (const card_num_info& gift : wanted) ids.push_back(uint32_t{gift.template_id});
    // The answer is read by the same index as wanted, so the ids are passed in that order; an
    // entry past its end counts as none owned.
    const std::vector<card_num_info> owned = Inventory().getItemListInfo(ids);

    bool allOwned = girl != nullptr;
    for (int i = 0; i < kGiftCount; ++i) {
        QXMicroCardUI* card = m_gifts[i];
        if (i >= static_cast<int>(wanted.size())) {
            card->SetCard(0u);
            card->SetClickable(false);
            card->SetShowCorner(false, 0, 0);
            continue;
        }
        int have = i < static_cast<int>(owned.size()) ? static_cast<int>(owned[i].count) : 0;
        // The girl cannot be null here: without one, wanted is empty and every turn of the loop
        // ends in the branch above. For a staying girl, gifts already promised do not count: with
        // 5 owned and 3 promised, 2 are left, too few if she wants 3. With 2 owned and 3 promised
        // the result is held at 0.
        if (girl->state == mgirl_info::kStaying) {
            const auto promised = girls().givenGifts.find(wanted[i].template_id);
            if (promised != girls().givenGifts.end()) have = std::max(have - promised->second, 0);
        }
        card->SetCard(wanted[i].template_id);
        card->SetClickable(true);
        card->SetShowCorner(true, static_cast<int>(wanted[i].count), have);
        allOwned = allOwned && have >= static_cast<int>(wanted[i].count);
    }
    loadMenuLayer(allOwned);
}

// Shows at most one of the three layers. A staying girl gets the giving layer when all her gifts
// are there, otherwise the one for keeping her or finding gifts; allOwned plays no part for a girl
// being adopted.
void QXGiftUI::loadMenuLayer(bool allOwned) {
    StopPulse(m_pButtonBuyGift);
    StopPulse(m_pButtonGrabGift);
    // A stopped blink may leave a button partly red, so the colour is reset as well.
    for (engine::Button* button : {m_pButtonBuyGift, m_pButtonGrabGift}) button->setColor(engine::kWhite);
    SetVisible({m_adoptLayer, m_meetLayer, m_giveLayer}, false);
    const mgirl_info* girl = centreGirl();
    if (!girl) return;
    if (girl->state == mgirl_info::kStaying && allOwned) {
        m_giveLayer->setVisible(true);
    } else if (girl->state == mgirl_info::kStaying) {
        m_meetLayer->setVisible(true);
        Utility::blinkRed(m_pButtonBuyGift, kBlinkHalf);
        Utility::blinkRed(m_pButtonGrabGift, kBlinkHalf);
        m_keepPrice->setData(CostLabelTypeEnum::Diamonds, KeepLongerPrice());
    } else if (girl->state == mgirl_info::kBeingAdopted) {
        m_adoptLayer->setVisible(true);
        loadAdoptCountdown(girl->adoption_seconds, true);
    }
}

// Adopting at once costs nothing for a VIP, for a card that is not in the table, or below four
// stars: a three-star girl is free, a four-star one costs the shop's current price.
uint32_t QXGiftUI::adoptNowPrice(const mgirl_info& girl) const {
    const CardRecord* card = QXCardTable::getInstance()->getData(girl.template_id);
    if (Player().isVipUser() || !card || card->star < kFirstPaidAdoptionStar) return 0;
    return Logic().shop().GetSalePrice(kAdoptNowSale);
}

// The timer passes false for withPrice, so the price is not looked up every second. The adopt menu
// opens only when the countdown reaches 0.
void QXGiftUI::loadAdoptCountdown(uint32_t seconds, bool withPrice) {
    if (const mgirl_info* girl = centreGirl(); girl && withPrice)
        m_adoptNowPrice->setData(CostLabelTypeEnum::Diamonds, adoptNowPrice(*girl));
    m_adoptCountdown->setText(Role::getTimeStr(seconds, true));
    m_menuAdopt->setEnabled(seconds == 0);
}

void QXGiftUI::onUpdateMeetCountdown() {
    girls().updateTimeStamp();
    // Expired or vanished girls change the list and its indexes, so the whole carousel is rebuilt
    // rather than just the centre countdown.
    if (girls().getExpireNum() > 0 || !girls().goneGirls.empty()) {
        Utility::popupExpireMGirl();
        if (!girls().getMGirlInfoPtr(m_pending.girlId)) m_pending = {};
        reloadGirls();
        return;
    }
    // The menu layers are hidden during a slide, and onMoveGirlLayerOver loads them afresh.
    if (m_sliding) return;
    m_cells[kCentre]->updateCountdown();
    if (const mgirl_info* girl = centreGirl(); girl && girl->state == mgirl_info::kBeingAdopted)
        loadAdoptCountdown(girl->adoption_seconds, false);
}

// ---- Sliding ----

bool QXGiftUI::onTouchBegan(const engine::Touch& touch) {
    m_touchStart = touch.location;
    return m_girlLayer->isHit(touch.location);
}

// A finger that went 50 right and 20 up slides the row to the right. With 120 up it is ignored as
// a vertical move, and with 20 right and none up it is too short to be a swipe.
void QXGiftUI::onTouchEnded(const engine::Touch& touch) {
    const engine::Point travel = touch.location - m_touchStart;
    if (std::abs(travel.y) > kIgnoredRise) return;
    if (travel.x > kSwipe) slideToRight();
    if (travel.x < -kSwipe) slideToLeft();
}

// The cell's place on the screen decides, not its index. On a width of 1000, a tap on a cell at
// 300 brings the left one in, at 700 the right one, and at 500 it opens the card.
void QXGiftUI::onCellTapped(const QXGirlShowGift& cell) {
    const float x = cell.positionInWorld().x;
    const float width = engine::director().designSize().width;
    if (x < width * kLeftShare) return slideToRight();
    if (x > width * kRightShare) return slideToLeft();
    QXDialogManager::GetSingletion().ShowCardDialog(cell.templateId());
}

// Moves each half of the gift row by half the right one's width, apart for 1 and together for -1.
// The moves are relative, so every opening needs exactly one closing or the halves drift.
void QXGiftUI::partGifts(float direction) {
    const float half = m_rightGift->size().width / 2;
    m_rightGift->run(act::elasticOut(act::moveBy(kPartSeconds, {direction * half, 0}), kElasticPeriod));
    m_leftGift->run(act::elasticOut(act::moveBy(kPartSeconds, {-direction * half, 0}), kElasticPeriod));
}

void QXGiftUI::slideToRight() {
    if (m_sliding) return;
    // With the first place in the centre the left index is -1, and there is nothing to bring in.
    if (m_leftIndex < 0) return engine::logInfo("this is begin");
    --m_leftIndex, --m_centreIndex, --m_rightIndex;
    QXGirlShowGift* spare = m_cells[kSpare];
    spare->setScale(kSideScale);
    fillCell(spare, m_leftIndex);
    // The spare starts one step outside the row: with homes at 100, 300 and 500 it waits at -100,
    // and the common move of 200 brings it to 100.
    spare->setPosition(m_cells[kLeft]->position() - (m_homes[kCentre] - m_homes[kLeft]));
    spare->setDark();
    // The spare becomes the left cell and the old right one becomes the spare, still visible until
    // it has moved out.
    m_cells = {spare, m_cells[kLeft], m_cells[kCentre], m_cells[kRight]};
    slide(m_homes[kCentre].x - m_homes[kLeft].x, m_cells[kCentre], m_cells[kSpare]);
}

void QXGiftUI::slideToLeft() {
    if (m_sliding) return;
    // The locked slot is the last place that can stand in the centre: with 2 girls and 3 open
    // slots that is place 3.
    if (m_centreIndex >= std::max(girlCount(), slotsOpen())) return engine::logInfo("this is end");
    ++m_leftIndex, ++m_centreIndex, ++m_rightIndex;
    QXGirlShowGift* spare = m_cells[kSpare];
    spare->setScale(kSideScale);
    fillCell(spare, m_rightIndex);
    spare->setPosition(m_cells[kRight]->position() + (m_homes[kRight] - m_homes[kCentre]));
    spare->setDark();
    // The mirror case: the spare enters as the right cell, and the old left one leaves as the new
    // spare.
    m_cells = {m_cells[kCentre], m_cells[kRight], spare, m_cells[kLeft]};
    slide(m_homes[kLeft].x - m_homes[kCentre].x, m_cells[kCentre], m_cells[kRight]);
}

/// Every cell moves by one place; the new middle one grows and lights, the old one shrinks and darkens.
void QXGiftUI::slide(float by, QXGirlShowGift* growing, QXGirlShowGift* last) {
    m_sliding = true;
    partGifts(1);
    SetVisible({m_meetLayer, m_adoptLayer, m_giveLayer}, false);
    const mgirl_info* girl = growing->girl();
    // Remembered by id, so that a rebuild finds the same girl even if her index has changed. An
    // empty or locked slot stores 0, and a rebuild then returns to the first place.
    m_selectGirlId = girl ? +girl->girl_id : 0;

    for (QXGirlShowGift* cell : m_cells) {
        std::vector<engine::ActionRef> together{act::exponentialOut(act::moveBy(kSlideSeconds, {by, 0}))};
        if (cell == growing) {
            together.push_back(act::scaleTo(kSlideSeconds, 1));
            cell->tintToLight();
        } else if (cell->scaleX() > kSideScale) {
            together.push_back(act::scaleTo(kSlideSeconds, kSideScale));
            cell->tintToDark();
        }
        std::vector<engine::ActionRef> steps{act::parallel(std::move(together))};
        // One cell alone carries the callback, so the end of the slide is handled once and not
        // four times.
        if (cell == last) steps.push_back(act::call([this] { onMoveGirlLayerOver(); }));
        cell->run(act::sequence(std::move(steps)));
    }
}

void QXGiftUI::onMoveGirlLayerOver() {
    // Cleared before the rebuild, so that new slides and reloads are accepted again.
    m_sliding = false;
    if (std::exchange(m_reloadAfterSlide, false)) {
        loadGirl();
    } else {
        m_cells[kSpare]->setVisible(false);
        m_cells[kCentre]->run(act::scaleTo(kGrowSeconds, 1));
        m_cells[kCentre]->saySomething();
        loadGift();
    }
    // The gift row closes after every slide, also one that ended in a rebuilt carousel.
    partGifts(-1);
}
