/*
 * Opens the bars up to the role's star and stands the star on the highest of them. onLoaded
 * collects the buttons, which InitUIs then sets up on each entry, so it has to run first. A tap
 * notes the bar in the flirt data, tells the server and pushes QXFlirtGirlUI. ShowScene, onExit
 * and CleanSceneRef share openCounter, which keeps a second copy from being pushed.
 */
#include "QXBarScene.h"

#include "FlirtPlayerData.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "NetRivals.h"
#include "OwnRole.h"
#include "QXFlirtGirlUI.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBarScene, "QXBarScene.ccbi");

namespace {

constexpr int kBuildingsMenuTag = 1;
constexpr int kText2Experience = 367;
constexpr float kSecondsPerStarTurn = 1;
/// The star stands on the roof of the highest open bar.
constexpr float kStarAboveDoor = 0.25f;

constexpr uint32_t kFirstFlirtMission = 1;
constexpr uint32_t kLaterFlirtMission = 4;
constexpr uint32_t kBarScript = 43;

OpenCounter openCounter;

}  // namespace

engine::Ref<engine::Scene> QXBarScene::scene() {
    return LoadScene<QXBarScene>();
}

bool QXBarScene::ShowScene() {
    return openCounter.PushOnce(&scene);
}

void QXBarScene::CleanSceneRef() {
    openCounter.Reset();
}

void QXBarScene::bind(engine::Binder& layout) {
    layout.member("m_pStar", m_pStar);
    layout.members("m_labelExpr", m_labelExprs);
    layout.handler("onEnterBuilding", &QXBarScene::onEnterBuilding);
    layout.handler("onClose", &QXBarScene::onClose);
}

void QXBarScene::onLoaded() {
    const auto* menu = childByTag<engine::Node>(kBuildingsMenuTag);
    // Without the menu the buttons stay null, which InitUIs, onEnter and checkGuid allow for.
    if (!ENGINE_CHECK(menu)) return;
    for (int bar = 1; bar <= kBars; ++bar) m_buildings[bar - 1] = menu->childByTag<engine::Button>(bar);
}

void QXBarScene::onEnter() {
    InitUIs();
    if (engine::Button* first = building(1)) {
        first->stopActions();
        // The check hangs on the first building, so it is left out if that button is missing.
        NextFrame(first, [this] { checkGuid(); });
    }
    Spin(m_pStar, kSecondsPerStarTurn);
}

void QXBarScene::onExit() {
    openCounter.Leave();
}

void QXBarScene::InitUIs() {
    const int star = Player().getStar();
    for (int bar = 1; bar <= kBars; ++bar) {
        engine::Button* house = building(bar);
        if (!house) continue;
        house->setEnabled(bar <= star);
        if (bar > star) continue;
        const float roof = house->size().height * house->scaleY() * kStarAboveDoor;
        // Each open bar moves the star, so the last one keeps it: with star 4 it ends on bar 4. A
        // house 200 high at scale 1 puts it 50 above the house's position.
        m_pStar->setPosition(m_pStar->parent()->toLocal(house->positionInWorld()) + engine::Point{0, roof});
    }
    loadBall();
}

void QXBarScene::loadBall() {
    for (int bar = 1; bar <= kBars; ++bar) {
        const MolestRewardRecord* row = QXMolestRewardTable::getInstance()->getData(bar);
        if (row) m_labelExprs[bar - 1]->setText(Text2(kText2Experience, row->experience));
    }
}

void QXBarScene::onEnterBuilding(engine::Button* sender) {
    const int bar = sender->tag();
    if (!QXMolestRewardTable::getInstance()->getData(bar)) return;

    QXGame::FlirtPlayerData& flirt = QXGame::Logic().flirt();
    // The strangers belong to one bar. Another bar's list is released before the next screen
    // opens; coming back to the same bar keeps it.
    if (flirt.strangersBar != static_cast<uint32_t>(bar)) {
        flirt.strangersBar = bar;
        flirt.strangers.Release();
    }
    m_rememberedBar = bar;
    NetRivals::RequestEnterBar(static_cast<uint8_t>(bar));
    PushScene(QXFlirtGirlUI::scene());
}

void QXBarScene::onClose() {
    engine::director().popScene();
}

void QXBarScene::checkGuid() {
    // The range is checked first because building() indexes the array with no check of its own.
    const engine::Button* own =
        Player().getStar() >= 1 && Player().getStar() <= kBars ? building(Player().getStar()) : nullptr;
    const uint32_t mission = Guider().m_iGuidMissionId;
    // Points at the player's highest bar only when no other guide step runs and the mission is one
    // of the two flirting ones. The first of them also gets the spoken script.
    const bool points = Guider().GetCurrentGuidStep() == kGuidStepNone && own &&
                        (mission == kFirstFlirtMission || mission == kLaterFlirtMission);
    if (!points) return QXGuidIndex::ShowGuid(false);
    QXGuidIndex::ShowGuid(true, own, kGuidAuto, nullptr, true);
    if (mission == kFirstFlirtMission) QXGuidDialog::ShowDialog(kBarScript, nullptr, true);
}
