/*
 * Plays a scene whose whole state sits in Logic().saveGirl(), shared by the request, the fight and
 * the drawing. A normal entry asks the server through DelayRequest, and the reply leads to
 * _updateInfo, which fills the labels and picks the wolf's animation. onSave sends the fight and
 * sets m_backFromFight, so the next onEnter goes to _showFightOver and draws the result without
 * asking again. Meanwhile a one-second timer runs _onTime, which counts the cooldown down and
 * redraws the page once it ends.
 */
#include "QXActivitySaveGirl.h"

#include <algorithm>

#include "ActivityData.h"
#include "ActivityTables.h"
#include "Countdown.h"
#include "GameLogicInfo.h"
#include "Helpers.h"
#include "ModelTables.h"
#include "MusicPlayer.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXFightScene.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXLabelTTF.h"
#include "QXMainModelUI.h"
#include "QXMicroCardUI.h"
#include "QXSaveGirlData.h"
#include "QXTileScene.h"
#include "QXUserAnalytics.h"
#include "engine/Particles.h"

REGISTER_CLASS(QXActivitySaveGirl, "QXActivitySaveGirl.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kPage = "savegirl";
constexpr const char* kTimer = "cooldown";
constexpr uint32_t kTileScene = 4;
constexpr engine::Color kSceneTint{210, 210, 210};
constexpr float kWolfOffStage = -150;
constexpr float kClosestStep = 200;
// With a quarter for each loss, four losses in a row bring the wolf the full kClosestStep;
// _ShowWolfJumpTo caps the way there.
constexpr float kStepPerLoss = 0.25f;
constexpr float kJumpSeconds = 1, kJumpHeight = 10;
constexpr int kJumps = 5;
constexpr float kRockDegrees = 5, kRockSeconds = 0.25f;
// One rocking pass lasts 0.25 + 0.5 = 0.75 seconds, so 100000 passes run about 20 hours: in effect
// until stopActions ends them.
constexpr unsigned kRocks = 100000;
constexpr float kFlagDrop = 160, kFlagSeconds = 2, kDustDelay = 0.5f;
constexpr int kTextCooldownToast = 156;
constexpr int kTextPower = 65;
constexpr int kTextGuarded = 382;
constexpr int kTextGuarding = 383;
constexpr int kTextProgress = 384;
constexpr int kTextTip = 385;
constexpr engine::Color kGuardedColor{55, 255, 55}, kGuardingColor{255, 55, 55};
constexpr uint8_t kGrandPrizeKind = 10;
constexpr int kGrandPrizeDialog = 4, kOtherPrizeDialog = 5;

OpenCounter openCounter;

}  // namespace

engine::Ref<engine::Scene> QXActivitySaveGirl::scene() {
    return LoadScene<QXActivitySaveGirl>();
}

bool QXActivitySaveGirl::ShowScene() {
    return openCounter.PushOnce(&scene);
}

void QXActivitySaveGirl::CleanSceneRef() {
    openCounter.Reset();
}

void QXActivitySaveGirl::bind(engine::Binder& layout) {
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.member("m_pButton", m_pButton);
    layout.member("m_pRewardCard1", m_pRewardCard1);
    layout.member("m_pRewardCard2", m_pRewardCard2);
    layout.member("m_pGirlModel", m_pGirlModel);
    layout.member("m_pCDTimer", m_pCDTimer);
    layout.member("m_pSaveState", m_pSaveState);
    layout.member("m_pSaveProgress", m_pSaveProgress);
    layout.member("m_pSaveRewardDesc", m_pSaveRewardDesc);
    layout.member("m_SaveTip", m_SaveTip);
    layout.member("m_pWolfLayer", m_pWolfLayer);
    layout.member("m_pDeadFlag", m_pDeadFlag);
    layout.member("m_pDurtyParticle", m_pDurtyParticle);
    layout.member("m_pWolf", m_pWolf);
    layout.member("m_pWolfTitle", m_pWolfTitle);
    layout.member("m_pWolfName", m_pWolfName);
    layout.member("m_pWolfAttr", m_pWolfAttr);
    layout.handler("onClose", [](engine::Button*) { engine::director().popScene(); });
    layout.handler("onSave", &QXActivitySaveGirl::onSave);
}

void QXActivitySaveGirl::onLoaded() {
    m_pGirlModel->setAnchor({0.5f, 0});
    m_pGirlModel->setRotationY(kMirrored);
    // The resting places are read once, before an animation has moved anything. Later moves are
    // reckoned from them and not from the current position, which may be halfway through a jump or
    // a drop.
    m_wolfHome = m_pWolfLayer->position();
    m_wolfClosest = m_wolfHome + engine::Point{kClosestStep, 0};
    // Hidden until _updateInfo has a known wolf to show. If the request fails on the first visit,
    // the stage stays empty.
    m_pWolfLayer->setVisible(false);
    m_deadFlagHome = m_pDeadFlag->position();
}

void QXActivitySaveGirl::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    m_pSaveProgress->stopActions();
    // After a fight the wolf keeps the place he had, so his next jump starts from there. On a
    // normal entry he is put at x = -150 and jumps in from outside.
    if (m_backFromFight) {
        NextFrame(m_pSaveProgress, [this] { _showFightOver(); });
    } else {
        NextFrame(m_pSaveProgress, [this] { DelayRequest(); });
        m_pWolfLayer->setPosition({kWolfOffStage, m_wolfHome.y});
    }
    // onEnter runs again on the return from a fight, so the background is built only the first
    // time and then kept by its Ref.
    if (!m_background) {
        m_background = QXTileScene::create();
        m_background->LoadSceneByID(kTileScene);
        m_pSceneLayer->add(m_background);
        m_background->SetColor(kSceneTint);
    }
    // Cancelled first, so that entering twice can't leave two countdowns running.
    cancel(kTimer);
    every(kTimer, 1, [this](float) { _onTime(); });
}

void QXActivitySaveGirl::onExit() {
    cancel(kTimer);
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    // m_backFromFight means the scene is left only for the fight and will be entered again, so it
    // still counts as open. On a real leave the counter must be told, as ShowScene opens the scene
    // through it.
    if (!m_backFromFight) openCounter.Leave();
}

void QXActivitySaveGirl::DelayRequest() {
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::GetLothario), this, [this](int result) {
        if (result == ResultCode::Success) _updateInfo();
    });
}

// Redraws the page from the shared state and may be called again at will, though each call starts
// the wolf's animation afresh. UpdateTime comes first, because the button and the timer below rest
// on the cooldown it brings up to date. A wolf id without a table row changes nothing on the page.
void QXActivitySaveGirl::_updateInfo() {
    QXGame::QXSaveGirlData& rescue = Logic().saveGirl();
    rescue.UpdateTime();
    const LotharioRecord* wolf = QXLotharioTable::getInstance()->getData(rescue.lothario.lothario_id);
    if (!wolf) return;
    m_pRewardCard1->SetCard(wolf->cardIds[0]);
    m_pRewardCard2->SetCard(wolf->cardIds[1]);
    m_pRewardCard1->SetDelegate(this);
    m_pRewardCard2->SetDelegate(this);
    if (const ModelRecord* girl = Player().getPlayerGirlModel()) m_pGirlModel->SetModel(girl->id);

    const uint32_t cooldown = rescue.GetCDTime();
    m_pButton->setEnabled(cooldown == 0);
    m_pCDTimer->setVisible(cooldown != 0);
    if (cooldown != 0) m_pCDTimer->setString("CD " + Role::getTimeStr(cooldown, true));

    // Both conditions are needed: if the last guard was today but days_guarded is 0, the state
    // still reads as guarding, in red.
    const bool guarded = isTheSameDay(Logic().activity().GetServerTime(), rescue.lothario.last_guard_time) &&
                         rescue.lothario.days_guarded != 0;
    m_pSaveState->setText(Text2(guarded ? kTextGuarded : kTextGuarding));
    m_pSaveState->setColor(guarded ? kGuardedColor : kGuardingColor);
    m_pSaveProgress->setString(Text2(kTextProgress, rescue.lothario.days_guarded, wolf->neededDays));
    m_pSaveRewardDesc->setString(wolf->description);
    m_SaveTip->setString(Text2(kTextTip, wolf->neededDays));

    m_pWolfLayer->setVisible(true);
    if (rescue.won)
        _ShowWolfDeath();
    else
        _ShowWolfJumpTo();
}

// Undoes what _ShowWolfDeath left behind, the flag shown and the wolf hidden, and stops the old
// rocking before the jump begins.
void QXActivitySaveGirl::_ShowWolfJumpTo() {
    m_pDeadFlag->stopActions();
    m_pDeadFlag->setVisible(false);
    m_pWolf->stopActions();
    m_pWolf->setVisible(true);
    m_pWolfTitle->setVisible(true);
    const opponent_brief_info& brief = Logic().saveGirl().lothario.brief;
    m_pWolfName->setString(brief.name.str());
    m_pWolfAttr->setString(Text2(kTextPower) + std::to_string(brief.shown_power));

    // Each fight lost in a row brings him a quarter of the way nearer.
    const float near = std::min(kStepPerLoss * static_cast<float>(Logic().saveGirl().lossStreak), 1.0f);
    // Only x is blended between the two places. After two losses near is 0.5, which puts him 100
    // to the right of home; after four or more it is 1, which gives the full 200.
    const engine::Point target{(1 - near) * m_wolfHome.x + near * m_wolfClosest.x, m_wolfHome.y};
    m_pWolfLayer->stopActions();
    // The rocking starts from the end of the jump, so the two follow one another.
    m_pWolfLayer->run(act::sequence(
        {act::jumpTo(kJumpSeconds, target, kJumpHeight, kJumps), act::call([this] { _ShowWolfIdle(); })}));
    PlaySound(kSoundShake);
}

void QXActivitySaveGirl::_ShowWolfIdle() {
    m_pWolf->stopActions();
    m_pWolf->run(act::repeat(
        act::sequence({act::rotateTo(kRockSeconds, kRockDegrees), act::rotateTo(2 * kRockSeconds, -kRockDegrees)}),
        kRocks));
    PlaySound(kSoundWobble);
}

// Shows the flag in place of the wolf. It starts 160 above its resting place and bounces down in
// two seconds; since the start is taken from m_deadFlagHome, repeated calls don't shift it. The
// dust is restarted while hidden and becomes visible half a second into the fall.
void QXActivitySaveGirl::_ShowWolfDeath() {
    m_pDeadFlag->stopActions();
    m_pDeadFlag->setVisible(true);
    m_pWolf->stopActions();
    m_pWolf->setVisible(false);
    m_pWolfTitle->setVisible(false);
    m_pDeadFlag->setPosition(m_deadFlagHome + engine::Point{0, kFlagDrop});
    m_pDeadFlag->run(act::bounceOut(act::moveTo(kFlagSeconds, m_deadFlagHome)));
    m_pDurtyParticle->stopActions();
    m_pDurtyParticle->restart();
    m_pDurtyParticle->setVisible(false);
    m_pDurtyParticle->run(
        act::sequence({act::delay(kDustDelay), act::call([this] { m_pDurtyParticle->setVisible(true); })}));
}

void QXActivitySaveGirl::onSave() {
    QXGame::QXSaveGirlData& rescue = Logic().saveGirl();
    rescue.UpdateTime();
    // The cooldown is checked again here, after UpdateTime, since the button's state may be up to
    // a tick old.
    if (rescue.GetCDTime() != 0) return QXErrorPopUI::showErrorPop(Text2(kTextCooldownToast));
    // A shown power of 0 gives no opponent to fight, so the tap is dropped without a message.
    if (rescue.lothario.brief.shown_power == 0) return;
    // A prize shown before is not this fight's.
    rescue.rewardKind = 0;
    rescue.rewardCards.clear();
    const bool sent = AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::FightLothario), this, [this](int result) {
        if (result != ResultCode::Success) return;
        // Set before the fight scene opens, because onExit and the next onEnter both read it.
        m_backFromFight = true;
        QXFightScene::ShowFight(true);
    });
    // Only a request that went out prepares the fight; a failed send leaves that state alone.
    if (sent) Logic().fight().PrepareReqFight();
}

void QXActivitySaveGirl::_showFightOver() {
    QXGame::QXSaveGirlData& rescue = Logic().saveGirl();
    // The dialog needs a won fight, a reward kind and at least one card. Kind 10 opens dialog 4,
    // every other kind dialog 5.
    if (!rescue.rewardCards.empty() && rescue.rewardKind != 0 && rescue.won)
        QXGuidTaskRewardDialog::ShowDialog(
            nullptr, rescue.rewardKind == kGrandPrizeKind ? kGrandPrizeDialog : kOtherPrizeDialog, 0);
    // Shown once.
    rescue.rewardKind = 0;
    rescue.rewardCards.clear();
    // From here on a leave is a real one again, and the next entry asks the server.
    m_backFromFight = false;
    _updateInfo();
}

void QXActivitySaveGirl::_onTime() {
    QXGame::QXSaveGirlData& rescue = Logic().saveGirl();
    if (rescue.GetCDTime() == 0) return;
    // Read before UpdateTime, so that it tells how the wolf stood during the cooldown, whatever
    // the update does to the state.
    const bool wasDead = rescue.won;
    rescue.UpdateTime();
    // While the cooldown lasts only the button and the timer's text are touched. A full
    // _updateInfo here would restart the jump and its sound every second.
    if (rescue.GetCDTime() != 0) {
        m_pButton->setEnabled(false);
        m_pCDTimer->setString("CD " + Role::getTimeStr(rescue.GetCDTime(), true));
        return;
    }
    // A beaten wolf comes in from off stage again; one who wasn't beaten jumps from where he
    // stands. After this redraw the cooldown is 0, and the check at the top makes further ticks do
    // nothing.
    if (wasDead) m_pWolfLayer->setPosition({kWolfOffStage, m_wolfHome.y});
    _updateInfo();
}
