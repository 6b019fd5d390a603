/*
 * Runs the page on which the player holds one ball, waits for it to open and grabs balls from
 * others. Requests and replies change the shared event data, and _updateTimer polls that data ten
 * times a second, taking up its flags for a changed list, a scene to play and a grab notice.
 * _showBallState plays the matching animation, and those for a new, lost or opened ball end in
 * _updateMyBall, which brings panels and button back in line with the data. A fight leaves the
 * page and comes back through onEnter, which tells the two cases apart by grabFought.
 */
#include "QXActivityHydrangea.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetHydrangea.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXActivityFrameUI.h"
#include "QXActivityHydrangeaCell.h"
#include "QXCommonConfigTable.h"
#include "QXDialogManager.h"
#include "QXFightScene.h"
#include "QXHealHydrangeaDialog.h"
#include "QXHydrangeaData.h"
#include "QXLabelTTF.h"
#include "QXUserAnalytics.h"

REGISTER_CLASS(QXActivityHydrangea, "QXActivityHydrangea.ccbi");

using QXGame::Logic;
using QXGame::QXHydrangeaData;

namespace {

constexpr int kTextOpenNow = 419, kTextGrabCoolingDown = 421, kTextBallOpened = 422, kTextBallTaken = 423,
              kTextNoBallsLeft = 435;
constexpr int kTagOpenNow = 116, kTagRevenge = 119;
constexpr int kLinePitch = 36;
constexpr float kTickSeconds = 0.1f;
constexpr uint32_t kFourthTab = 3;

// The numbers must agree with the pendingScene values that _updateTimer passes on unchanged to
// _showBallState. kReset has no case there and just puts the button back in its resting pose.
enum BallState : uint32_t { kReset = 0, kWaiting = 1, kReady = 2, kNew = 3, kLost = 4, kOpened = 5 };
constexpr engine::Point kScreenMiddle{240, 160};
constexpr float kHomeScale = 0.5f, kReadyScale = 0.6f, kOpenedScale = 3;

QXHydrangeaData& Event() {
    return Logic().hydrangea();
}

bool HoldsBall() {
    return Event().ownBall.ball_id != 0;
}

const HydrangeaRecord* GradeOfOwnBall() {
    return QXHydrangeaTable::getInstance()->getData(Event().ownBall.grade);
}

}  // namespace

engine::Color hydrangeaBloodColor(uint32_t hp) {
    // Both shares are capped at 255, d at 300 hp and c at 1000. As c is never above d, the blue
    // value stays within 0 to 255. An hp of 0 gives 255, 255, 255; 300 gives 255, 179, 76; 1000
    // and above gives 255, 0, 255.
    const uint32_t c = std::min<uint32_t>(hp * 255 / 1000, 255), d = std::min<uint32_t>(hp * 255 / 300, 255);
    return {255, static_cast<uint8_t>(255 - c), static_cast<uint8_t>(255 - d + c)};
}

void QXActivityHydrangea::ShowDialog(uint32_t revengeBall) {
    const auto page = LoadLayout<QXActivityHydrangea>();
    if (!page) return;
    // Set before the scene is pushed, because onEnter's reply handler takes it from there.
    page->m_revengeBall = revengeBall;
    PushScene(engine::Scene::with(page));
}

void QXActivityHydrangea::bind(engine::Binder& layout) {
    layout.member("m_pLeftOpenNum", m_pLeftOpenNum);
    layout.member("m_pFightCD", m_pFightCD);
    layout.member("m_pBallLayer", m_pBallLayer);
    layout.member("m_pBallNum", m_pBallNum);
    layout.member("m_pBallLeftTime", m_pBallLeftTime);
    layout.member("m_pBallBlood", m_pBallBlood);
    layout.member("m_pNoBallLayer", m_pNoBallLayer);
    layout.member("m_pPushCD", m_pPushCD);
    layout.member("m_rewardList", m_rewardList);
    layout.member("m_pBallButton", m_pBallButton);
    layout.handler("onBall", &QXActivityHydrangea::onBall);
    layout.handler("onOpen", &QXActivityHydrangea::onOpen);
    layout.handler("onClose", &QXActivityHydrangea::onClose);
    layout.handler("onExchange", &QXActivityHydrangea::onExchange);
    layout.handler("onAddBlood", &QXActivityHydrangea::onAddBlood);
    layout.handler("onRule", &QXActivityHydrangea::onRule);
}

void QXActivityHydrangea::onLoaded() {
    // Kept from the layout, since the animations move the button and each new state starts by
    // putting it back here.
    m_ballHome = m_pBallButton->position();
}

void QXActivityHydrangea::onEnter() {
    stopEverything();
    // The flag is cleared as it is read, so the next entry without a fight asks the server again.
    if (std::exchange(Event().grabFought, false)) {
        // Back from the fight: a won fight shows the new ball, and nothing is asked for.
        if (HoldsBall()) Event().pendingScene = QXHydrangeaData::kShowNewBall;
    } else {
        NetWorker::SendSingleRequestCMD(Cmd::MyHydrangea);
        AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::EnterHydrangea), this, [this](int result) {
            if (result != ResultCode::Success) return;
            _LoadData();
            _updateMyBall();
            // Taken out of the member, so that a later entry does not put the same question again.
            if (const uint32_t ball = std::exchange(m_revengeBall, 0)) _askRevenge(ball, Event().grabNotice.grabber);
        });
    }
    // Draws what is already known at once; after a normal entry the reply draws it again.
    _updateMyBall();
    every("tick", kTickSeconds, [this](float) { _updateTimer(); });
    // The new day's balls to take.
    m_dayTurn.Start(this, [this] { m_pLeftOpenNum->setString(std::to_string(Event().ballsLeftToday)); });
}

void QXActivityHydrangea::onExit() {
    stopEverything();
}

void QXActivityHydrangea::_updateTimer() {
    QXHydrangeaData& event = Event();
    m_pFightCD->setString(Role::getTimeStr(event.GetNextFightCD(), true));
    // A changed list takes up this tick. pendingScene is not touched, so its scene waits for a
    // later one.
    if (event.listChanged) {
        _LoadData();
    } else {
        if (HoldsBall()) {
            const uint32_t countdown = event.GetMyBallOpenCD();
            m_pBallLeftTime->setString(Role::getTimeStr(countdown, true));
            // Reacts only to the step from a running countdown to 0. Testing for 0 alone would
            // restart the animation at every tick.
            if (m_lastOpenCountdown != 0 && countdown == 0) _showBallState(kReady);
            m_lastOpenCountdown = countdown;
        } else {
            m_pPushCD->setString(Role::getTimeStr(event.GetNextPushBallCD(), true));
        }
        // Cleared as it is read, so that each scene plays once.
        const uint32_t pending = std::exchange(event.pendingScene, QXHydrangeaData::kNothing);
        if (pending == QXHydrangeaData::kShowNewBall) {
            _updateMyBall();
            // The page passes itself as listener: when the card has been shown,
            // onRewardShowFinished lets the ball fly in.
            if (HoldsBall()) QXDialogManager::GetSingletion().ShowCardReward(event.ownBall.template_id, this);
        } else if (pending == QXHydrangeaData::kBallLost) {
            // If the player holds a ball again by now, the loss is not played and the page just
            // shows that ball.
            if (HoldsBall())
                _updateMyBall();
            else
                _showBallState(kLost);
        } else if (pending != QXHydrangeaData::kNothing) {
            _showBallState(pending);
        }
    }
    _updateBallState();
    if (std::exchange(event.grabNotice.pending, false)) _askRevenge(event.grabNotice.ballId, event.grabNotice.grabber);
}

void QXActivityHydrangea::_askRevenge(uint32_t ballId, const std::string& grabber) {
    // The yes-or-no answer brings back only a tag, so the ball it is about has to be remembered
    // here.
    m_lostBall = ballId;
    QXYesNoDialog::ShowDialog(this, kTagRevenge, Text2(kTextBallTaken, ballId, grabber));
}

void QXActivityHydrangea::_LoadData() {
    // Cleared here, or _updateTimer would rebuild the list at every tick.
    Event().listChanged = false;
    const int count = static_cast<int>(Event().balls.size());
    // Ball 0 on the bottom line, and the list scrolled up to the last.
    m_rewardList->Show(count, {.pitch = kLinePitch, .topDown = false}, [this](int ball) {
        const auto cell = QXActivityHydrangeaCell::CreateCell(ball);
        if (cell) cell->onGrab = engine::whileAlive(this, [this](uint32_t id) { RequestGrab(id); });
        return cell;
    });
    m_rewardList->ScrollTo(count - 1, false);
    // The cells have just been built from the current data, so _updateBallState need not fill them
    // again.
    m_seenChanges = Event().changeCounter;
}

void QXActivityHydrangea::_updateBallState() {
    // Called at every tick; the counter keeps it from rewriting the cells when nothing has
    // changed. Entries that have no cell at the moment are passed over.
    if (Event().changeCounter == m_seenChanges) return;
    m_seenChanges = Event().changeCounter;
    for (int row = 0; row < static_cast<int>(Event().balls.size()); ++row)
        if (auto* cell = m_rewardList->CellOfEntry<QXActivityHydrangeaCell>(row)) cell->SetInfo(row);
    m_pBallBlood->setString(std::to_string(Event().ownBall.hp));
    m_pBallBlood->setColor(hydrangeaBloodColor(Event().ownBall.hp));
}

void QXActivityHydrangea::_updateMyBall() {
    const bool holds = HoldsBall();
    m_pBallLayer->setVisible(holds);
    m_pNoBallLayer->setVisible(!holds);
    if (holds) {
        const db_hydrangea_struct& ball = Event().ownBall;
        m_pBallNum->setString(std::to_string(ball.ball_id));
        const uint32_t countdown = Event().GetMyBallOpenCD();
        m_pBallLeftTime->setString(Role::getTimeStr(countdown, true));
        // Brought up to date together with the state, so the next tick does not compare with the
        // countdown of an earlier ball.
        m_lastOpenCountdown = countdown;
        _showBallState(countdown > 0 ? kWaiting : kReady);
        m_pBallBlood->setString(std::to_string(ball.hp));
        m_pBallBlood->setColor(hydrangeaBloodColor(ball.hp));
    } else {
        m_pPushCD->setString(Role::getTimeStr(Event().GetNextPushBallCD(), true));
        _showBallState(kReset);
    }
    m_pLeftOpenNum->setString(std::to_string(Event().ballsLeftToday));
}

void QXActivityHydrangea::_showBallState(uint32_t state) {
    engine::Button* ball = m_pBallButton;
    // Any earlier animation may have left the button moved, scaled, turned, faded or hidden, so
    // all of this is reset before a new one starts. Stopping the actions also drops a sequence
    // that is still running, with the call at its end.
    ball->setVisible(true);
    ball->setOpacity(engine::kOpaque);
    ball->stopActions();
    ball->setPosition(m_ballHome);
    ball->setScale(kHomeScale);
    ball->setRotation(0);
    const engine::Point middle = ball->parent()->toLocal(kScreenMiddle);
    const auto later = [this](void (QXActivityHydrangea::*next)()) {
        return act::call(engine::whileAlive(this, [this, next] { (this->*next)(); }));
    };
    switch (state) {
        // At one second a turn, 100000 turns last more than 27 hours, which is endless for this
        // page. The pulse below, at 1.1 seconds a round, lasts over 12 days.
        case kWaiting: ball->run(act::repeat(act::rotateBy(1, kFullTurn), 100000)); break;
        case kReady:
            ball->run(act::repeat(
                act::sequence({act::bounceOut(act::scaleTo(0.8f, kReadyScale)), act::scaleTo(0.3f, kHomeScale)}),
                1000000));
            break;
        case kNew:
            // Starts in the middle of the screen and flies home. _updateMyBall then picks the
            // waiting or the ready animation by the countdown.
            ball->setPosition(middle);
            ball->run(act::sequence({act::moveTo(0.5f, m_ballHome), later(&QXActivityHydrangea::_updateMyBall)}));
            break;
        case kLost:
            // The panels change only after the ball has faded out, when _onBallLost calls
            // _updateMyBall. An opened ball works the same way through _onBallOpened.
            ball->run(act::sequence({act::moveTo(0.5f, middle), act::fadeOut(0.5f), act::hide(),
                                     later(&QXActivityHydrangea::_onBallLost)}));
            break;
        case kOpened:
            ball->run(act::sequence({act::moveTo(0.5f, middle),
                                     act::parallel({act::fadeOut(0.5f), act::scaleTo(0.5f, kOpenedScale)}), act::hide(),
                                     later(&QXActivityHydrangea::_onBallOpened)}));
            break;
        default: break;
    }
}

void QXActivityHydrangea::_onBallLost() {
    _updateMyBall();
}

void QXActivityHydrangea::_onBallOpened() {
    // No listener is passed here, unlike for a new ball, so the page is refreshed straight away.
    // An openedCard of 0 shows no card.
    if (Event().openedCard != 0) QXDialogManager::GetSingletion().ShowCardReward(Event().openedCard);
    _updateMyBall();
}

void QXActivityHydrangea::onRewardShowFinished() {
    _showBallState(kNew);
}

void QXActivityHydrangea::openFree() {
    // The second argument tells a free opening from a paid one, for which onYesNoChoose passes
    // true. On any other result the ball stays as it is.
    AwaitReply(NetHydrangea::RequestAdoptHydrangea(Event().ownBall.ball_id, false), this, [this](int result) {
        if (result == ResultCode::Success) _showBallState(kOpened);
    });
}

void QXActivityHydrangea::onBall() {
    if (!HoldsBall()) return;
    // A ball whose countdown has ended is opened by the tap; before that the tap shows its card,
    // if it has one.
    if (Event().GetMyBallOpenCD() == 0) return openFree();
    if (Event().ownBall.template_id != 0) QXDialogManager::GetSingletion().ShowCardDialog(Event().ownBall.template_id);
}

void QXActivityHydrangea::onOpen() {
    if (!HoldsBall()) return;
    // Once the countdown is over the ball opens free of charge, without the question about the
    // price.
    if (Event().GetMyBallOpenCD() == 0) return openFree();
    // The question names the shown price; the check and the charge use the other column, as the server does.
    if (const HydrangeaRecord* grade = GradeOfOwnBall())
        QXYesNoDialog::ShowDialog(this, kTagOpenNow,
                                  Text2(kTextOpenNow, Event().GetMyBallOpenCD(), grade->shownOpenPrice));
}

void QXActivityHydrangea::onYesNoChoose(bool yes, int tag) {
    if (!yes) return;
    if (tag == kTagRevenge) return RequestGrab(m_lostBall);
    // The ball may have gone while the question was open, so it is looked up again before anything
    // is paid.
    if (tag != kTagOpenNow || !HoldsBall()) return;
    const HydrangeaRecord* grade = GradeOfOwnBall();
    if (!grade) return;
    if (Player().getDiamond() < grade->openPrice) return OfferRecharge();
    // The answer's handler books the price.
    AwaitReply(NetHydrangea::RequestAdoptHydrangea(Event().ownBall.ball_id, true), this, [this](int result) {
        if (result == ResultCode::Success) _showBallState(kOpened);
    });
}

// Serves both the list's grab buttons and a yes to the revenge question. The cooldown, the day's
// remaining balls and the ball's presence in the list are tested first, so a grab that fails one
// of them sends no request.
void QXActivityHydrangea::RequestGrab(uint32_t ballId) {
    if (m_dayTurn.Due()) return;
    if (Event().GetNextFightCD() > 0) return QXErrorPopUI::showErrorPop(Text2(kTextGrabCoolingDown));
    if (Event().ballsLeftToday == 0) return QXErrorPopUI::showErrorPop(Text2(kTextNoBallsLeft));
    if (!Event().GetHydrangeaByID(ballId)) {
        QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextBallOpened));
        return;
    }
    QXUserAnalytics::GetSigleton().StaticClick("HydrangeaGrab", 1);
    AwaitReply(NetHydrangea::RequestGrabHydrangea(ballId), this, [](int result) {
        if (result != ResultCode::Success) return;
        // After a fight the flag stays set for onEnter, which handles the result when the page
        // comes back. Without a fight the page is still showing, and the next ticks of
        // _updateTimer pick up the scene.
        if (Event().grabFought)
            QXFightScene::ShowFight(true);
        else
            Event().pendingScene = QXHydrangeaData::kShowNewBall;
    });
}

void QXActivityHydrangea::onExchange() {
    // Tabs count from 0, so 3 is the fourth. It is set before the page is opened, so that it is
    // there when the page starts.
    Logic().activity().collect.presetTab = kFourthTab;
    QXActivityFrameUI::ShowDialog(QXGame::kCollectActivity);
}

void QXActivityHydrangea::onAddBlood() {
    if (HoldsBall()) QXHealHydrangeaDialog::ShowDialog(Event().ownBall.ball_id);
}

void QXActivityHydrangea::onRule() {
    const char* rules = QXCommonConfigTable::getInstance()->getSValue(Setting::HydrangeaRules);
    // The setting may be null, and a string must not be built from a null pointer.
    QXYesNoDialog::ShowDialog(nullptr, 0, rules ? rules : "");
}

void QXActivityHydrangea::onClose() {
    // A second tap before the page is gone would pop the scene below it as well.
    if (std::exchange(m_closing, true)) return;
    NetWorker::SendSingleRequestCMD(Cmd::LeaveHydrangea);
    engine::director().popScene();
}
