/*
 * Runs the home screen: it draws both girls, asks for the day's state, and slides between the two
 * sides. Entry has two stages: `onEnter` sets up figures, positions and marks, and a call put off
 * to the next frame then runs the guides, the activity checks and the girl's hints. Swipes, taps
 * on a figure and hints all go by `m_ownSideShown`, and `endSwitch` brings both layers into line
 * with it. A tap on the player's own girl opens the equip screen, which reports back through
 * `onEquipEnd`, where figures and guides are brought up to date.
 */
#include "QXMainUILayer.h"

#include "ActivityData.h"
#include "CardLook.h"
#include "CardTables.h"
#include "ChatData.h"
#include "EmailData.h"
#include "GameInfoCenter.h"
#include "GirlTables.h"
#include "GuidMissionData.h"
#include "KeyValueText.h"
#include "MissionState.h"
#include "ModelTables.h"
#include "MusicPlayer.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXCertifyShowUI.h"
#include "QXCommonConfigTable.h"
#include "QXDialogManager.h"
#include "QXEquipDialog.h"
#include "QXFlagIconCardUI.h"
#include "QXGameGuider.h"
#include "QXGiftUI.h"
#include "QXGuidIndex.h"
#include "QXMainPannel.h"
#include "QXTitleShowUI.h"
#include "QXUserAccountCenter.h"
#include "SEnterInfo.h"
#include "SociatyData.h"
#include "TitleTables.h"
#include "Toolkit.h"
#include "engine/Http.h"

REGISTER_CLASS(QXMainUILayer, "QXMainUILayerNew.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextGirlOf = 254;
constexpr int kTextNoVisitor = 256;
constexpr int kTextCardsToEquip = 297;
constexpr int kTextPackageFull = 298;

constexpr uint32_t kTickerAboveTheDock = 48, kTickerAtTheTop = 302;
constexpr uint32_t kGuildListLifetime = 300;
constexpr uint32_t kRankMission = 16;
constexpr int kSwipePriority = 0;
constexpr const char* kDailyStateTimer = "dailyState";

void Say(QXMainModelUI* model, uint32_t girl, EGirlWordType occasion) {
    model->SayWord(QXGirlScriptTable::getInstance()->getWordByType(girl, occasion));
}

/// Without a figure, a silhouette stands in her place.
void ShowFigure(QXMainModelUI* model, const ModelRecord* figure) {
    model->setScale(1);
    model->SetModel(figure ? figure->id : 0);
    model->ShowShadow(!figure, true);
}

}  // namespace

engine::Ref<engine::Scene> QXMainUILayer::scene() {
    return LoadScene<QXMainUILayer>();
}

void QXMainUILayer::bind(engine::Binder& layout) {
    layout.member("m_pMainPannel", m_pMainPannel);
    layout.member("m_pBoyLayer", m_pBoyLayer);
    layout.member("m_pBoyBackGround", m_pBoyBackGround);
    layout.member("m_pBoyModel", m_pBoyModel);
    layout.member("m_pTitleShow", m_pTitleShow);
    layout.member("m_pCertifyShow", m_pCertifyShow);
    layout.member("m_pGirlLayer", m_pGirlLayer);
    layout.member("m_pGirlBackGround", m_pGirlBackGround);
    layout.member("m_pGirlModel", m_pGirlModel);
    layout.member("m_pFlirtNameGround", m_pFlirtNameGround);
    layout.member("m_pFlirtGirlName", m_pFlirtGirlName);
    layout.member("m_pQianGuiZe", m_pQianGuiZe);
    layout.member("m_pHongChuQu", m_pHongChuQu);
    layout.member("m_pEmailTip", m_pEmailTip);
    layout.member("m_pEmailNum", m_pEmailNum);
    bindButtons(layout);
    bindMarks(layout);
}

void QXMainUILayer::onLoaded() {
    // Static, so it outlives the layer, and a newly loaded screen would start with the last one's
    // value.
    m_bGuidChecked = false;
    // A connection that dropped under the equip screen leaves these two set, which would silence the guides.
    m_bEquipShowing = false;
    Guider().m_iEquipGuidMode = kEquipGuidNone;

    m_qualityStars = m_pBoyModel->add(engine::make<engine::Particles>("Effects/girlZhengEffect.plist"));
    m_qualityStars->setPosition(m_pBoyModel->size().centre());
    _SetRightLayerState(true, false);
    enableTouch(kSwipePriority);
}

void QXMainUILayer::onEnter() {
    CleanSceneRef();
    QXUserAccountCenter::GetSigleton().ShowFloatButton(true);
    // The flag is taken as it is read, so one raise leads to one request however often the screen
    // is entered.
    if (std::exchange(Logic().fetchNetConfig, false)) requestNetConfig();
    showLevelLocks();
    QXGame::MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicMain, true);

    _updateModel();
    for (QXMainModelUI* model : {m_pBoyModel, m_pGirlModel}) {
        model->SetClickable(true);
        model->SetDelegate(this);
    }
    endSwitch();

    RefreshFlag();
    Logic().guideMissions().RecheckData();
    // Clears what an earlier entry may have left on the strip before the new check is queued
    // there.
    m_pMainPannel->stopActions();
    NextFrame(m_pMainPannel, [this] { checkUpdates(); });

    _UpdateButtonShows();
    _CheckWolfTip();
    showLateFeatures();
    QXGame::Center().chat().tickerHeight = kTickerAboveTheDock;
    // The free uses come back with the day's counters; the daily missions and the sign-in are asked for again once
    // nothing covers the screen, or the wait would take the taps meant for the dialog over it.
    m_dayTurn.Start(this, [this] {
        showLevelLocks();
        // An interval of 0 asks again each frame until the screen is free. The timer cancels
        // itself before it fetches, so a day's turn leads to one fetch.
        every(kDailyStateTimer, 0, [this](float) {
            if (isCovered() || QXWaitingDialog::IsWaiting()) return;
            cancel(kDailyStateTimer);
            fetchDailyState();
        });
    });
}

// Looks only at the siblings after this layer, which lie over it, and searches their children to
// any depth for a layer that stops touches.
bool QXMainUILayer::isCovered() const {
    // A std::function, so that the lambda can call itself. An invisible node ends the search of
    // its branch, so a hidden dialog doesn't count.
    const std::function<bool(const engine::Node&)> blocks = [&blocks](const engine::Node& node) {
        return node.isVisible() &&
               (dynamic_cast<const QXNoTouchLayer*>(&node) ||
                std::ranges::any_of(node.children(), [&](const auto& child) { return blocks(*child); }));
    };
    if (!parent()) return false;
    const auto& siblings = parent()->children();
    const auto self = std::ranges::find(siblings, this, &engine::Ref<engine::Node>::get);
    // If the layer isn't among the siblings the range is empty and nothing covers it; stepping
    // past `end()` would be undefined.
    return std::any_of(self == siblings.end() ? self : std::next(self), siblings.end(),
                       [&](const auto& sibling) { return blocks(*sibling); });
}

void QXMainUILayer::onExit() {
    QXGame::Center().chat().tickerHeight = kTickerAtTheTop;
    QXUserAccountCenter::GetSigleton().ShowFloatButton(false);
    m_bGuidChecked = false;
}

void QXMainUILayer::checkUpdates() {
    CheckGuide();
    if (Guider().GetCurrentGuidMissionID() == kRankMission) _SetRightLayerState(true, false);
    CheckExtraGuid();

    // A list more than 300 old is asked for first: a stamp of 650 at time 1000 is, one of 700 is
    // not. The reply goes on to `fetchDailyState`, which ends in the same activity check as the
    // other branch, so the marks are refreshed either way.
    if (QXGame::LocalNow() - Logic().sociaty().guildListStamp > kGuildListLifetime && Logic().enter().inGame)
        AwaitReply(NetWorker::RequestSociatyList(0), this, [this](int) { fetchDailyState(); });
    else
        _CheckActivityNotify();

    // The visitor's side slides away if she has gone. On the player's own side the short-circuit
    // lets at most one line be spoken: cards to equip, then a full package, then the plain
    // greeting.
    const bool visited = Player().GetFortuneGirl() != 0;
    if (!m_ownSideShown) {
        if (!visited) switchSides();
    } else if (!hintAtEquipment() && !hintAtFullPackage() && visited) {
        Say(m_pBoyModel, Player().getPlayerGirlID(), EGirlWordType::MainScreen);
    }
}

void QXMainUILayer::fetchDailyState() {
    // One wait serves both requests, so the first reply must not end it.
    Logic().activity().signIn.interactive = false;
    // Sent without a wait of its own; the wait and the redraw hang on the activeness list below.
    NetWorker::SendSingleRequestCMD(Cmd::EnterSignIn);
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::ActnessList), this, [this](int) {
        _CheckActivityNotify();
        showChildDraw();
        _CheckWolfTip();
    });
}

void QXMainUILayer::requestNetConfig() {
    const char* format = QXCommonConfigTable::getInstance()->getSValue(Setting::NetConfigUrlFormat);
    if (!format) return;
    // A format that can't take these two values yields no address, and the request is dropped.
    const auto url = Utility::TryFormat(format, QXGame::Center().platform.id, Logic().enter().lastServerId);
    if (!url) return;

    engine::HttpRequest request;
    request.url = *url;
    request.tag = "config";
    // Holds a reference to the layer, so a reply that comes after the player has left still finds
    // it alive.
    request.onDone = [self = engine::share(this)](const auto& response) { self->_HttpCallFun(response); };
    engine::http().send(std::move(request));
}

void QXMainUILayer::_HttpCallFun(const engine::HttpResponse& response) {
    if (!response.succeeded) return;
    // The body is a flat run of keys and values: "a|1|b|2" sets a to 1 and b to 2. An odd count
    // such as "a|1|b" is logged and none of it applied. A single field passes quietly, as the loop
    // then never runs.
    const std::vector<std::string> fields = Utility::SplitFields(response.body, '|');
    if (fields.size() > 1 && fields.size() % 2 != 0) return engine::logAssertion();

    for (size_t key = 0; key + 1 < fields.size(); key += 2) Logic().SetNetConfig(fields[key], fields[key + 1]);
    _UpdateButtonShows();
}

void QXMainUILayer::RefreshFlag() {
    const TitleRecord* title = Player().getShowingTile();
    m_pTitleShow->setTitle(title ? title->id : 0);
    m_pCertifyShow->SetStar(Player().getStar());

    const uint32_t unread = Logic().mail().unreadCount();
    m_pEmailTip->setVisible(unread != 0);
    m_pEmailNum->setText(std::to_string(unread));
}

// The girls

void QXMainUILayer::_updateModel() {
    showOwnGirl();
    showVisitor();
}

void QXMainUILayer::showOwnGirl() {
    const ModelRecord* figure = Player().getPlayerGirlModel();
    ShowFigure(m_pBoyModel, figure);

    // Quality 0 stands for no figure, so the card table isn't asked about a girl who isn't shown.
    const int quality = figure ? QXCardTable::getInstance()->getCardQuality(Player().getPlayerGirlID()) : 0;
    m_qualityStars->setVisible(quality >= kFineQuality);
    if (quality < kFineQuality) return m_qualityStars->stop();
    m_qualityStars->setFrame(QualitySparkle(quality));
    m_qualityStars->restart();
}

void QXMainUILayer::showVisitor() {
    const uint32_t visitor = Player().GetFortuneGirl();
    // Visitor, card, icon and model are looked up in turn, and a gap anywhere in the chain ends in
    // the silhouette and the "no visitor" text.
    const CardRecord* card = visitor != 0 ? QXCardTable::getInstance()->getData(visitor) : nullptr;
    const ModelRecord* figure = card ? QXModelIconTable::getInstance()->getModelRecord(card->iconId) : nullptr;
    ShowFigure(m_pGirlModel, figure);

    const std::string& owner = Logic().flirtGirl().formerOwner;
    // Hidden only for a visitor without a former owner, when there would be no name to show.
    m_pFlirtNameGround->setVisible(!figure || !owner.empty());
    m_pFlirtGirlName->setText(figure ? Text2(kTextGirlOf, owner) : Text2(kTextNoVisitor));
    for (engine::Button* action : {m_pQianGuiZe, m_pHongChuQu}) {
        // Stopped first, because this runs on each entry and a second pulse would otherwise join
        // the first.
        StopPulse(action);
        action->setVisible(figure);
        if (figure) Pulse(action);
    }
}

void QXMainUILayer::OnModelClicked(QXMainModelUI*) {
    if (!passes(Gate::Guide)) return;
    if (!m_ownSideShown) {
        if (const uint32_t visitor = Player().GetFortuneGirl())
            QXDialogManager::GetSingletion().ShowCardDialog(visitor);
        return;
    }

    m_bEquipShowing = true;
    int slot = kFirstGirlSlot;
    int position = Utility::QXGameGuider::kHostPosition;
    Utility::QXGameGuider& guider = Guider();
    // While a guide is active, the equip screen opens at the default slot and position. Otherwise
    // it opens at the first place matching the state that the last equipment check left in
    // `m_iMaxEquipState`.
    const bool guided = guider.GetCurrentGuidStep() != kGuidStepNone || guider.m_iPendingExtraGuid != kGuidFlagNone ||
                        guider.GetCurrentGuidMissionID() == kSecondSkillMission;
    if (!guided && guider.m_iMaxEquipState != kEquipNothing) {
        guider.GetFirstLocation(guider.m_iMaxEquipState, slot, position);
        guider.m_iFocusEquipState = guider.m_iMaxEquipState;
    }
    QXEquipDialog::ShowDialog(true, slot, this, true, position);
}

void QXMainUILayer::onEquipEnd() {
    hintAtEquipment();  // Still marked as showing, so this only calms the model.
    // Lowered before the guides are checked below, as they keep still while it is set.
    m_bEquipShowing = false;
    RefreshFlag();
    _updateModel();
    CheckGuide();
    Logic().guideMissions().RecheckData();
    CheckExtraGuid();
    QXUserAccountCenter::GetSigleton().ShowFloatButton(true);
}

void QXMainUILayer::OnCardClicked(engine::Node* widget, ECardUIType kind) {
    const auto* girl = dynamic_cast<QXFlagIconCardUI*>(widget);
    if (girl && kind == ECardUIType::MetGirl) QXGiftUI::ShowScene(girl->getId());
}

// What the player's girl points out

bool QXMainUILayer::hintAtEquipment() {
    if (Guider().GetCurrentGuidStep() != kGuidStepNone) return false;
    StopPulse(m_pBoyModel);
    if (m_bEquipShowing) return false;

    // The check leaves its result in `m_iMaxEquipState`, which is read here and again when the
    // player taps the girl. The return value tells the caller that she has spoken, so lesser hints
    // are skipped.
    Guider().CheckAllEquipByType(kEquipCanFill);
    Guider().m_iFocusEquipState = kEquipCanFill;
    if (Guider().m_iMaxEquipState != kEquipCanFill) return false;
    callForAttention(kTextCardsToEquip);
    return true;
}

bool QXMainUILayer::hintAtFullPackage() {
    if (!Guider().IsCardOverNum()) return false;
    StopPulse(m_pBoyModel);
    callForAttention(kTextPackageFull);
    return true;
}

void QXMainUILayer::callForAttention(int text) {
    constexpr engine::Color kRed{255, 0, 0};
    constexpr float kFlashSeconds = 1, kSmall = 0.98f, kLarge = 1.02f;
    m_pBoyModel->SayWord(Text2(text));
    m_pBoyModel->FlashColor(kRed, kFlashSeconds);
    Pulse(m_pBoyModel, kSmall, kLarge);
}

// The two sides

void QXMainUILayer::onTouchEnded(const engine::Touch& touch) {
    constexpr float kLeastSwipe = 30, kMostDrift = 100;
    const engine::Point moved = touch.location - touch.start;
    // Either direction leads to the other side. A move of (-45, 20) switches; (25, 0) is too short
    // and (60, 120) drifts too far. Swipes during a slide are ignored.
    if (!m_switching && std::abs(moved.x) > kLeastSwipe && std::abs(moved.y) <= kMostDrift) switchSides();
}

void QXMainUILayer::switchSides() {
    constexpr float kSeconds = 0.5f;
    QXGuidIndex::ShowGuid(false);
    engine::Node* leaving = m_ownSideShown ? m_pBoyLayer : m_pGirlLayer;
    engine::Node* coming = m_ownSideShown ? m_pGirlLayer : m_pBoyLayer;
    // With a width of 640 and the own side centred at 320, the shift is -640 and the visitor's
    // side starts at 960. Both then move by the shift, to -320 and 320, which are the places
    // `endSwitch` gives them.
    const engine::Point shift{m_pBoyLayer->size().width * (m_ownSideShown ? -1 : 1), 0};
    coming->setPosition(leaving->position() - shift);
    coming->setVisible(true);
    m_switching = true;
    // Flipped after the shift is worked out but before the slide ends, so a slide that is cut
    // short settles on the side it was heading for.
    m_ownSideShown = !m_ownSideShown;

    const auto arrive = [this] {
        endSwitch();
        const uint32_t visitor = Player().GetFortuneGirl();
        if (!m_ownSideShown && visitor != 0) Say(m_pGirlModel, visitor, EGirlWordType::Visiting);
    };
    leaving->run(act::sineInOut(act::moveBy(kSeconds, shift)));
    coming->run(act::sequence({act::sineInOut(act::moveBy(kSeconds, shift)), act::call(arrive)}));
}

// Also settles a switch that was cut short when another scene covered this one.
void QXMainUILayer::endSwitch() {
    const engine::Size side = m_pBoyLayer->size();
    const engine::Point width{side.width, 0};
    m_switching = false;
    m_pBoyLayer->stopActions();
    m_pGirlLayer->stopActions();
    // The visitor's layer always lies one width to the right of the player's own, so placing the
    // first fixes both.
    m_pBoyLayer->setPosition(m_ownSideShown ? side.centre() : side.centre() - width);
    m_pGirlLayer->setPosition(m_pBoyLayer->position() + width);
    m_pBoyLayer->setVisible(m_ownSideShown);
    m_pGirlLayer->setVisible(!m_ownSideShown);
}
