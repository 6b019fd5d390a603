// The screens' side of the seam: what state and protocol ask for, done with real screens.

#include "GiftGameStage.h"
#include "PropelGameStage.h"
#include "QXChatScroller.h"
#include "QXErrorDialog.h"
#include "QXFlyIconUI.h"
#include "QXFlyTextUI.h"
#include "QXGameLogin.h"
#include "QXGameSplash.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXMainUILayer.h"
#include "QXStoryScene.h"
#include "QXUIWrapper.h"
#include "Toolkit.h"

namespace {

using KXAppFrameWork::StageId;
using QXGame::SceneKind;

// Gives null for a kind outside the switch, so a caller has to allow for that: pushScene leaves
// the test to PushScene, and replaceScene makes its own.
engine::Ref<engine::Scene> SceneOf(SceneKind kind) {
    switch (kind) {
        case SceneKind::Login: return QXGameLogin::scene();
        case SceneKind::Story: return QXStoryScene::scene();
        case SceneKind::Main: return QXMainUILayer::scene();
    }
    // Reached only by a value that is none of the three kinds, since each case returns.
    return nullptr;
}

// Answers each request with a static call or the director and keeps no state of its own, so one
// instance is enough.
class GameScreens : public QXGame::ScreenServices {
public:
    // The object enters itself here; until this has run, a call through that pointer does not
    // reach these screens.
    GameScreens() { QXGame::UI().screens = this; }

    void setWaitResult(int result) override { QXWaitingDialog::SetResult(result); }
    void hideWaiting() override { QXWaitingDialog::ShowDialog(false); }
    void removeWaiting() override { QXWaitingDialog::Remove(); }

    void showToast(const std::string& text, EPopMsgType type, float seconds) override {
        // The null parent sends the toast to the running scene, at the toast's own z order.
        QXErrorPopUI::showPop(text, type, nullptr, seconds);
    }
    void showErrorDialog(Utility::ELoginErrorType type) override { QXErrorDialog::ShowDialog(type); }
    void showNotice(const std::string& text, int tag) override { QXYesNoDialog::ShowDialog(nullptr, tag, text); }

    void showChatTicker() override { QXChatScroller::ShowChatScroller(QXGame::EMsgType::World); }

    void showValueFly(int value, const std::string& name, float delay) override {
        QXFlyTextUI::ShowValueFly(value, name, 0, delay);
    }

    void showCardRewards(const QXGame::SRewardTemplateData& rewards) override { QXFlyIconUI::ShowCardRewards(rewards); }

    void showTaskReward(int kind, uint32_t value) override { QXGuidTaskRewardDialog::ShowDialog(nullptr, kind, value); }

    void showSplash() override { PushScene(QXGameSplash::scene()); }

    void popToRootScene() override { engine::director().popToRootScene(); }
    void pushScene(SceneKind kind) override { PushScene(SceneOf(kind)); }
    void replaceScene(SceneKind kind) override {
        // If there is no scene to put in its place, the current one stays on stage.
        if (const auto scene = SceneOf(kind)) engine::director().replaceScene(scene);
    }

    // The caller owns the stage. Ids other than Propel and Gift give null, which the caller must
    // test for.
    std::unique_ptr<KXAppFrameWork::GameStage> createStage(StageId id) override {
        if (id == StageId::Propel) return std::make_unique<QXGame::PropelGameStage>();
        if (id == StageId::Gift) return std::make_unique<QXGame::GiftGameStage>();
        return nullptr;
    }
};

// Nothing refers to this object by name: its constructor does the work during static
// initialisation. The order of that between source files is not fixed, so other static objects
// must not count on the screens while they are being built.
GameScreens installedWhenTheLibraryLoads;

}  // namespace
