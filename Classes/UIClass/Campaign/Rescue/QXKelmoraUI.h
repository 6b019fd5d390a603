// The map of the rescue campaign: one chapter at a time, with its four girls. It starts their walks, and shows what
// came of them.
#pragma once

#include <array>

#include "CampaignTables.h"
#include "QXDialog.h"
#include "QXEquipDialogDelegate.h"
#include "QXGuidDialog.h"
#include "QXGuidTaskRewardDialog.h"
#include "engine/Particles.h"

class QXGirlShowRescue;

class QXKelmoraUI : public engine::Layer,
                    public QXDialogDelegate,
                    public QXGuidDialogDelegate,
                    public QXEquipDialogDelegate,
                    public QXRewardOverDialogDelegate {
public:
    static engine::Ref<engine::Scene> scene();
    /// False if a map is open already.
    static bool ShowScene();
    static void CleanSceneRef();

    void setSelectedGirl(QXGirlShowRescue* girl);
    /// The walk is over, and the map is about to enter again.
    void onMissionReturn();
    /// The walk never began.
    void onMissionFailed();

    /// Hands over the rewards that are due, and leads the tutorial on.
    void checkGuid();
    /// A reward's dialog is open over the map; the player closes it before anything else.
    bool showsReward() const;

    void onButtonClick(QXDialogButtonType button) override;
    void onGuidDialogFinished() override { checkGuid(); }
    void onRewardOver(int) override { checkGuid(); }
    void onEquipEnd() override { checkGuid(); }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    enum class SceneState { Opened, BackFromMission };
    enum class Slide { ToTheRight, ToTheLeft };

    void onEnter() override;
    void onExit() override;
    void onShowCurrTaskGroup();
    void onGoLastTaskGroup();
    void onGoNextTaskGroup();
    void onQuit();

    static uint32_t getGroupIdByTaskId(uint32_t taskId);
    static bool getTaskSceneDataByGroupId(uint32_t chapterId, TaskGroupSceneData& chapter);
    void initTaskScene(uint32_t chapterId);
    void showScenery(const TaskGroupSceneData& chapter);
    void showChapterMenu();
    void showGirls();
    void celebrateChapter();
    static void onShowPassCheer();
    static void onAfterCheerPass(uint8_t star);
    void setTipInfo(uint8_t star);
    void cutTaskScene(uint32_t chapterId, Slide slide);
    void setGirlAtEadge(uint32_t chapterId);

    void kindleLight();
    void goToRescueEffect();
    void popupHelp();
    void onRescueEffectEnd();
    void startWalk();
    void endRescueEffect();

    // In QXKelmoraGuide.cpp.
    void creditNewStars();
    void guideAfterMission();
    void guideRescue(uint32_t script);
    void _guidGoPropel();
    void _guidPropel1();
    void _guidPropel2();
    void _guidPropel3();
    void _guidPropel4();

    engine::Label* m_lastTaskGroup = nullptr;
    engine::Label* m_currTaskGroup = nullptr;
    engine::Label* m_nextTaskGroup = nullptr;
    engine::Node* m_menuStage = nullptr;
    engine::Button* m_lastMenuItem = nullptr;
    engine::Button* m_currMenuItem = nullptr;
    engine::Button* m_nextMenuItem = nullptr;
    engine::Sprite* m_sky = nullptr;
    engine::Sprite* m_background1 = nullptr;
    engine::Sprite* m_ground = nullptr;
    engine::Sprite* m_background2 = nullptr;
    engine::Node* m_girlStage = nullptr;
    std::array<QXGirlShowRescue*, TaskGroupSceneData::kTasks> m_girls{};
    engine::Label* m_tipInfo = nullptr;
    engine::Sprite* m_help = nullptr;
    engine::Particles* m_lightParticles = nullptr;

    SceneState m_sceneState = SceneState::Opened;
    TaskGroupSceneData m_chapter;
    uint32_t m_currentTaskId = 0;
    QXGirlShowRescue* m_selectedGirl = nullptr;
    int m_guideCounter = 0;
    bool m_guidedOut = false;
};
