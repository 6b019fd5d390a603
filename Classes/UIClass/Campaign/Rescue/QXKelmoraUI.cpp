/*
 * Shows one chapter of the campaign with its girls and backdrop, slides between chapters, and
 * sends the chosen girl off to her walk. `setSelectedGirl` and then `onButtonClick` lead to the
 * whirl, which asks the server for the task on its way; a good reply starts the walk, and anything
 * else puts the map back. `onMissionReturn` has to come before the map enters again, because
 * `onEnter` reads `m_sceneState` to tell a fresh opening from a return. The steps share
 * `m_chapter`, the chapter on show, and `m_currentTaskId`, the task of the girl last selected.
 */
#include "QXKelmoraUI.h"

#include "FightEventRecords.h"
#include "GameInfoCenter.h"
#include "KXMainGameStage.h"
#include "MissionState.h"
#include "MusicPlayer.h"
#include "NetCampaign.h"
#include "PropelGameStage.h"
#include "QXCheerDialog.h"
#include "QXGameGuider.h"
#include "QXGirlShowRescue.h"
#include "QXTaskGirlUI.h"
#include "QXTaskGroupInfoUI.h"
#include "RoleData.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXKelmoraUI, "QXKelmora.ccbi");

using namespace QXGame;
using KXAppFrameWork::MainGameStage;
using KXAppFrameWork::StageId;

namespace {

constexpr int kTextEarnsStar = 9;
constexpr int kTextGirlsJoinContacts = 10;

constexpr float kLightSecondsPerTurn = 20;
constexpr float kSlideSeconds = 0.5f;
constexpr float kCertificateDelay = 2, kBlinkSeconds = 1;
constexpr int kWhirlBlockerTag = 1000;

// Shared by `ShowScene`, which pushes a map through it, `onExit`, which reports the map gone, and
// `CleanSceneRef`, which resets it from outside.
OpenCounter openMaps;

const QXPropelTaskTable& Tasks() {
    return *QXPropelTaskTable::getInstance();
}

// Derived from the player's progress alone: with task 6 next, task 5 is rescued, 6 is current and
// 7 is locked.
TaskStateEnum StateOf(uint32_t taskId) {
    const uint32_t next = Center().role().propelProgress;
    if (next == taskId) return TaskStateEnum::Current;
    return next < taskId ? TaskStateEnum::Locked : TaskStateEnum::Rescued;
}

void ShowChapterButton(engine::Button* button, engine::Label* label, const TaskGroupSceneData::Group& chapter) {
    // Where there is no such chapter, the button stays in its place, disabled.
    label->setText(chapter.name);
    button->setVisible(true);
    button->setEnabled(chapter.id != 0);
}

}  // namespace

engine::Ref<engine::Scene> QXKelmoraUI::scene() {
    return LoadScene<QXKelmoraUI>();
}

bool QXKelmoraUI::ShowScene() {
    return openMaps.PushOnce(&scene);
}

void QXKelmoraUI::CleanSceneRef() {
    openMaps.Reset();
}

void QXKelmoraUI::bind(engine::Binder& layout) {
    layout.member("m_lastTaskGroup", m_lastTaskGroup);
    layout.member("m_currTaskGroup", m_currTaskGroup);
    layout.member("m_nextTaskGroup", m_nextTaskGroup);
    layout.member("m_menuStage", m_menuStage);
    layout.member("m_lastMenuItem", m_lastMenuItem);
    layout.member("m_currMenuItem", m_currMenuItem);
    layout.member("m_nextMenuItem", m_nextMenuItem);
    layout.member("m_sky", m_sky);
    layout.member("m_background1", m_background1);
    layout.member("m_ground", m_ground);
    layout.member("m_background2", m_background2);
    layout.member("m_girlStage", m_girlStage);
    layout.members("m_girl", m_girls);
    layout.member("m_tipInfo", m_tipInfo);
    layout.member("m_help", m_help);
    layout.handler("onShowCurrTaskGroup", &QXKelmoraUI::onShowCurrTaskGroup);
    layout.handler("onGoLastTaskGroup", &QXKelmoraUI::onGoLastTaskGroup);
    layout.handler("onGoNextTaskGroup", &QXKelmoraUI::onGoNextTaskGroup);
    layout.handler("onQuit", &QXKelmoraUI::onQuit);
}

void QXKelmoraUI::onLoaded() {
    // Homes are taken before a slide or a whirl can move anyone, as `setDefault` later brings the
    // girls back to these places.
    for (QXGirlShowRescue* girl : m_girls) girl->markHome();
    // Starting from the next task makes the map open at the chapter that the player has reached.
    m_currentTaskId = Center().role().propelProgress;

    // The girls wait for their stars from the server; the place need not.
    TaskGroupSceneData chapter;
    if (getTaskSceneDataByGroupId(getGroupIdByTaskId(m_currentTaskId), chapter)) showScenery(chapter);
}

void QXKelmoraUI::onEnter() {
    MusicPlayer::GetSigleton().PlayGroundMusicByType(kMusicCampaign, true);
    kindleLight();
    // The tutorial's hand starts over at each entry, pointing at the girl first.
    m_guideCounter = 0;
    m_guidedOut = false;
    // Back from a walk, the same chapter is built again at once, so the girls have their new
    // states before `checkGuid` animates stars in the next frame.
    if (m_sceneState == SceneState::BackFromMission) initTaskScene(m_chapter.current.id);

    NextFrame(this, [this] {
        if (m_sceneState == SceneState::Opened) {
            const auto showChapter = [this](int) { initTaskScene(getGroupIdByTaskId(m_currentTaskId)); };
            // The reply brings up the chapter with its girls. If the request cannot be sent no
            // reply will come, so the chapter is shown right away. `checkGuid` below does not wait
            // for the reply.
            if (!AwaitReply(NetCampaign::RequestPassStar(kRescueVictory), this, showChapter)) showChapter({});
        }
        checkGuid();
    });
}

void QXKelmoraUI::onExit() {
    MusicPlayer::GetSigleton().ClearGroundMusic();
    openMaps.Leave();
}

void QXKelmoraUI::onQuit() {
    engine::director().popScene();
}

// ---- Chapters ----

uint32_t QXKelmoraUI::getGroupIdByTaskId(uint32_t taskId) {
    return Tasks().getGroupIdByTaskId(taskId);
}

bool QXKelmoraUI::getTaskSceneDataByGroupId(uint32_t chapterId, TaskGroupSceneData& chapter) {
    return Tasks().getGroupInfo(chapterId, chapter) == ResultCode::Success;
}

// An id of 0 or an unknown chapter changes nothing: the data is read into a local first, and
// `m_chapter` is replaced only after that succeeds. The menu has to be shown before the girls,
// since `showGirls` may set the next button blinking and `showChapterMenu` stops its actions.
void QXKelmoraUI::initTaskScene(uint32_t chapterId) {
    TaskGroupSceneData chapter;
    if (chapterId == 0 || !getTaskSceneDataByGroupId(chapterId, chapter)) return;
    m_chapter = std::move(chapter);
    setTipInfo(m_chapter.star);
    showScenery(m_chapter);
    showChapterMenu();
    showGirls();
}

void QXKelmoraUI::setTipInfo(uint8_t star) {
    m_tipInfo->setText(star != 0 ? Text(kTextEarnsStar, star) : Text(kTextGirlsJoinContacts));
}

/// A chapter's picture is the skyline of its walks, so their sky and ground go with it.
void QXKelmoraUI::showScenery(const TaskGroupSceneData& chapter) {
    // The first task's scene stands for the whole chapter. Its rearmost layer gives the sky and
    // its front layer the ground; the skyline keeps its old picture if the chapter's own cannot be
    // found.
    const uint32_t backdropId = Tasks().getData(chapter.taskIds.front())->scene->tileSceneId;
    const TileSceneRecord* backdrop = QXTileSceneTable::getInstance()->getData(backdropId);
    if (!backdrop) return;
    m_sky->setPicture(backdrop->layers.back().pictures.front());
    if (engine::pictures().frame(chapter.background)) m_background1->setPicture(chapter.background);
    m_ground->setPicture(backdrop->layers.front().pictures.front());
}

void QXKelmoraUI::showChapterMenu() {
    ShowChapterButton(m_lastMenuItem, m_lastTaskGroup, m_chapter.previous);
    ShowChapterButton(m_currMenuItem, m_currTaskGroup, m_chapter.current);
    ShowChapterButton(m_nextMenuItem, m_nextTaskGroup, m_chapter.next);
    // The way on opens with the chapter's last rescue. If its tasks are 5 to 8, the button is
    // disabled while task 8 is next and enabled once 9 is.
    m_nextMenuItem->setEnabled(StateOf(m_chapter.taskIds.back()) == TaskStateEnum::Rescued);
    // A blink from `celebrateChapter` may still be running and have left the button tinted, so
    // both the action and the colour are reset.
    m_nextMenuItem->stopActions();
    m_nextMenuItem->setColor(engine::kWhite);
}

void QXKelmoraUI::showGirls() {
    // Read before `setData` overwrites it, as this old state is what tells a chapter just finished
    // from one finished long ago. If the last task is 4, the celebration needs her to have been
    // current and the next task to be 5. On a first opening she is still unset, so nothing is
    // celebrated.
    const bool lastGirlWasNext = m_girls.back()->getState() == TaskStateEnum::Current;
    for (size_t i = 0; i < m_girls.size(); ++i)
        m_girls[i]->setData(m_chapter.taskIds[i], StateOf(m_chapter.taskIds[i]), m_chapter.girlIds[i], this);
    if (lastGirlWasNext && Center().role().propelProgress == m_chapter.taskIds.back() + 1) celebrateChapter();
}

void QXKelmoraUI::celebrateChapter() {
    if (Guider().GetCurrentGuidStep() == kGuidStepNone) NextFrame(this, onShowPassCheer);
    // The star is copied into the callback because the player may have moved to another chapter,
    // and so changed `m_chapter`, before the delay is over. A chapter with star 0 gives no
    // certificate.
    if (const uint8_t star = m_chapter.star) Later(this, kCertificateDelay, [star] { onAfterCheerPass(star); });
    if (!Tasks().isFinalTaskId(m_chapter.taskIds.back())) Utility::blinkRed(m_nextMenuItem, kBlinkSeconds);
}

void QXKelmoraUI::onShowPassCheer() {
    QXCheerDialog::ShowCheer(ECheerDialogType::StageCleared);
}

void QXKelmoraUI::onAfterCheerPass(uint8_t star) {
    QXCheerDialog::ShowCheer(ECheerDialogType::StarCertificate, star);
}

void QXKelmoraUI::onShowCurrTaskGroup() {
    QXTaskGroupInfoUI::popUp(m_chapter.current.name, m_chapter.taskText);
}

void QXKelmoraUI::onGoLastTaskGroup() {
    cutTaskScene(m_chapter.previous.id, Slide::ToTheRight);
}

void QXKelmoraUI::onGoNextTaskGroup() {
    // Nothing lies beyond the chapter that holds the final task, so there the click is ignored.
    if (!Tasks().isFinalTaskId(m_chapter.taskIds.back())) cutTaskScene(m_chapter.next.id, Slide::ToTheLeft);
}

void QXKelmoraUI::cutTaskScene(uint32_t chapterId, Slide slide) {
    // A second slide on top of the first would leave the girls off their places.
    if (chapterId == 0 || m_girlStage->actionCount() > 0) return;
    // Disabled for the slide; `showChapterMenu` sets them again halfway, when the new chapter is
    // loaded.
    for (engine::Button* item : {m_lastMenuItem, m_currMenuItem, m_nextMenuItem}) item->setEnabled(false);

    const engine::Point way{slide == Slide::ToTheRight ? size().width : -size().width, 0};
    // The stage moves two widths one way, with a jump between. On a screen 480 wide, going right,
    // it runs from 0 to 480, is put at -480 while out of sight, and runs back to 0. The jump and
    // the change of chapter share one callback, so the girls change where nobody sees it.
    m_girlStage->run(act::sequence({act::sineIn(act::moveBy(kSlideSeconds, way)),
                                    act::call([this, chapterId] { setGirlAtEadge(chapterId); }),
                                    act::sineIn(act::moveBy(kSlideSeconds, way))}));
}

/// The girls who left by one edge come back, as the new chapter's, by the other.
void QXKelmoraUI::setGirlAtEadge(uint32_t chapterId) {
    m_girlStage->setX(-m_girlStage->position().x);
    initTaskScene(chapterId);
}

// ---- Off to the rescue, and back ----

void QXKelmoraUI::setSelectedGirl(QXGirlShowRescue* girl) {
    if (!girl) return;
    m_selectedGirl = girl;
    m_currentTaskId = girl->getTaskId();
}

// The menu is hidden while the whirl runs, so the check on it keeps a second click from starting
// another walk. The tutorial moves on for any button, before the button's own effect.
void QXKelmoraUI::onButtonClick(QXDialogButtonType button) {
    if (!m_menuStage->isVisible()) return;
    checkGuid();
    if (button == QXTaskGirlUI::kQuit) m_selectedGirl = nullptr;
    if (button == QXTaskGirlUI::kGoToFight && m_selectedGirl) goToRescueEffect();
}

// Can be called again at any time: the old spin is stopped first so that two do not add up, and
// particles still alive are kept. They are made anew once `onRescueEffectEnd` has removed them.
void QXKelmoraUI::kindleLight() {
    m_background2->stopActions();
    Spin(m_background2, kLightSecondsPerTurn);
    if (m_lightParticles) return;
    m_lightParticles = m_background2->add(engine::make<engine::Particles>("Effects/starParticles.plist"));
    m_lightParticles->setBlend(engine::Blend::Add);
    m_lightParticles->setPosition(m_background2->size().centre());
}

/// The light whirls up and carries the girl off.
void QXKelmoraUI::goToRescueEffect() {
    constexpr float kVanishSeconds = 1.5f, kVanishedScale = 0.01f;
    constexpr float kWindUpSeconds = 2, kWindUpTurns = 2, kWhirlTurns = 5;

    for (QXGirlShowRescue* girl : m_girls) girl->setVisible(girl == m_selectedGirl);
    m_menuStage->setVisible(false);
    // A dialog opened now would still be there after the walk, between the tutorial's hand and its target.
    QXNoTouchLayer* blocker = add(engine::make<QXNoTouchLayer>());
    blocker->setVisible(false);
    blocker->setTag(kWhirlBlockerTag);
    // Two sequences run side by side from here. The girl is gone after 1.5 seconds, when the call
    // for help pops up; the light has wound up after 2, when the request goes out.
    m_selectedGirl->run(act::sequence(
        {act::parallel({act::rotateBy(kVanishSeconds, kFullTurn), act::moveTo(kVanishSeconds, size().centre()),
                        act::scaleTo(kVanishSeconds, kVanishedScale)}),
         act::call([this] { popupHelp(); })}));

    m_background2->stopActions();
    // The last part turns once per second for 5 seconds, so the light keeps whirling while the
    // reply is awaited.
    m_background2->run(act::sequence({act::sineIn(act::rotateBy(kWindUpSeconds, kWindUpTurns * kFullTurn)),
                                      act::call([this] { onRescueEffectEnd(); }),
                                      act::rotateBy(kWhirlTurns, kWhirlTurns * kFullTurn)}));
}

void QXKelmoraUI::popupHelp() {
    constexpr float kStartScale = 0.5f, kSeconds = 1, kPeriod = 0.2f;
    m_help->setVisible(true);
    m_help->setScale(kStartScale);
    m_help->run(act::elasticOut(act::scaleTo(kSeconds, 1), kPeriod));
}

void QXKelmoraUI::onRescueEffectEnd() {
    Logic().propel().SetCurrentJob(m_currentTaskId);
    const bool sent = AwaitReply(NetCampaign::RequestPropelTask(m_currentTaskId), this, [this](int) {
        // Swapping in null lets `kindleLight` see that the particles are gone and make new ones.
        std::exchange(m_lightParticles, nullptr)->removeFromParent();
        if (Logic().propel().eventWord == kWordDone)
            startWalk();
        else
            onMissionFailed();
    });
    // Without a request no reply would ever end the whirl, so the map is put back at once.
    if (!ENGINE_CHECK(sent)) onMissionFailed();
}

void QXKelmoraUI::startWalk() {
    MainGameStage& stages = MainGameStage::GetSigleton();
    // The stage is given the map before it becomes the next one, so it has it from its start.
    static_cast<PropelGameStage*>(stages.GetStage(StageId::Propel))->SetMap(this);
    stages.SetNextStage(StageId::Propel);
}

// Sets the state that the coming `onEnter` reads. The light is not rekindled here, since `onEnter`
// does that. Without a selected girl there is no walk to return from.
void QXKelmoraUI::onMissionReturn() {
    if (!m_selectedGirl) return;
    m_sceneState = SceneState::BackFromMission;
    endRescueEffect();
}

// No new entry follows a walk that did not begin, so what `onEnter` would do for the light and the
// tutorial's hand is done here.
void QXKelmoraUI::onMissionFailed() {
    endRescueEffect();
    kindleLight();
    m_guideCounter = 0;
    checkGuid();
}

// Undoes `goToRescueEffect` and `popupHelp` after either outcome. The blocker is found by its tag
// and may be missing.
void QXKelmoraUI::endRescueEffect() {
    for (QXGirlShowRescue* girl : m_girls) girl->setDefault();
    m_menuStage->setVisible(true);
    if (Node* blocker = childByTag(kWhirlBlockerTag)) blocker->removeFromParent();
    m_help->setVisible(false);
}
