/*
 * Draws the bar as a scrolling room with one figure for each place, and lets the player pick an
 * opponent from one of two tabs. A tab change asks FlirtPlayerData for a list; if a request goes
 * out, the figures are redrawn when the wait ends, otherwise at once. A drag moves the room, while
 * a tap opens the opponent's dialog, whose answer starts the fight. The fight scene then covers
 * this one, so onEnter runs both on arrival and on return, and m_bFightShown tells it which.
 */
#include "QXFlirtGirlUI.h"

#include <algorithm>
#include <cmath>

#include "ActivityData.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "ModelTables.h"
#include "MusicPlayer.h"
#include "NetRivals.h"
#include "OpponentRow.h"
#include "OwnRole.h"
#include "PlayerInfoManager.h"
#include "QXAutoFlirtDialog.h"
#include "QXChatTipper.h"
#include "QXCommonConfigTable.h"
#include "QXFightScene.h"
#include "QXFlirtGirlDialog.h"
#include "QXFlirtOKDialog.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXMainModelUI.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXStarCertifyUI.h"
#include "QXTileScene.h"
#include "QXUserAnalytics.h"
#include "SpriteHelpers.h"
#include "StringUtility.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFlirtGirlUI, "QXFlirtGirlUI.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kPage = "flirtGirl";
constexpr const char* kCooldownTimer = "cooldown";

// OnWaitingEnd in QXFlirtGirlFight.cpp switches on the same number, so the two must stay equal.
enum WaitId { kWaitOpponents = 424 };
enum Tag { kTagPaidRefresh = 1103 };

constexpr int kText2PaidRefresh = 364;

constexpr uint32_t kBarScene = 1003;
constexpr int kLowestAutoBar = 3;
constexpr float kGroundShare = 0.25f;

// The scrolling room.
constexpr float kPlaceShare = 4.5f;
constexpr float kTapTravel = 100;
// Compared with the squared length of the travel, so it stands for five points and needs no square
// root.
constexpr float kStillSquared = 25;
constexpr double kShortestMove = 0.01;
constexpr float kFastest = 4800;
constexpr float kLongestStep = 20;
constexpr float kFlingFriction = 5000;
constexpr float kFurthestFling = 480;
constexpr float kRightMargin = 10;
constexpr float kFlingBase = 0.3f;
constexpr float kFlipSeconds = 0.6f;

// The light cones over the room.
constexpr std::array kLightXs{240.f, 480.f, 720.f};
constexpr float kLightY = 300;
constexpr uint8_t kLightOpacity = 128;
constexpr float kSwingDegrees = 45;
constexpr float kSwingSeconds = 2;
constexpr uint8_t kPulseLow = 100, kPulseHigh = 200;
constexpr float kPulseSeconds = 0.5f;

float windowWidth() {
    return engine::director().designSize().width;
}

float leftLimit() {
    // How far the room may slide left: eight place widths less the window, plus a margin. For a
    // window 480 wide that is 853.3 - 480 + 10, about 383.
    return 8 * windowWidth() / kPlaceShare - windowWidth() + kRightMargin;
}

uint32_t refreshPrice() {
    return QXCommonConfigTable::getInstance()->getDValue(Setting::FlirtRefreshPrice);
}

}  // namespace

engine::Ref<engine::Scene> QXFlirtGirlUI::scene() {
    return LoadScene<QXFlirtGirlUI>();
}

void QXFlirtGirlUI::bind(engine::Binder& layout) {
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.member("m_pAutoFightButton", m_pAutoFightButton);
    layout.member("m_pSelectButton1", m_pSelectButton1);
    layout.member("m_pSelectButton2", m_pSelectButton2);
    layout.member("m_pReflashButton", m_pReflashButton);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pChatTipper", m_pChatTipper);
    layout.member("m_pFreeCD", m_pFreeCD);
    layout.member("m_pStarCertifyUI", m_pStarCertifyUI);
    layout.handler("onClose", &QXFlirtGirlUI::onClose);
    layout.handler("onSelect", &QXFlirtGirlUI::onSelect);
    layout.handler("onReflash", &QXFlirtGirlUI::onReflash);
    layout.handler("onAutoFight", &QXFlirtGirlUI::onAutoFight);
}

void QXFlirtGirlUI::onLoaded() {
    m_pChatTipper->SetTipType(QXGame::EMsgType::World);
    enableTouch(0, true);
}

// ---- Entering ----

void QXFlirtGirlUI::onEnter() {
    m_pStarCertifyUI->SetStar(static_cast<int>(Logic().barLevel), QXStarCertifyUI::kTellsBenefit);
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    QXGame::MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicFlirt, true);
    // Built once; coming back from a fight finds the same room and figures.
    if (!m_pTileScene) buildRoom();

    if (m_bFightShown) {
        // The reward waits a frame, so that it is not shown while the screen is still being
        // entered.
        NextFrame(m_pSceneLayer, [this] { _showReward(); });
    } else {
        m_iGuideStep = 0;
        // The flag is set as the step begins, so the tutorial starts here only the first time.
        if (!Guider().IsFlagGuidFinish(kGuidFlagFlirt)) {
            Guider().SetFlagGuidFinish(kGuidFlagFlirt);
            Guider().SetGuidStep(kGuidStepFlirt);
        }
        NextFrame(m_pEnergyPannel, [this] { _checkGuid(); });
        // Reads the request for the second tab and clears it, so that the next entry opens the
        // first one again.
        const int tab = std::exchange(Logic().activity().news.openEnemiesTab, false) ? 1 : 0;
        _setSelect(tab);
    }
    every(kCooldownTimer, 1, [this](float) { _onTimer(); });
    // The first call is made by hand, as the timer's own comes a second later.
    _onTimer();
}

void QXFlirtGirlUI::onExit() {
    cancel(kCooldownTimer);
    QXUserAnalytics::GetSigleton().EndPage(kPage);
}

void QXFlirtGirlUI::buildRoom() {
    m_pAutoFightButton->setVisible(Logic().barLevel >= kLowestAutoBar);
    auto tiles = QXTileScene::create();
    tiles->LoadSceneByID(kBarScene);
    m_pTileScene = m_pSceneLayer->add(tiles);
    m_pEnergyPannel->FollowRole();

    // If the picture is missing the room simply goes without lights.
    if (const engine::Frame light = Utility::CreateSpriteFrameFromName("cmLight.png"); light) {
        for (size_t i = 0; i < kLightXs.size(); ++i) {
            auto cone = engine::make<engine::Sprite>(light);
            cone->setAnchor({0.5f, 1});
            cone->setPosition({kLightXs[i], kLightY});
            cone->setOpacity(kLightOpacity);
            cone->setBlend(engine::Blend::Add);
            // The middle cone starts the opposite way from its neighbours, so that the beams
            // cross.
            const float first = i == 1 ? kSwingDegrees : -kSwingDegrees;
            // Swing and pulse are separate endless actions on one sprite: a full swing takes four
            // seconds, a full pulse one.
            cone->run(act::forever(
                act::sequence({act::rotateTo(kSwingSeconds, first), act::rotateTo(kSwingSeconds, -first)})));
            cone->run(act::forever(
                act::sequence({act::fadeTo(kPulseSeconds, kPulseLow), act::fadeTo(kPulseSeconds, kPulseHigh)})));
            m_pTileScene->AddObjectToLayer(cone, ESceneLayerType::Far);
        }
    }

    const TileSceneRecord* room = QXTileSceneTable::getInstance()->getData(kBarScene);
    const float ground = room ? room->ground * kGroundShare : 0;
    const float width = windowWidth();
    for (int i = 0; i < kPlaces; ++i) {
        // Places lie width / 4.5 apart, starting at width / 9. For a window 480 wide that gives x
        // of about 53, 160, 267 and so on.
        auto model = StandingFigure({width / 9 + i * width / kPlaceShare, ground});
        // The tag is the place's index, by which opponentAt finds the opponent and filledSlots
        // names the figures to flip.
        model->setTag(i);
        m_models[i] = model.get();
        m_pTileScene->AddObjectToLayer(model, ESceneLayerType::Near);
    }
}

void QXFlirtGirlUI::_onTimer() {
    QXGame::FlirtPlayerData& flirt = Logic().flirt();
    // Brought up to date before reading, so that the label does not lag behind the clock.
    flirt.UpdateTime();
    const uint32_t left = flirt.refreshCountdown.Left();
    m_pFreeCD->setVisible(left != 0);
    if (left != 0) m_pFreeCD->setText("CD " + Role::getTimeStr(left, true));
}

// ---- Tabs and lists ----

void QXFlirtGirlUI::onSelect(engine::Button* sender) {
    // The layout's tags count from 1, the tabs from 0.
    _setSelect(sender->tag() - 1);
}

void QXFlirtGirlUI::_setSelect(int tab) {
    // Choosing the open tab again does nothing, so it neither sends a request nor redraws the
    // figures.
    if ((tab != 0 && tab != 1) || tab == m_iSelect) return;
    m_iSelect = tab;
    m_pReflashButton->setEnabled(onStrangers());
    m_pAutoFightButton->setVisible(Logic().barLevel >= kLowestAutoBar && onStrangers());
    m_pSelectButton1->setStateFrame(engine::Button::State::Normal,
                                    Utility::CreateSpriteFrameFromName(tab == 0 ? "Common.plist:cmDanXuanYes.png"
                                                                                : "Common.plist:cmDanXuanNo.png"));
    m_pSelectButton2->setStateFrame(engine::Button::State::Normal,
                                    Utility::CreateSpriteFrameFromName(tab == 1 ? "Common.plist:cmDanXuanYes.png"
                                                                                : "Common.plist:cmDanXuanNo.png"));
    // The second tab always forces a check, while the strangers' list leaves it to
    // FlirtPlayerData. If no request went out, the held list is drawn now.
    if (!checkOpponents(!onStrangers())) _updateOpponentModel();
}

bool QXFlirtGirlUI::checkOpponents(bool force) {
    // True means a list is on its way and OnWaitingEnd will redraw; callers that get false must
    // draw for themselves.
    if (!Logic().flirt().CheckAndRequestNewPlayer(onStrangers(), force)) return false;
    QXWaitingDialog::ShowDialog(true, this, kWaitOpponents);
    return true;
}

void QXFlirtGirlUI::onReflash() {
    if (!onStrangers()) return;
    QXGame::FlirtPlayerData& flirt = Logic().flirt();
    // The countdown is refreshed first, so that a wait that has just run out is not charged for.
    flirt.UpdateTime();
    if (flirt.refreshCountdown.Left() != 0)
        QXYesNoDialog::ShowDialog(this, kTagPaidRefresh, Text2(kText2PaidRefresh, refreshPrice()));
    else
        checkOpponents(true);
}

void QXFlirtGirlUI::onYesNoChoose(bool yes, int tag) {
    // The tag is checked because other questions may come back through the same delegate.
    if (!yes || tag != kTagPaidRefresh) return;
    // The price is read and checked again here, as the diamonds may have changed while the
    // question was open.
    if (!Player().checkDiamond(refreshPrice(), false)) return OfferRecharge();
    checkOpponents(true);
}

const opponent_brief_info* QXFlirtGirlUI::opponentAt(int index) const {
    // Before a tab is chosen there is no list to look in. The result points into the held list, so
    // whoever needs it beyond the next change must copy it. An index past the end or an empty
    // place gives null.
    if (m_iSelect < 0 || index < 0) return nullptr;
    const QXGame::HeldPlayers& shown = Logic().flirt().Players(onStrangers()).fighting;
    return index < std::ssize(shown) && shown[index] ? &shown[index]->brief : nullptr;
}

void QXFlirtGirlUI::_updateOpponentModel() {
    QXGame::SFlirtPlayerInfo& players = Logic().flirt().Players(onStrangers());
    for (QXMainModelUI* model : m_models) {
        const bool replaced = std::ranges::count(players.filledSlots, model->tag()) != 0;
        // Only a place refilled after a fight that was played turns over; all other figures are
        // updated at once.
        if (!replaced || !m_bFightShown) {
            _UpdateModel(model);
            continue;
        }
        // The figure narrows to nothing, changes its model while it cannot be seen, and widens
        // again.
        model->run(act::sequence({act::scaleTo(kFlipSeconds, 0, 1), act::call([this, model] { _UpdateModel(model); }),
                                  act::scaleTo(kFlipSeconds, 1, 1)}));
    }
    // Cleared after the loop, which reads both. From here a new fight may be requested, and the
    // next update will not flip these places again.
    m_bFightShown = false;
    players.filledSlots.clear();
}

void QXFlirtGirlUI::_UpdateModel(QXMainModelUI* model) {
    const opponent_brief_info* opponent = opponentAt(model->tag());
    // Hidden first, so that each early return below leaves an empty place and not the previous
    // opponent.
    model->setVisible(false);
    if (!opponent) return;
    const CardRecord* girl = QXCardTable::getInstance()->getData(opponent->wife_template_id);
    if (!ENGINE_CHECK(girl)) return;
    const ModelIconRecord* icon = QXModelIconTable::getInstance()->getData(girl->iconId);
    if (!ENGINE_CHECK(icon && icon->isFigure())) return;
    model->setVisible(true);
    model->ShowTitle(opponent->name.str().c_str(), opponent->glamour);
    model->ShowRelationFlag(opponent->relation_flags);
    uint32_t figure = 0;
    // The record holds the picture as text, while SetModel takes a number.
    StringUtility::str2any(icon->picture, figure);
    model->SetModel(figure);
}

// ---- Touches: a drag scrolls the room, a tap opens the opponent's dialog ----

bool QXFlirtGirlUI::onTouchBegan(const engine::Touch& touch) {
    if (!isShown()) return false;
    const engine::Point local = toLocal(touch.location);
    // Touches outside the layer are refused, so neither scrolling nor a press begins there.
    if (local.x < 0 || local.y < 0 || local.x > size().width || local.y > size().height) return false;
    m_startPoint = m_lastPoint = m_pressPoint = local;
    m_bMoved = false;
    m_lastTime = engine::Clock::steady();
    m_fSpeed = 0;
    m_iPressIndex = PressFigure(m_models, touch.location);
    return true;
}

void QXFlirtGirlUI::onTouchMoved(const engine::Touch& touch) {
    // Set by the slightest movement; onTouchEnded takes it back if the finger ended close to where
    // it began.
    m_bMoved = true;
    const engine::Point local = toLocal(touch.location);
    // A jump of more than 100 points up or down is not taken as scrolling.
    if (std::abs(local.y - m_lastPoint.y) > kTapTravel) return;
    const double now = engine::Clock::steady();
    const auto dt = static_cast<float>(now - m_lastTime);
    // Returns before the time and point are stored, so this movement is counted in the next step
    // and not lost. It also keeps the division below away from zero.
    if (dt < kShortestMove) return;
    m_lastTime = now;
    // Averages the old speed with the new one to smooth out jerks. With an old speed of 200 and 10
    // points in 0.02 seconds, that is 100 + 250 = 350.
    m_fSpeed = std::clamp(m_fSpeed / 2 + (local.x - m_lastPoint.x) / 2 / dt, -kFastest, kFastest);
    // At speed 350 over 0.02 seconds the room moves 7 points; one event never asks for more than
    // 20 either way.
    const float step = std::clamp(dt * m_fSpeed, -kLongestStep, kLongestStep);
    m_pTileScene->run(act::moveTo(dt, {m_pTileScene->position().x + step, m_pTileScene->position().y}));
    m_lastPoint = local;
}

void QXFlirtGirlUI::onTouchEnded(const engine::Touch& touch) {
    const engine::Point local = toLocal(touch.location);
    const engine::Point travel = local - m_startPoint;
    // An unsteady finger still counts as a tap: 3 across and 3 up give 18, which is below 25,
    // while 4 and 4 give 32 and remain a drag.
    if (travel.x * travel.x + travel.y * travel.y < kStillSquared) m_bMoved = false;
    if (std::abs(local.y - m_pressPoint.y) > kTapTravel) return releasePressed();
    if (m_bMoved) fling();

    // Read before the release, because ReleaseFigure is handed the member itself.
    const int pressed = m_iPressIndex;
    releasePressed();
    if (pressed < 0 || m_bMoved || !m_models[pressed]->isShown()) return;
    // Without strength the player is offered more at once, instead of a dialog for a fight that
    // could not start.
    if (Player().getStrength() == 0) return offerStrength();
    if (const opponent_brief_info* opponent = opponentAt(pressed)) {
        QXFlirtGirlDialog::ShowDialog(*opponent, pressed, this);
        QXGuidIndex::ShowGuid(false);
    }
}

void QXFlirtGirlUI::onTouchCancelled(const engine::Touch&) {
    releasePressed();
}

void QXFlirtGirlUI::releasePressed() {
    ReleaseFigure(m_models, m_iPressIndex);
}

/// Slides on with the speed of the drag, and springs back from beyond either end.
void QXFlirtGirlUI::fling() {
    const float width = windowWidth();
    // The slide grows with the square of the speed: 1000 gives 200 points, and from about 1550 on
    // it stays at 480. The square loses the direction, so the next line restores it.
    float distance = std::clamp(m_fSpeed * m_fSpeed / kFlingFriction, 0.f, kFurthestFling);
    if (m_fSpeed <= 0) distance = -distance;
    float target = m_pTileScene->position().x + distance;
    float overshoot = 0;
    if (target >= 0) {
        // Past the right-hand end half the excess is shown and then taken back: a target of 100
        // becomes 50, and the spring of -50 ends at 0.
        overshoot = target / 2;
        target = overshoot;
    } else if (target < -leftLimit()) {
        // The same at the other end, with a negative overshoot. With a limit of 383, a target of
        // -483 gives an overshoot of -50, so the room goes to -433 and returns to -383.
        overshoot = (target + leftLimit()) / 2;
        target = overshoot - leftLimit();
    }
    // Ends the short moves left from the drag, which would otherwise pull against the slide.
    m_pTileScene->stopActions();
    const float y = m_pTileScene->position().y;
    // The time grows with the way to go, from a base of 0.3 seconds: 240 points in a window 480
    // wide take 0.45.
    std::vector<engine::ActionRef> steps{
        act::sineOut(act::moveTo(std::abs(distance - overshoot) / width * kFlingBase + kFlingBase, {target, y}))};
    if (overshoot != 0)
        steps.push_back(
            act::sineIn(act::moveBy(std::abs(overshoot) / width * kFlingBase + kFlingBase, {-overshoot, 0})));
    m_pTileScene->run(act::sequence(std::move(steps)));
}

// ---- The rest ----

void QXFlirtGirlUI::onAutoFight() {
    // While one automatic dialog is alive a second is not opened, since the fight code reports to
    // a single one.
    if (MayFightAutomatically() && !m_pAutoFlirtDialog) m_pAutoFlirtDialog = QXAutoFlirtDialog::ShowDialog(this);
}

void QXFlirtGirlUI::onClose() {
    // Sent without waiting for an answer, as the scene is left straight away.
    NetRivals::RequestLevelBar(static_cast<uint8_t>(Logic().barLevel));
    engine::director().popScene();
}
