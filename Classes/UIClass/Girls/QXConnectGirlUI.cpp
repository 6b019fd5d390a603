/*
 * Shows the girls the server offers, sends the player's requests for meetings, refreshes and a
 * further slot, and plays the scene that follows a meeting. Entering the screen registers it and,
 * a frame later, asks for the list; run() fills the cells from the answer, while runMeetGirlCB,
 * runOpenSlot and printError take the other outcomes. m_bBusy spans a meeting from its request to
 * the end of its scene and blocks new meetings and refreshes meanwhile. m_iRefreshType remembers
 * which refresh was sent, because a list's balance means free refreshes or diamonds accordingly.
 * The tutorial advances through checkGuid after lists, meetings and its own dialog.
 */
#include "QXConnectGirlUI.h"

#include "DiamondCheck.h"
#include "MusicPlayer.h"
#include "NetGirls.h"
#include "OwnRole.h"
#include "QXCostLabel.h"
#include "QXExchangeGirlUI.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGirlShow.h"
#include "QXGuidIndex.h"
#include "QXPropUseDialog.h"
#include "QXShopUI.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "ShopTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXConnectGirlUI, "QXConnectGirl.ccbi");

namespace {

constexpr const char* kPage = "ConnectGirl";
constexpr const char* kChatterTimer = "chatter";

constexpr int kTextPoints = 0;
constexpr int kText2OpenSlotCaption = 243;
constexpr int kText2OpenSlot = 244;
constexpr int kText2PayForRefresh = 376;

constexpr auto kFreeRefreshes = FreeNumTypeEnum::GirlRefresh;
constexpr auto kGirlPoints = ExchangePointTypeEnum::GirlPoints;
constexpr float kPointsFlyDelay = 0.5f;
constexpr float kPointsFlySeconds = 1;
constexpr int kSecondsBetweenSpeakers = 4;

constexpr float kDarkenSeconds = 0.5f;
constexpr uint8_t kDarkened = 200;
constexpr float kMeetingSeconds = 3;
constexpr int kMetGirlZ = 1000;

constexpr uint32_t kMeetingScript = 21;
/// Where the hand points once a girl is met: at the way out, and with a girl card to put on, at her slot's screen.
constexpr engine::Point kQuitPoint{485, 297};
constexpr engine::Point kEquipPoint{458, 297};

// Shared by ShowScene, onExit and CleanSceneRef. It lives outside the screen object, so it can
// refuse a second opening before any screen is created.
OpenCounter openCounter;

// The price depends on the player's star; a star without a row in the table gives 0.
uint32_t refreshPrice() {
    const ConnectGirlRecord* row = QXConnectGirlTable::getInstance()->getData(Player().getStar());
    return row ? row->refreshPrice : 0;
}

}  // namespace

// Opening and closing

engine::Ref<engine::Scene> QXConnectGirlUI::scene() {
    return LoadScene<QXConnectGirlUI>();
}

bool QXConnectGirlUI::ShowScene() {
    return openCounter.PushOnce(&scene);
}

void QXConnectGirlUI::CleanSceneRef() {
    openCounter.Reset();
}

// The strings are the names looked up in the layout, so a rename must be made on both sides.
// onLoaded uses the panel and the girl cells without null checks and relies on this having filled
// them.
void QXConnectGirlUI::bind(engine::Binder& layout) {
    layout.member("m_twoValuePannel", m_twoValuePannel);
    layout.member("m_point", m_point);
    layout.member("m_freeRefreshNum", m_freeRefreshNum);
    layout.members("m_girl", m_girls);
    layout.members("m_buttonConnect", m_buttonsConnect);
    layout.member("m_pButtonFreeRefresh", m_pButtonFreeRefresh);
    layout.member("m_pButtonNormalRefresh", m_pButtonNormalRefresh);
    layout.member("m_pBackControlButton", m_pBackControlButton);
    layout.member("m_blackLayer", m_blackLayer);
    layout.member("m_ps", m_ps);
    layout.member("m_pFlashLayer", m_pFlashLayer);
    layout.member("m_pFlashTime", m_pFlashTime);
    layout.handler("onConnectGirl", &QXConnectGirlUI::onConnectGirl);
    layout.handler("onFreeRefresh", &QXConnectGirlUI::onFreeRefresh);
    layout.handler("onNormalRefresh", &QXConnectGirlUI::onNormalRefresh);
    layout.handler("onAdvancedRefresh", &QXConnectGirlUI::onAdvancedRefresh);
    layout.handler("onPointExchange", &QXConnectGirlUI::onPointExchange);
    layout.handler("onBackTouch", &QXConnectGirlUI::onBackTouch);
    layout.handler("onQuit", &QXConnectGirlUI::onQuit);
}

void QXConnectGirlUI::onLoaded() {
    m_twoValuePannel->HideBackground();
    for (int slot = 0; slot < kSlots; ++slot) {
        // The order index leads from a girl back to her button: playMeeting uses it to index
        // m_buttonsConnect, so both arrays must keep the same order.
        m_girls[slot]->setOrderIndex(slot);
        m_girls[slot]->onConnectGirl = [this, slot] { onPriceTag(*m_girls[slot]); };
    }
}

void QXConnectGirlUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    QXGame::UI().connectGirl = this;
    // The tutorial's place on this screen starts over at each entry; the lasting step is the one
    // held by Guider().
    m_iGuideStep = GuideStep::Explain;
    loadUIData();
    m_twoValuePannel->stopActions();
    NextFrame(m_twoValuePannel, [this] { DelayRequest(); });
    every(kChatterTimer, 1, [this](float) { onUpdateGirlSaySomething(); });
}

void QXConnectGirlUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    QXGame::UI().connectGirl = nullptr;
    cancel(kChatterTimer);
    openCounter.Leave();
}

void QXConnectGirlUI::onQuit() {
    engine::director().popScene();
}

void QXConnectGirlUI::DelayRequest() {
    AwaitReply(NetGirls::RequestEnterConnectGirl());
}

void QXConnectGirlUI::loadUIData() {
    m_twoValuePannel->SetValue(ETowValueType::Diamonds, Player().getDiamond());
    m_twoValuePannel->FollowRoleDiamonds();
    m_twoValuePannel->SetValue(ETowValueType::Coins, Player().getCoin());
    showPoints();
    updateFreeRefresh();
    // The cells stay hidden until the server's list arrives and loadGirls shows those it fills.
    hideSlotsFrom(0);
}

void QXConnectGirlUI::showPoints() {
    m_point->setData(CostLabelTypeEnum::OtherPoints, Player().getExchangePoint(kGirlPoints));
}

// Hides girls and buttons together from the given cell on: 0 clears the whole offer, 1 leaves just
// the first girl, as the tutorial needs.
void QXConnectGirlUI::hideSlotsFrom(int first) {
    for (int slot = first; slot < kSlots; ++slot) SetVisible({m_girls[slot], m_buttonsConnect[slot]}, false);
}

// The offer

void QXConnectGirlUI::run(const pgirl_list& offered) {
    QXWaitingDialog::ShowDialog(false);
    const int count = static_cast<int>(offered.girls.size());
    if (count > kSlots) return engine::logError("connect girl num:%d is large than %d", count, kSlots);

    // Reading the kind also puts it back to kFree, so a later list that no paid refresh asked for
    // is not taken for a diamond balance.
    if (std::exchange(m_iRefreshType, req_refresh_pgirl::kFree) == req_refresh_pgirl::kFree)
        takeFreeRefreshes(offered.balance);
    else
        takePaidRefresh(offered);
    loadGirls(offered.girls);
    // This must follow loadGirls: the tutorial reads the first cell's price, and the cells it
    // hides would be shown again by a later load.
    checkGuid();
}

// The answer's handler has filed the free refreshes, the diamonds and the girl points: these only show them.

void QXConnectGirlUI::takeFreeRefreshes(uint32_t left) {
    updateFreeRefresh();
    // The list sent on entry passes through here too, so a player who enters with no free
    // refreshes left gets the offer at once.
    if (left == 0) offerRefreshProp();
}

void QXConnectGirlUI::takePaidRefresh(const pgirl_list& offered) {
    m_twoValuePannel->ShowValueSub(ETowValueType::Diamonds, offered.balance);

    // The gain is the new total less the total noted before the request: 120 before and 150 in the
    // answer makes 30 fly up. The new total is stored in the same step.
    const int gain = static_cast<int>(offered.girl_points - std::exchange(m_pointsBefore, offered.girl_points));
    QXFlyTextUI::ShowValueFly(gain, Text(kTextPoints), 0, kPointsFlyDelay, kPointsFlySeconds);
    showPoints();
}

void QXConnectGirlUI::loadGirls(std::span<const mgirl_info> offered) {
    hideSlotsFrom(0);
    for (const mgirl_info& girl : offered) {
        // Cells are filled by the slot in each record, not by position in the list, so girls for
        // slots 0 and 2 leave 1 and 3 empty. The slot is checked before it is used as an index,
        // and a girl whose setData fails leaves her cell and button hidden.
        if (girl.slot >= kSlots || !m_girls[girl.slot]->setData(girl)) continue;
        m_girls[girl.slot]->setDefault();
        m_buttonsConnect[girl.slot]->setVisible(true);
    }
}

void QXConnectGirlUI::onUpdateGirlSaySomething() {
    if (m_bBusy) return;
    // Repeated on every tick so that the cooldown text counts down and the free button appears
    // once the cooldown reaches zero.
    if (Player().checkFreeNum(kFreeRefreshes, 1)) updateFreeRefresh();

    // The tick wraps after four ticks for each cell. With four cells it runs from 0 to 15: tick 4
    // gives cell 1 its turn, 8 cell 2, 12 cell 3, and the wrap to 0 brings cell 0. Ticks between
    // these multiples start nobody.
    m_iSayTick = (m_iSayTick + 1) % (kSlots * kSecondsBetweenSpeakers);
    const int speaker = m_iSayTick / kSecondsBetweenSpeakers;
    if (m_iSayTick % kSecondsBetweenSpeakers == 0) m_girls[speaker]->updateTimer(speaker);
}

// Refreshing

void QXConnectGirlUI::onFreeRefresh() {
    if (m_bBusy) return;
    if (!Player().checkFreeNum(kFreeRefreshes, 1)) return ShowError(ResultCode::NoFreeTimesLeft);
    QXUserAnalytics::GetSigleton().StaticClick("flashgirlFree");
    requestGirlsFromNet(req_refresh_pgirl::kFree);
}

void QXConnectGirlUI::onNormalRefresh() {
    // The diamonds are checked before the question is put, so the player is asked to confirm only
    // a price that passed the check.
    if (m_bBusy || !HasDiamonds(refreshPrice())) return;
    QXYesNoDialog::Ask(Text2(kText2PayForRefresh, refreshPrice()), this, [this] {
        QXUserAnalytics::GetSigleton().StaticClick("flashgirlNormal");
        requestGirlsFromNet(req_refresh_pgirl::kPaid);
    });
}

void QXConnectGirlUI::onAdvancedRefresh() {
    if (!m_bBusy) QXShopUI::showShop(SalePropTypeEnum::GoddessDraw);
}

void QXConnectGirlUI::onPointExchange() {
    // Passes itself as the delegate; onCloseUI then redraws the girl points, which an exchange may
    // have changed.
    QXExchangeGirlUI::show(this);
}

void QXConnectGirlUI::requestGirlsFromNet(req_refresh_pgirl::Kind kind) {
    // The points are read before the request goes out, so that takePaidRefresh has the old total
    // to compare with. Kind and points are stored only once the request is under way; otherwise
    // the screen stays as it was.
    const uint32_t points = Player().getExchangePoint(kGirlPoints);
    if (!AwaitReply(NetGirls::RequestRefreshGirl({kind}))) return;
    m_iRefreshType = kind;
    m_pointsBefore = points;
    for (QXGirlShow* girl : m_girls) girl->setVisible(false);
}

// Three states: with 2 refreshes left and no cooldown the free button shows; with 2 left and a
// cooldown of 90 the countdown takes its place; with none left the paid button shows, and the
// label gives the diamond price instead of the number of uses.
void QXConnectGirlUI::updateFreeRefresh() {
    const int freeLeft = Player().getFreeNum(kFreeRefreshes);
    const int cooldown = Player().getFlashGirlLeftTime();
    m_pButtonFreeRefresh->setVisible(freeLeft > 0 && cooldown == 0);
    m_pFlashLayer->setVisible(freeLeft > 0 && cooldown > 0);
    m_pFlashTime->setText(Role::getTimeStr(cooldown, true));
    m_pButtonNormalRefresh->setVisible(freeLeft == 0);
    if (freeLeft > 0)
        m_freeRefreshNum->setData(CostLabelTypeEnum::FreeUses, freeLeft);
    else
        m_freeRefreshNum->setData(CostLabelTypeEnum::Diamonds, refreshPrice());
}

void QXConnectGirlUI::offerRefreshProp() {
    m_bWaitRefreshProp = true;
    QXPropUseDialog::ShowDialog(EUseOrBuyType::FreeRefreshes, this);
}

void QXConnectGirlUI::onSaleDailogEnd(int result) {
    // Two dialogs end here, and the flag tells them apart. It is cleared even when nothing was
    // bought, so a cancelled refresh offer does not colour the next coin purchase.
    const bool wasForRefreshes = std::exchange(m_bWaitRefreshProp, false);
    if (result != kSaleDone) return;
    if (wasForRefreshes) return updateFreeRefresh();
    m_twoValuePannel->ShowValueSub(ETowValueType::Diamonds, Player().getDiamond());
    m_twoValuePannel->ShowValueAdd(ETowValueType::Coins, Player().getCoin());
}

// Meeting

void QXConnectGirlUI::onConnectGirl(engine::Button* sender) {
    // The buttons' tags count from 1 and the cells from 0: tag 3 is cell 2.
    const int slot = sender->tag() - 1;
    if (m_bBusy || !ENGINE_CHECK(slot >= 0 && slot < kSlots)) return;
    if (requestMeeting(*m_girls[slot])) return;
    m_bWaitRefreshProp = false;  // without a refresh prop, that dialog never opened and never ends
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, this);
}

// A tap on the price tag asks for the same meeting as the button, but short coins bring a message
// here and not the offer to get more.
void QXConnectGirlUI::onPriceTag(const QXGirlShow& girl) {
    if (!m_bBusy && !requestMeeting(girl)) ShowError(ResultCode::NotEnoughCoins);
}

bool QXConnectGirlUI::requestMeeting(const QXGirlShow& girl) {
    if (!Player().checkCoin(girl.getMeetPrice(), false)) return false;
    // The return value says only that the coins suffice. Whether the request went out is kept in
    // m_bBusy, so a failed send leaves the screen usable and does not look like a lack of coins.
    m_bBusy = AwaitReply(NetGirls::RequestMeetGirl({girl.girlId()}));
    return true;
}

void QXConnectGirlUI::runMeetGirlCB(const res_meet_pgirl& met) {
    QXWaitingDialog::ShowDialog(false);
    const auto found = std::ranges::find_if(m_girls, [&](QXGirlShow* girl) { return girl->match(met.girl_id); });
    // If the girl is in a cell, the screen stays busy until her scene ends; if none matches, no
    // scene would ever clear the flag, so it is cleared here.
    m_bBusy = found != m_girls.end();
    if (m_bBusy) {
        // The answer's handler has already filed her card and the coins.
        QXGirlShow& girl = **found;
        m_twoValuePannel->ShowValueSub(ETowValueType::Coins, met.coins);
        playMeeting(girl);
    }
    checkGuid();
}

void QXConnectGirlUI::playMeeting(QXGirlShow& girl) {
    m_pConnectingGirl = &girl;
    for (QXGirlShow* other : m_girls) other->setBodyEnabled(other == &girl);
    // Her button stays hidden after the scene. That marks the cell as used up, and printError
    // relies on it to tell which girls to bring back.
    m_buttonsConnect[girl.orderIndex()]->setVisible(false);
    girl.setZOrder(kMetGirlZ);
    girl.setBeConnected();

    m_blackLayer->setVisible(true);
    m_blackLayer->setOpacity(0);
    // The scene lasts 3.5 seconds, 0.5 to darken and 3 to hold, unless a touch ends it through
    // onBackTouch.
    m_blackLayer->run(act::sequence({act::fadeTo(kDarkenSeconds, kDarkened), act::delay(kMeetingSeconds),
                                     act::call([this] { onConnectAnimationOver(); })}));
    PlaySound(kSoundCoins);
}

// Undoes playMeeting and needs m_pConnectingGirl to be set. Clearing the pointer and m_bBusy last
// reopens the screen for new requests.
void QXConnectGirlUI::onConnectAnimationOver() {
    for (QXGirlShow* girl : m_girls) girl->setBodyEnabled(true);
    m_blackLayer->setVisible(false);
    m_pConnectingGirl->setZOrder(0);
    m_pConnectingGirl->setUnBeConnected();
    m_pConnectingGirl = nullptr;
    m_bBusy = false;
}

void QXConnectGirlUI::onBackTouch() {
    if (!m_pConnectingGirl) return;
    // Stopping the layer's actions first drops the pending call at their end, which would
    // otherwise run onConnectAnimationOver a second time with a null girl.
    m_blackLayer->stopActions();
    onConnectAnimationOver();
}

// Refusals

void QXConnectGirlUI::printError(int code) {
    m_bBusy = false;
    QXWaitingDialog::ShowDialog(false);
    ShowError(code);

    // A refresh hides the girls and leaves their buttons.
    for (int slot = 0; slot < kSlots; ++slot) m_girls[slot]->setVisible(m_buttonsConnect[slot]->isVisible());
    // kFree is also the resting value, so this is true for a refused meeting as well; the test of
    // the code below narrows it to free refreshes.
    const bool wasFree = std::exchange(m_iRefreshType, req_refresh_pgirl::kFree) == req_refresh_pgirl::kFree;

    if (code == ResultCode::NoFreeTimesLeft && wasFree) {
        // The server reports no free refresh where the local count allowed one, so one is taken
        // off locally before the buttons are redrawn. The prop is offered once the count is down
        // to zero.
        Player().costFreeNum(kFreeRefreshes, 1);
        updateFreeRefresh();
        if (Player().getFreeNum(kFreeRefreshes) == 0) offerRefreshProp();
    }
    if (code == ResultCode::NotEnoughGirlSlots) offerSlot();
}

void QXConnectGirlUI::offerSlot() {
    uint32_t price = 0;
    // The price is looked up by the number of slots the player already has.
    QXShopTable::getInstance()->getPrice(kMetGirlSlotSale, Player().record().met_girl_slots, price);
    if (!HasDiamonds(price)) return;
    QXYesNoDialog::Ask(
        Text2(kText2OpenSlot, price), this,
        [] {
            AwaitReply(NetGirls::RequestMeetGirlOpt({kOpenGirlSlot, 0}));
        },
        Text2(kText2OpenSlotCaption));
}

void QXConnectGirlUI::runOpenSlot(const opt_mgirl_res& answer) {
    // The same answer type serves other operations, whose balances do not belong to this purchase.
    if (answer.operation != kOpenGirlSlot) return;
    // The answer's handler has filed the slot and the diamonds.
    m_twoValuePannel->ShowValueSub(ETowValueType::Diamonds, answer.diamonds);
}

// The tutorial

void QXConnectGirlUI::checkGuid() {
    if (Guider().GetCurrentGuidStep() != kGuidStepEquipGirl) return;
    // A card already in the first girl's slot overrides the steps below, so the hand goes straight
    // to the equip point.
    if (Guider().IsExistEquipCardByLocation(kFirstGirlSlot, 0)) return QXGuidIndex::ShowGuid(true, kEquipPoint);

    switch (m_iGuideStep) {
        case GuideStep::Explain:
            // The step moves on before the dialog opens, because the dialog's end calls checkGuid
            // again and must find the next step. In order: the first list opens the dialog, its
            // end points at the first girl's button, and the answer to the meeting points at the
            // way out.
            m_iGuideStep = GuideStep::PointAtGirl;
            hideSlotsFrom(1);
            QXGuidDialog::ShowDialog(kMeetingScript, this);
            break;
        case GuideStep::PointAtGirl:
            m_iGuideStep = GuideStep::PointAtQuit;
            // An empty first cell asks no coins.
            if (Player().checkCoin(m_girls[0]->getMeetPrice(), false)) {
                QXGuidIndex::ShowGuid(true, m_buttonsConnect[0], kGuidBottom);
            } else {
                // Without the coins for the first girl the player could not follow the hand, so
                // the tutorial step is dropped and the hand hidden.
                Guider().SetGuidStep(kGuidStepNone);
                QXGuidIndex::ShowGuid(false);
            }
            break;
        case GuideStep::PointAtQuit: QXGuidIndex::ShowGuid(true, kQuitPoint); break;
    }
}
