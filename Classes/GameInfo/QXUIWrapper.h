// The one seam through which state and protocol reach the screens and the stage machine above them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "GameStage.h"
#include "OpenScreens.h"
#include "RoleDelegate.h"

enum class EPopMsgType { Error = 0, Success = 1, Hint = 2 };

namespace QXGame {

struct SRewardTemplateData;

inline constexpr float kToastSeconds = 2.0f;

enum class SceneKind { Login, Story, Main };

/// What the lower layers ask of the screens. Until the screens install theirs, nothing is shown.
class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    virtual void setWaitResult(int /*result*/) {}
    /// Ends the wait: the waiting screen is called back.
    virtual void hideWaiting() {}
    /// Takes the waiting dialog away and calls nobody.
    virtual void removeWaiting() {}

    virtual void showToast(const std::string& /*text*/, EPopMsgType, float /*seconds*/) {}
    virtual void showErrorDialog(Utility::ELoginErrorType) {}
    /// A yes/no dialog whose answer nobody hears.
    virtual void showNotice(const std::string& /*text*/, int /*tag*/) {}
    virtual void showChatTicker() {}

    /// A gain rises, a loss sinks, and 0 shows nothing.
    virtual void showValueFly(int /*value*/, const std::string& /*name*/, float /*delay*/) {}
    virtual void showCardRewards(const SRewardTemplateData&) {}
    virtual void showTaskReward(int /*kind*/, uint32_t /*value*/) {}

    virtual void showSplash() {}
    virtual void popToRootScene() {}
    virtual void pushScene(SceneKind) {}
    virtual void replaceScene(SceneKind) {}

    /// The stages that are made of screens: the rescue walk and the gift board.
    virtual std::unique_ptr<KXAppFrameWork::GameStage> createStage(KXAppFrameWork::StageId) { return nullptr; }
};

/// The stage machine, as the layers below it know it.
class StageControl {
public:
    virtual ~StageControl() = default;
    /// Closes the connection, forgets the account and leads back to the login screen.
    virtual void ProcessError(Utility::ELoginErrorType type) = 0;
};

class QXUIWrapper {
public:
    static QXUIWrapper& getSigleton();

    /// A red toast with the dictionary's text for a result code.
    static void ShowError(unsigned code, float seconds = kToastSeconds);

    // Each of these screens fills its slot while it is in the running scene.
    SplashScreen* splash = nullptr;
    ConnectGirlScreen* connectGirl = nullptr;
    ExchangeScreen* exchange = nullptr;
    BirthChildScreen* birthChild = nullptr;
    GiftScreen* gift = nullptr;
    PacifyScreen* pacify = nullptr;
    FeedChildScreen* feedChild = nullptr;
    UplevelCardScreen* uplevelCard = nullptr;

    // Installed by the layers that implement them.
    ScreenServices* screens = nullptr;
    StageControl* stages = nullptr;
};

inline QXUIWrapper& UI() {
    return QXUIWrapper::getSigleton();
}

ScreenServices& Screens();

void ShowToast(const std::string& text, EPopMsgType type);
void ShowValueFly(int value, EFlyTextType type, float delay = 0);
/// Shows by how much a total is about to rise; a fall shows nothing. True if something was shown.
bool ShowGainFly(uint32_t current, uint32_t next, EFlyTextType type, float delay = 0);

void ProcessError(Utility::ELoginErrorType type);

}  // namespace QXGame
