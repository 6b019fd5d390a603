// How the walk builds its scene, a part in each of five frames.

#include "CampaignTables.h"
#include "FightTables.h"
#include "GameLogicInfo.h"
#include "MissionState.h"
#include "PropelGameStage.h"
#include "QXDropBoxUI.h"
#include "QXMainModelUI.h"
#include "QXOneValuePannel.h"
#include "QXSayDialog.h"
#include "QXTileScene.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Role.h"
#include "Toolkit.h"

namespace QXGame {

using engine::Point;

namespace {

constexpr float kPointsPerQuarter = 0.25f;
/// The figure stands this many steps from the left edge, and the world moves past it.
constexpr float kStepsBehindFigure = 2.5f;
constexpr Point kFeet{0.5f, 0}, kTopRight{1, 1}, kBottomRight{1, 0};

constexpr uint32_t kFallbackModel = 1;
constexpr float kOpponentScale = 0.8f;

constexpr int kBackdropZ = -1;
constexpr float kPanelGap = 2;

constexpr float kOpeningPauseSeconds = 1.5f, kOpeningLineSeconds = 0.5f, kCrossFadeSeconds = 1;

// The same corner serves as anchor and as screen position, so the node lies flush inside that
// corner; the offset then shifts it from there.
void PinToScreen(engine::Node& node, Point corner, Point offset = {}) {
    node.setAnchor(corner);
    node.setPosition(engine::director().designSize().at(corner) + offset);
}

engine::Ref<engine::Button> CornerButton(const char* name, const char* picture, Point corner,
                                         engine::Button::Handler handler) {
    auto button = engine::make<engine::Button>(engine::pictures().frame(picture), std::move(handler));
    button->setName(name);
    button->setShade(engine::Button::State::Pressed, kPressedTint);
    PinToScreen(*button, corner);
    return button;
}

}  // namespace

bool PropelGameStage::OnLoadRes() {
    static constexpr std::array<bool (PropelGameStage::*)(), kLoadSteps> kSteps{
        &PropelGameStage::loadTask, &PropelGameStage::loadBackdrop, &PropelGameStage::loadStepObjects,
        &PropelGameStage::loadFigure, &PropelGameStage::loadControlsAndStart};

    // m_loadStep counts from 1, hence the minus one. After the fifth part it is 6, which makes
    // IsLoading false.
    if ((this->*kSteps[m_loadStep - 1])()) {
        ++m_loadStep;
        return true;
    }
    // A failed part ends the loading as well: the counter jumps past the last step, and Done makes
    // GetSwitchState ask to leave the stage.
    m_loadStep = kLoadSteps + 1;
    m_state = EPropelWalkState::Done;
    return false;
}

bool PropelGameStage::loadTask() {
    const SPropelMissionRTState* job = Logic().propel().GetCurrentJobState();
    m_task = job ? QXPropelTaskTable::getInstance()->getData(job->jobId) : nullptr;
    // The other parts and _CheckEvent index the step lists from this position, so a stored step
    // beyond the route stops the load here.
    if (!ENGINE_CHECK(m_task && job->step < m_task->scene->stepKinds.size())) return false;
    m_currentStep = job->step;
    QXUserAnalytics::GetSigleton().StartLevel(std::to_string(m_task->id));
    return true;
}

bool PropelGameStage::loadBackdrop() {
    m_scene = engine::make<engine::Scene>();
    m_tileScene = m_scene->add(QXTileScene::create(), kBackdropZ);
    m_tileScene->LoadSceneByID(m_task->scene->tileSceneId);
    return true;
}

bool PropelGameStage::loadStepObjects() {
    const PropelSceneRecord& route = *m_task->scene;
    const TileSceneRecord* backdrop = QXTileSceneTable::getInstance()->getData(route.tileSceneId);
    // The width must be above zero because _CheckEvent divides by it.
    if (!ENGINE_CHECK(backdrop && route.stepWidth > 0)) return false;
    // The table counts in quarter points: a width of 400 gives steps of 100 points.
    m_stepWidth = route.stepWidth * kPointsPerQuarter;
    m_groundHeight = backdrop->ground * kPointsPerQuarter;
    Logic().propel().fightType = route.fightType;
    // Needs the step width from above and the tile scene from loadBackdrop, since it turns the
    // step into a camera position.
    SetPlayerToPos(m_currentStep);

    m_stepObjects.resize(route.stepKinds.size());
    // Only steps still ahead get an object. A walk resumed on step 4 of 10 fills 5 to 9, and
    // currentObject gives null for the steps up to 4.
    for (int step = m_currentStep + 1; step < stepCount(); ++step) {
        const uint16_t kind = route.stepKinds[step];
        if (kind == 0) continue;
        engine::Ref<engine::Node> object;
        if (kind == PropelSceneRecord::kFightStep) object = makeOpponent(step);
        if (kind == PropelSceneRecord::kEventStep) object = QXDropBoxUI::CreateDropBox();
        // A kind that is neither a fight nor a box leaves the object null, as does a model that
        // can't be made, and either one fails the whole load.
        if (!ENGINE_CHECK(object)) return false;
        stand(object, step);
        m_tileScene->AddObjectToLayer(object, ESceneLayerType::Near);
        // The list holds the node weakly and the local reference ends with this pass, so the layer
        // has to keep it alive.
        m_stepObjects[step] = object.get();
    }
    return true;
}

/// The girl herself waits on the last step.
engine::Ref<engine::Node> PropelGameStage::makeOpponent(int step) const {
    engine::Ref<QXMainModelUI> model;
    // A girl without a model of her own gets the fallback model, while a monster missing from the
    // table gives null and so fails the load.
    if (step == stepCount() - 1) {
        const uint32_t girl = Role::getCardModel(m_task->girlId);
        model = QXMainModelUI::CreateModel(girl != 0 ? girl : kFallbackModel);
    } else if (const auto* monster = QXMonsterShowTable::getInstance()->getData(m_task->scene->stepValues[step])) {
        model = QXMainModelUI::CreateModel(monster->modelId);
        if (model) model->ShowMonstorName(monster->name.c_str(), false);
    }
    if (!model) return nullptr;
    model->setScale(kOpponentScale);
    model->setRotationY(kMirrored);
    return model;
}

void PropelGameStage::stand(const engine::Ref<engine::Node>& node, int step) const {
    node->setAnchor(kFeet);
    node->setPlacedByCorner(false);
    // With steps 100 points wide, the figure stands at 250 and the object of step 4 at 650. Once
    // the camera has moved 400 for step 4, the two meet on the screen.
    node->setPosition({(kStepsBehindFigure + step) * m_stepWidth, m_groundHeight});
}

bool PropelGameStage::loadFigure() {
    m_figure = std::make_unique<Utility::QXActor>();
    if (!ENGINE_CHECK(m_figure->InitWith(m_figureDesc))) return false;
    pose(Pose::Idle);
    const auto figure = engine::share(m_figure->sprite());
    stand(figure, 0);

    const auto shadow = engine::make<engine::Sprite>("Common.plist:cmYingZi.png");
    // Copies the place that stand() has just given the figure, so it must come after it.
    shadow->setPosition(figure->position());
    m_tileScene->AddObjectToLayer(shadow, ESceneLayerType::Front);
    m_tileScene->AddObjectToLayer(figure, ESceneLayerType::Front);
    return true;
}

bool PropelGameStage::loadControlsAndStart() {
    addControls();
    Logic().propel().stepsSinceEvent = 0;
    for (const auto& event : m_events) event->Init(this);

    // Has to be taken before replaceScene, or it would be the walk's own scene and OnLeave would
    // have no other scene to go back to.
    m_returnScene = engine::share(engine::director().runningScene());
    // At 1.5 seconds the pause outlasts the one-second cross-fade, so the walk can't be started
    // while the scenes are still blending.
    pauseIn(EPropelWalkState::OpeningPause, kOpeningPauseSeconds);
    sayOpeningLine();
    engine::director().replaceScene(m_scene, engine::Transition::crossFade(kCrossFadeSeconds));
    return true;
}

void PropelGameStage::addControls() {
    engine::Menu* menu = m_scene->add(engine::make<engine::Menu>());
    m_goButton = menu->add(CornerButton("onGoClick", "Kelmora.plist:qxQianJin.png", kBottomRight,
                                        engine::whileAlive(this, [this](engine::Button*) { onGoClick(); })));
    const engine::Node* close = menu->add(CornerButton("onClose", "Common.plist:cmHongCha.png", kTopRight,
                                                       engine::whileAlive(this, [this](auto*) { onClose(); })));

    const Role& role = *Role::getInstance();
    m_moneyPanel = m_scene->add(QXTowValuePannel::CreatePannel(role.getDiamond(), role.getCoin()));
    m_moneyPanel->FollowRoleDiamonds();
    m_strengthPanel =
        m_scene->add(QXOneValuePannel::CreatePannel(EOneValuePannelType::Strength, role.getStrength()), kBackdropZ);
    m_strengthPanel->FollowRole();
    // The panels line up leftwards from the close button. With a button 60 wide, the money panel
    // ends 62 points from the right edge; if that panel is 100 wide, the strength panel ends at
    // 164.
    float taken = close->size().width + kPanelGap;
    for (engine::Node* panel : std::initializer_list<engine::Node*>{m_moneyPanel, m_strengthPanel}) {
        PinToScreen(*panel, kTopRight, {-taken, -kPanelGap});
        taken += panel->size().width + kPanelGap;
    }
}

void PropelGameStage::sayOpeningLine() const {
    const auto lines = QXPropelScriptTable::getInstance()->getLines(m_task->sceneId, QXPropelWordRecord::kStartSlot);
    if (lines.empty() || lines.front().empty()) return;
    SShowSayDialogData word = ShowWord(0, lines);
    word.time = kOpeningLineSeconds;
    word.direction = ESayDialogDirectionType::LeftBottom;
    QXSayDialog::SayWord(word);
}

}  // namespace QXGame
