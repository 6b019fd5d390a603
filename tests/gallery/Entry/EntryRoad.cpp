/*
 * Draws the way into the game: splash, login, accounts, story, role creation and settings. Most
 * entries push a scene, wait until its animation reaches the wanted moment, and shoot, so the
 * waits add up. In the splash entry the pictures fall at 1, 2.8 and 3.8 seconds.
 */
#include "Gallery.h"
#include "GameInfoCenter.h"
#include "QXGameCreateRole.h"
#include "QXGameLogin.h"
#include "QXGameSplash.h"
#include "QXLoginAccountDialog.h"
#include "QXSelectRoleCell.h"
#include "QXStoryScene.h"
#include "QXSystemSettingDialog.h"
#include "SampleLogin.h"

GALLERY(Entry, Splash) {
    PushScene(QXGameSplash::scene());
    wait(1);
    shoot("channel");
    wait(1.8);
    shoot("makers");
    wait(1);
    // The progress is set by hand right before the picture, so the bar stands at 60.
    QXGame::UI().splash->setProgress(60);
    shoot("loading");
}

GALLERY(Entry, Login) {
    PushScene(QXGameLogin::scene());
    wait(6);
    test::LogIn("海风少年", {{"暮歌岛", QXGame::kServerBusy},
                             {"晚风渔港", QXGame::kServerBusy},
                             {"樱花老街", QXGame::kServerHot},
                             {"银杏学府", QXGame::kServerHot},
                             {"霓虹都会", QXGame::kServerNew}});
    shoot("start");
    tap("onSelectServer");
    wait(1);
    shoot("servers");
}

GALLERY(Entry, AccountDialog) {
    setBackdrop("bg_splash.png");
    QXLoginAccountDialog::ShowDialog(false);
    wait(1);
    shoot("login");
    find<QXLoginAccountDialog>()->showRegisterPanel();
    shoot("register");
}

GALLERY(Entry, Story) {
    constexpr double kLongestLineSeconds = 2.4;
    // Shows one half of the story in a fresh scene. The first line needs no tap and each later one
    // is reached by a tap, so four lines take three taps. The wait covers the longest line, and
    // the pictures are named island1 to island4.
    const auto showHalf = [this](const std::string& half, int lines) {
        engine::director().replaceScene(QXStoryScene::scene());
        for (int line = 1; line <= lines; ++line) {
            if (line > 1) tap({240, 160});
            wait(kLongestLineSeconds);
            shoot(half + std::to_string(line));
        }
    };
    showHalf("island", 4);
    // The role id is cleared before the second scene is built, and that half then has six lines.
    QXGame::Logic().enter().activeRoleId = 0;
    showHalf("city", 6);
}

GALLERY(Entry, CreateRole) {
    PushScene(QXGameCreateRole::scene());
    wait(1.2);
    shoot("type");
    tap("type2");
    tap("onSkipGuid");
    wait(1);
    shoot("name");
}

GALLERY(Entry, SelectRoleCells) {
    float x = 100;
    for (const uint32_t avatar : {13, 32, 14, 2, 3}) {
        // The cells stand 70 apart, at 100, 170, 240, 310 and 380. Only a cell whose avatar equals
        // the role's own type is selected.
        place(QXSelectRoleCell::CreateCell(avatar), {x, 160})->SetSelected(avatar == role.getUserType());
        x += 70;
    }
}

GALLERY(Entry, Settings) {
    setBackdrop("bg_home.png");
    QXSystemSettingDialog::ShowDialog(false);
}
