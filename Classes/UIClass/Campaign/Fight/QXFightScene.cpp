/*
 * Plays a recorded fight as a chain of small steps. A timer calls the step held in m_step; the
 * step returns at once while its actors still move, and otherwise starts the next effects and
 * names its successor. The introduction runs the entrance steps for the first striker and then for
 * his opponent, the rounds follow, and the loser's exit leads to the result dialog. Its answer
 * either restarts the chain or pops the scene. Both sides are handled by the same code through
 * Side, with m_actor marking whose turn it is.
 */
#include "QXFightScene.h"

#include <cstdlib>

#include "ActivityData.h"
#include "ChatData.h"
#include "FightHabits.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "QXFightAttackCard.h"
#include "QXFightBomb.h"
#include "QXFightBoy.h"
#include "QXFightFailBoy.h"
#include "QXFightGirl.h"
#include "QXFightReflectSheild.h"
#include "QXFightSkillLine.h"
#include "QXFightSkillName.h"
#include "QXFightSkillShout.h"
#include "QXFightTopPannel.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXTileScene.h"
#include "Role.h"
#include "Toolkit.h"

using fight::Record;

REGISTER_CLASS(QXFightScene, "QXFightScene.ccbi");

namespace {

constexpr int kTextFirstExcuse = 202;
constexpr int kExcuses = 3;
constexpr int kTextFirstTaunt = 207;
constexpr int kTaunts = 2;
constexpr int kTextBuildFailed = 218;
constexpr int kTextOutOfStep = 219;
constexpr int kTextSkipRefused = 300;
constexpr int kTextLookHere = 339;
constexpr int kTextAttackerFirst = 428;
constexpr int kTextWorthierFirst = 429;

constexpr float kTimeScale = 1.5f;
constexpr float kTransitionSeconds = 0.7f;
constexpr float kStartDelay = 1.5f;
constexpr float kStepInterval = 0.05f;
constexpr float kGirlLineSeconds = 1;
constexpr engine::Color kBackdropShade{128, 128, 128};
constexpr uint32_t kSkipLossLevel = 60;
/// A fight of more actions than this was decided on points.
constexpr size_t kLongestKnockout = 19;

constexpr uint32_t kWorthScript = 17;
constexpr uint32_t kAttackScript = 18;
constexpr uint32_t kFirstStrikeScript = 19;

// One reason is enough: a won fight, a VIP player, level 60 or higher, or free VIP time left.
bool maySkip() {
    const Role& role = *Role::getInstance();
    return Record().won || role.isVipUser() || role.getLevel() >= kSkipLossLevel ||
           QXGame::Logic().activity().freeVip.GetFreeVipLeftTime() > 0;
}

// With 20 recorded rounds the fight went to points; with 19 it still counts as a knockout.
bool decidedOnPoints() {
    return Record().rounds.size() > kLongestKnockout;
}

// The texts must have consecutive numbers and count must be above zero: 202 and 3 pick one of 202,
// 203 and 204.
const std::string& anyText(int first, int count) {
    return Text2(first + lrand48() % count);
}

void pointAtPanel(uint32_t script) {
    constexpr engine::Point kAtWorth{92, 294}, kAtAttack{78, 276}, kAtFirstStrike{20, 305};
    // A script other than the first two points at the first-strike mark, so a new script needs its
    // own spot here.
    const engine::Point spot = script == kWorthScript ? kAtWorth : script == kAttackScript ? kAtAttack : kAtFirstStrike;
    QXGuidIndex::HideGuid(false);
    QXGuidIndex::ShowGuid(true, spot, script == kFirstStrikeScript ? kGuidLeft : kGuidTop, Text2(kTextLookHere).c_str(),
                          true);
}

}  // namespace

void QXFightScene::ShowFight(bool skipAllowed) {
    const auto fight = scene();
    if (!fight) return;
    // The permission is kept in the Guider, where countWorths reads it each time the playback
    // starts, replays included.
    Guider().m_bFightSkipAllowed = skipAllowed;
    const bool slowDevice = Guider().m_iQualityLevel != 0;
    PushScene(fight, slowDevice ? engine::Transition{} : engine::Transition::wipeToTopRight(kTransitionSeconds));
}

engine::Ref<engine::Scene> QXFightScene::scene() {
    return LoadScene<QXFightScene>();
}

void QXFightScene::bind(engine::Binder& layout) {
    layout.member("m_pSceneLayer", m_pSceneLayer);
    layout.member("m_pEndButton", m_pEndButton);
    layout.member("m_pSkipButton", m_pSkipButton);
    layout.member("m_pVS", m_pVS);
    layout.member("m_pFightMode", m_pFightMode);
    layout.member("m_pFightBomb", m_pFightBomb);
    layout.handler("onEnd", &QXFightScene::onEnd);

    // Member names are the side's prefix plus the part, such as m_pLeftGirl, so the layout must
    // name both sides alike.
    for (Side* side : {&m_left, &m_right}) {
        const std::string prefix = side == &m_left ? "m_pLeft" : "m_pRight";
        layout.member(prefix + "Girl", side->girl);
        layout.member(prefix + "Boy", side->boy);
        layout.member(prefix + "FailBoy", side->failBoy);
        layout.member(prefix + "Pannel", side->panel);
        layout.member(prefix + "AttackCard", side->cards);
        layout.member(prefix + "SkillName", side->skillName);
        layout.member(prefix + "SkillShout", side->skillShout);
        layout.member(prefix + "SkillLine", side->skillLine);
        layout.member(prefix + "ReflectSheild", side->shield);
    }
}

void QXFightScene::onLoaded() {
    // These point into the fight record instead of copying it, so the record must stay in place
    // while the scene lives. They are set here because _ResetState and _SetDatas, called on
    // entering, already read through them.
    m_left.info = &Record().own;
    m_right.info = &Record().other;
    for (Side* side : {&m_left, &m_right}) {
        const std::initializer_list<FightSideLayer*> parts{side->girl, side->boy, side->skillName, side->skillShout};
        for (FightSideLayer* part : parts) part->SetLeft(side == &m_left);
        side->boy->SetGirl(side->girl);
        // The cards get their own side's panel first and the opponent's second.
        side->cards->SetPannels(side->panel, opposite(*side).panel);
    }
    _CreateResource();
}

void QXFightScene::_CreateResource() {
    m_curse = fight::AddParticles(this, "Effects/FightAttackDown2.plist");

    constexpr float kTrailScale = 0.5f;
    m_shoeLayer = add(engine::make<engine::Node>());
    m_shoeTrail = fight::AddParticles(m_shoeLayer, "Effects/FightAttackFaint.plist");
    m_shoeTrail->setScale(kTrailScale);
    m_shoe = m_shoeLayer->add(engine::make<engine::Sprite>("Fight.plist:ftGaoGenXie.png"));
}

void QXFightScene::onEnter() {
    m_pSkipButton->setVisible(false);
    // The time scale belongs to the director and would carry over to other scenes, so onExit sets
    // it back to 1. The chat ticker is switched off and on again in the same way.
    engine::director().setTimeScale(kTimeScale);
    QXGame::MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicFight, true);
    QXGame::Center().chat().tickerOn = false;

    // Clearing the step first keeps the timer idle until the delayed _StartShow sets one.
    _ResetState();
    _SetDatas();
    // Drops a start still pending from an earlier entry, so that the fight is not begun twice.
    m_pSceneLayer->stopActions();
    Later(m_pSceneLayer, kStartDelay, [this] { _StartShow(); });
    every("step", kStepInterval, [this](float) { _OnTime(); });
}

void QXFightScene::onExit() {
    QXGame::Center().chat().tickerOn = true;
    engine::director().setTimeScale(1);
    QXGame::MusicPlayer::GetSigleton().ClearGroundMusic();
}

void QXFightScene::_SetDatas() {
    // The scene can be entered more than once, and without this each entry would stack another
    // backdrop.
    m_pSceneLayer->removeChildren();
    QXTileScene* backdrop = m_pSceneLayer->add(QXTileScene::create());
    backdrop->LoadSceneByID(Record().background);
    backdrop->SetColor(kBackdropShade);

    for (Side* side : {&m_left, &m_right}) {
        side->panel->SetData(*side->info);
        side->boy->SetData(*side->info);
        side->failBoy->SetData(*side->info);
        side->cards->SetData(*side->info);
        side->skillLine->SetData(*side->info, side == &m_left);
    }
    m_pFightMode->setText(Text2(Record().attackerAlwaysFirst ? kTextAttackerFirst : kTextWorthierFirst));
}

// Serves both entering and replaying. It needs the info pointers from onLoaded, and it leaves
// m_step null, so a caller that wants playback must start it afterwards.
void QXFightScene::_ResetState() {
    m_step = nullptr;
    m_pEndButton->setVisible(false);
    m_pVS->setVisible(true);
    m_pFightBomb->Reset();
    // A skipped round may have left something in the air.
    fight::StopAndHide({m_curse, m_shoeLayer});
    for (Side* side : {&m_left, &m_right}) {
        side->girl->Reset();
        side->girl->setVisible(false);
        side->girl->SetData(*side->info);
        // Zero means that no girl stands there yet; bringGirlIn fills it in when she arrives.
        side->girlModelId = 0;
        side->boy->Reset();
        side->failBoy->Reset();
        side->panel->Reset();
        side->cards->Reset();
        side->skillName->Reset();
        side->skillShout->Reset();
        side->skillLine->Reset();
        side->shield->Reset();
    }
}

void QXFightScene::_StartShow() {
    // A scene that was pushed over the result makes this one enter again.
    if (!m_resultOpen) m_step = &QXFightScene::countWorths;
}

void QXFightScene::_OnTime() {
    // An open guide dialog freezes the playback: the step is kept and taken again once
    // onGuidDialogFinished clears the flag.
    if (m_step && !m_guideOpen) (this->*m_step)();
}

// Skipping jumps over the remaining steps directly to the result. If it is refused, the button
// stays and the playback goes on.
void QXFightScene::onEnd() {
    if (!maySkip()) return QXErrorPopUI::showErrorPop(Text2(kTextSkipRefused));
    m_pEndButton->setVisible(false);
    m_step = &QXFightScene::showResult;
}

void QXFightScene::onFightOverChoose(bool quit) {
    m_resultOpen = false;
    // A start still waiting from onEnter would otherwise fire into the replay and send it back to
    // the beginning.
    m_pSceneLayer->stopActions();
    if (quit) {
        Record().sceneShown = false;
        return engine::director().popScene();
    }
    // A replay starts without the opening delay and keeps the backdrop and the data loaded on
    // entering.
    _ResetState();
    _StartShow();
}

void QXFightScene::_showGuid(uint32_t script) {
    if (!Guider().m_bFightGuidPending) return;
    // The three scripts share one pending flag. Only the last of them clears it, so that the
    // earlier two do not cancel those that follow.
    if (script == kFirstStrikeScript) Guider().m_bFightGuidPending = false;
    // If no dialog opens, the flag stays false and the fight goes on unguided.
    m_guideOpen = QXGuidDialog::ShowDialog(script, this, false) != nullptr;
    if (m_guideOpen) pointAtPanel(script);
}

void QXFightScene::onGuidDialogFinished() {
    m_guideOpen = false;
    QXGuidIndex::ShowGuid(false);
}

QXFightScene::Side& QXFightScene::firstStriker() {
    return Record().ownStruckFirst ? m_left : m_right;
}

QXFightScene::Side& QXFightScene::loser() {
    return Record().won ? m_right : m_left;
}

// The introduction.

void QXFightScene::countWorths() {
    m_actor = &firstStriker();
    m_step = &QXFightScene::showFirstStriker;
    if (Record().buildFailed || Record().outcomeMismatch) {
        QXErrorPopUI::showErrorPop(Text2(Record().buildFailed ? kTextBuildFailed : kTextOutOfStep));
        // Overrides the step chosen above, so a fight that cannot be played goes from the error
        // message to the result.
        m_step = &QXFightScene::showResult;
    }
    m_pEndButton->setVisible(Guider().m_bFightSkipAllowed);
    m_left.panel->ShowEffect(EFightTopPannelEffect::CountWorth);
    m_right.panel->ShowEffect(EFightTopPannelEffect::CountWorth);
    _showGuid(kWorthScript);
}

void QXFightScene::showFirstStriker() {
    // Both worths must have finished counting before the first striker is marked.
    if (!m_left.panel->IsStopAction() || !m_right.panel->IsStopAction()) return;
    m_actor->panel->ShowEffect(EFightTopPannelEffect::FirstFlag);
    m_step = &QXFightScene::taunt;
}

void QXFightScene::taunt() {
    if (!m_actor->panel->IsStopAction()) return;
    m_actor->boy->SayWord(anyText(kTextFirstTaunt, kTaunts));
    m_step = &QXFightScene::callGirl;
}

void QXFightScene::callGirl() {
    if (!m_actor->boy->IsStopAction()) return;
    m_actor->boy->ShowEffect(EFightBoyEffect::Shout);
    m_step = &QXFightScene::bringGirlIn;
}

void QXFightScene::bringGirlIn() {
    Side& side = *m_actor;
    if (!side.boy->IsStopAction()) return;
    // A side without a girl skips the greeting, the skill line and the attack count; the boy makes
    // an excuse instead.
    if (!side.hasGirl()) {
        side.boy->SayWord(anyText(kTextFirstExcuse, kExcuses));
        side.boy->ShowEffect(EFightBoyEffect::Sweat);
        m_step = &QXFightScene::endEntrance;
        return;
    }
    side.skillLine->ShowEffect(EFightSkillLineEffect::Show);
    side.girl->setVisible(true);
    side.girl->ShowEffect(EFightGirlEffect::ComeIn);
    side.panel->ShowEffect(EFightTopPannelEffect::CountAttack);
    side.girlModelId = side.info->girlModelId;
    // The entrance runs once per side, so this check keeps the script from being shown a second
    // time.
    if (&side == &firstStriker()) _showGuid(kAttackScript);
    m_step = &QXFightScene::greet;
}

void QXFightScene::greet() {
    if (!m_actor->girl->IsStopAction()) return;
    m_actor->girl->SayWord(m_actor->info->girlEntryLine, kGirlLineSeconds);
    m_step = &QXFightScene::endEntrance;
}

void QXFightScene::endEntrance() {
    if (!m_actor->boy->IsStopAction() || !m_actor->girl->IsStopAction()) return;
    // Sends the other side through the entrance as well. If the left side struck first, it passes
    // here first and hands over to the right; on the second pass the rounds begin at index 0.
    if (m_actor == &firstStriker()) {
        m_actor = &target();
        m_step = &QXFightScene::callGirl;
        return;
    }
    _showGuid(kFirstStrikeScript);
    m_roundIndex = 0;
    m_step = &QXFightScene::beginRound;
}

// The end. The loser has his say before he gives up if he lost on points, and afterwards if he was knocked out.

void QXFightScene::concedeOnTime() {
    // After 20 rounds the line is spoken here, and giveUp waits for the boy to finish. After 19 it
    // is left to concede, once he has fallen.
    if (decidedOnPoints()) loser().boy->SayWord(loser().info->closingLine);
    m_step = &QXFightScene::giveUp;
}

void QXFightScene::giveUp() {
    if (!loser().boy->IsStopAction()) return;
    loser().boy->ShowEffect(EFightBoyEffect::Vanish);
    loser().failBoy->ShowEffect(true);
    m_step = &QXFightScene::concede;
}

void QXFightScene::concede() {
    if (!decidedOnPoints()) loser().boy->SayWord(loser().info->closingLine);
    m_step = &QXFightScene::sayFarewell;
}

void QXFightScene::sayFarewell() {
    if (!loser().boy->IsStopAction()) return;
    if (loser().hasGirl()) loser().girl->SayWord(loser().info->girlFarewellLine, kGirlLineSeconds);
    // Without a girl there is nobody to see off, so the result comes next.
    m_step = loser().hasGirl() ? &QXFightScene::sendGirlOut : &QXFightScene::showResult;
}

void QXFightScene::sendGirlOut() {
    if (!loser().girl->IsStopAction()) return;
    loser().girl->ShowEffect(EFightGirlEffect::GoOut);
    m_step = &QXFightScene::showResult;
}

void QXFightScene::showResult() {
    // Also holds after a skip: if the loser's girl is still moving, the result waits for her.
    if (!loser().girl->IsStopAction()) return;
    m_step = nullptr;
    // Set before the dialog opens, so that _StartShow does not restart the fight if the scene is
    // entered again meanwhile. If the dialog cannot be shown, the fight is left as though the
    // player had quit, which clears the flag again.
    m_resultOpen = true;
    if (!QXFightOverDialog::ShowDialog(this)) onFightOverChoose(true);
}
