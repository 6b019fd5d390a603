// The roads of the splash and the login screen that the local server does not lead down.

#include "KXMainGameStage.h"
#include "QXErrorDialog.h"
#include "QXGameSplash.h"
#include "QXServerSelectCell.h"
#include "SampleLogin.h"
#include "ScreenTest.h"
#include "Toolkit.h"
#include "WebEnd.h"

namespace {

using namespace QXGame;

class Splash : public test::ScreenTest {};

TEST_F(Splash, HoldsTheStartUpForItsWhiteGroundAndIsKnownOnlyWhileItRuns) {
    PushScene(QXGameSplash::scene());
    // The end is reported somewhere between 3.15 and 3.27 seconds after the start.
    wait(3.15);
    EXPECT_FALSE(QXGame::UI().splash->IsSplashLogoEnd());
    wait(0.12);
    EXPECT_TRUE(QXGame::UI().splash->IsSplashLogoEnd());

    PushScene(engine::make<engine::Scene>());
    frame();
    // The pointer is null once the splash has left, so whoever uses it must check it first.
    EXPECT_EQ(QXGame::UI().splash, nullptr);
}

class Login : public test::ScreenTest {
protected:
    // Account, servers and notice live in singletons. They are emptied before the scene is made,
    // so that it starts from nothing, and the calls made while it opens are dropped at the end.
    Login() {
        QXUserAccountCenter::GetSigleton().Init();
        Center().ClearAllData();
        Center().loginServers.clear();
        Center().noticeText.clear();
        PushScene(QXGameLogin::scene());
        wait(0.1);
        app.take();
    }

    // Reports a successful sign-in straight to the account centre; the frame gives the screen its
    // chance to react.
    void signIn() {
        QXUserAccountCenter::GetSigleton().OnLoginEnd("player", "token", "");
        frame();
    }

    SEnterInfo& enter = Logic().enter();
};

TEST_F(Login, FetchesTheLoginServersWhenItKnowsNone) {
    test::WebEnd web;
    test::ServerEnd loginServer;
    // The web answer names the test's own server, so the screen's next step can be read there as a
    // message.
    web.answerWith(200, "result|0|login_server|" + loginServer.address());
    signIn();
    web.serve();

    const auto requests = loginServer.receive();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, 0x8203);
    // The login server has received the request but not answered, so the wait must go on.
    EXPECT_TRUE(find<QXWaitingDialog>());
}

TEST_F(Login, GivesUpWhenTheAnswerNamesNoLoginServer) {
    test::WebEnd web;
    // Three ways to learn of no server: a failed request, an empty list, and a list with only
    // empty names. After each, no request may remain open and the wait must end.
    for (const auto& [status, body] : {std::pair{500, ""}, {200, "login_server|"}, {200, "login_server|,,"}}) {
        web.answerWith(status, body);
        signIn();
        EXPECT_EQ(web.serve().size(), 1u) << body;
        EXPECT_EQ(engine::http().pending(), 0u) << body;
        EXPECT_FALSE(find<QXWaitingDialog>()) << body;
        ASSERT_TRUE(find<QXErrorDialog>()) << body;
        // Removed by hand, or the next turn would find this dialog and pass without one of its
        // own.
        find<QXErrorDialog>()->removeFromParent();
    }
}

TEST_F(Login, AsksTheKitAgainAfterARefusal) {
    for (const auto& [answer, toast] :
         {std::pair{kLoginNameTaken, "用户名已存在"}, {kLoginRefusedByKit, "登陆或验证失败！"}}) {
        test::LogIn("player", {}, answer);
        wait(0.5);
        EXPECT_TRUE(shows(toast));
        // The whole list of calls is compared, so the kit must be asked exactly once for each
        // refusal.
        EXPECT_EQ(app.take(), test::Calls{"LoginWJ(true)"});
    }
}

TEST_F(Login, DoesNotStartWithoutAnAccount) {
    tap("onSelectServer");
    tap("onLogin");

    // Two taps, but only one call: one of the buttons asks for the sign-in, and neither goes on
    // without it.
    EXPECT_EQ(app.take(), test::Calls{"LoginWJ(true)"});
    EXPECT_EQ(textOf("m_pUserName"), "游客");
}

TEST_F(Login, KeepsTheNoticeBackWhileANewerClientIsOut) {
    Center().noticeText = "今晚维护";
    // One above the client's own version is enough to count as newer.
    enter.announcedCodeVersion = Center().platform.codeVersion + 1;
    test::LogIn("player", {{"暮歌岛", kServerNew}});

    EXPECT_FALSE(find<QXYesNoDialog>());
}

TEST_F(Login, ListsTheNewestServerFirstAndColoursTheStates) {
    test::LogIn("player", {{"暮歌岛", 0}, {"晚风渔港", kServerHot}, {"樱花老街", kServerNew}});
    tap("onSelectServer");
    wait(1);

    std::vector<engine::Label*> rows = findAll<engine::Label>();
    std::erase_if(rows, [](const engine::Label* label) { return label->name() != "m_pServerDesc"; });
    // Labels are found in no promised order, so they are sorted by height. y grows upwards, and
    // the greatest comes first, at the top of the list.
    std::ranges::sort(rows, std::greater(), [](const engine::Label* row) { return row->positionInWorld().y; });
    std::vector<std::pair<std::string, engine::Color>> listed;
    for (const engine::Label* row : rows) listed.emplace_back(row->text(), row->color());
    // The number is the server's place in the delivered list counted from 1, so the last one
    // delivered stands on top. State 0 is shown as busy, in yellow.
    EXPECT_EQ(listed, (decltype(listed){{"3区 樱花老街  新服", {0, 255, 0}},
                                        {"2区 晚风渔港  火爆", {255, 76, 0}},
                                        {"1区 暮歌岛  繁忙", {255, 255, 0}}}));
}

TEST_F(Login, EntersTheServerThatItShowsAmongSeveralNewOnes) {
    // All fifty are equally new. If the choice were made afresh on entering, it would hardly ever
    // match the one on show.
    test::LogIn("player", std::vector<test::SampleServer>(50, {"暮歌岛", kServerNew}));
    // stoi reads the leading digits and stops at the first character after them. The number shown
    // starts at 1 and the index at 0.
    const int shown = std::stoi(textOf("m_pServerDesc"));

    find<engine::Button>("onLogin")->activate();

    EXPECT_EQ(enter.selectedServerIndex, shown - 1);
    EXPECT_EQ(KXAppFrameWork::MainGameStage::GetSigleton().GetNextStage(), KXAppFrameWork::StageId::EnterGame);
}

}  // namespace
