/*
 * Checks the bridge between the app's Java side and the game in both directions, on a real VM.
 * Some tests call the app's native methods and look at the state of the game; others call the game
 * and compare the list of calls that arrived in Java. The fixture starts the game as the app does,
 * with paths, renderer and then the steps of initialization, and shuts it down at the end, where
 * any complaint of the VM fails the test.
 */
#include "ActivityData.h"
#include "CardTables.h"
#include "JavaApp.h"
#include "JavaVm.h"
#include "QXShopData.h"
#include "QXUserAccountCenter.h"
#include "QXUserAnalytics.h"
#include "QXUserShare.h"
#include "StateTest.h"
#include "TestPaths.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/TextField.h"

namespace {

using namespace test;

class Java : public StateTest {
protected:
    Java() {
        // Both are references to singletons that outlive a test, so fresh values are assigned to
        // the objects themselves. Otherwise a login or a finished picture would carry over into
        // the next test.
        account = {};
        share = {};
        java.call("Kelmora", "SetPause", "(Z)V", true);  // these two come too early, and are ignored
        java.call("QXApplication", "purgeCachedData", "()V");
        java.call("GameRenderer", "setPaths", "(Ljava/lang/String;Ljava/lang/String;)V", assetsDir(), scratchDir());
        java.call("GameRenderer", "nativeInit", "(II)V", 960, 640);
        engine::director().setDrawsFrames(false);
        for (int step = 0; step < center.kInitializeSteps; ++step) center.Initialize(step);
        // Starting up makes this one call. Taking it here leaves each test with a list of only its
        // own calls.
        EXPECT_EQ(upCalls(), "UMOnEvent(0, lunchStep, 1)");
    }
    ~Java() override {
        java.call("GameRenderer", "shutDown", "()V");
        // Asked after the shutdown, so that complaints about that call count too.
        EXPECT_EQ(JavaVm::takeComplaints(), "");
    }

    std::string upCalls() { return java.call<std::string>("Kelmora", "takeCalls", "()Ljava/lang/String;"); }

    // The types are left open so that nullptr can be passed: toJava hands a scalar on as it is,
    // and Java gets null, while anything else is made into a Java string.
    template <class Name, class Token>
    void endLogin(const Name& name, const Token& token, bool automatic) {
        java.call("Kelmora", "OnLoginEnd", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", name, token,
                  nullptr, automatic);
    }

    // Fills in what a purchase needs: a login, an order, a server and a role. The 30, 99, 1234 and
    // the name come back in the PayWJ line that ReceivesEveryUpCall expects.
    void prepareBill() {
        endLogin("ann", "token", false);
        logic.shop().pendingBill = {QXCardTable::getInstance()->first()->id, 99, 30};
        logic.enter().lastServerId = 7;
        role.record().role_id = 1234;
        // The emoji takes four bytes in UTF-8 but two units in Java, so it shows whether names are
        // converted properly and not just copied.
        role.record().name.assign("阿暮😀");
    }

    JavaVm& java = JavaVm::instance();
    QXUserAccountCenter& account = QXUserAccountCenter::GetSigleton();
    QXUserShare& share = QXUserShare::GetSigleton();
};

TEST_F(Java, TheAppsNativesReachTheGame) {
    // The double passes through Java unchanged, so an exact comparison holds.
    EXPECT_EQ(java.call<double>("GameRenderer", "runFrame", "()D"), 1.0 / 30);
    java.call("Kelmora", "SetPause", "(Z)V", true);
    EXPECT_EQ(java.call<double>("GameRenderer", "runFrame", "()D"), 50.0);
    java.call("QXApplication", "purgeCachedData", "()V");

    // An automatic login that ends without a name makes the game ask the app to log in; one that
    // brings a name is stored in the account.
    endLogin(nullptr, nullptr, true);
    EXPECT_EQ(upCalls(), "LoginWJ(true)");
    endLogin("阿暮", "token", false);
    EXPECT_EQ(account.GetName(), "阿暮");

    EXPECT_FALSE(java.call<bool>("Kelmora", "IsGameLoginOK", "()Z"));
    enterAs(kRoleId);
    role.record().level = 42;
    EXPECT_TRUE(java.call<bool>("Kelmora", "IsGameLoginOK", "()Z"));
    EXPECT_EQ(java.call<int>("Kelmora", "getRoleLevel", "()I"), 42);
    const int opensIn = java.call<int>("Kelmora", "GetActivityOpenTime", "(I)I", 0);
    // Java has only signed integers. Once the number is known to be positive, the cast in the next
    // check cannot change it.
    EXPECT_GT(opensIn, 0);
    EXPECT_EQ(static_cast<uint32_t>(opensIn), QXGame::ActivityData::GetActivityOpenTime(0));

    java.call("Kelmora", "SetUserAcountInitOK", "()V");
    java.call("Kelmora", "SetGameReLogin", "()V");
    java.call("Kelmora", "SetPerformanceLevel", "(I)V", 2);
    java.call("PicCut", "CreatPicCutPath", "()V");
    java.call("PicCut", "SetPicCutOK", "(Z)V", true);
    EXPECT_TRUE(account.IsUserAcountInitOK());
    EXPECT_TRUE(account.IsReloginRequested());
    EXPECT_EQ(QXGame::Hints().qualityLevel, 2);
    EXPECT_TRUE(std::filesystem::is_directory(Role::GetCutPicPath()));
    EXPECT_TRUE(share.IsPicCutOK());
}

TEST_F(Java, TheRenderersNativesTouchTypeAndPause) {
    const auto field = engine::make<engine::TextField>();
    // Pressing the button gives the field the keyboard, so the typed text arrives only if the
    // touch did as well.
    const auto button =
        engine::make<engine::Button>(engine::Frame(), [&](engine::Button*) { field->attachKeyboard(); });
    // The button has an empty frame, so its area for touches has to be set by hand.
    button->setSize({20, 20});
    button->setPosition({400, 300});
    button->add(field);
    engine::director().pushScene(engine::Scene::with(button));
    java.call<double>("GameRenderer", "runFrame", "()D");

    // Touches come in pixels of the 960 by 640 surface, counted from the top, while the scene is
    // half that size and counts from the bottom. So 802, 38 becomes 401, 301, inside the button
    // around 400, 300. The two phases together make one press.
    for (const int phase : {0, 2}) java.call("GameRenderer", "touch", "(IFF)V", phase, 802.0, 38.0);
    java.call("GameRenderer", "typeText", "(Ljava/lang/String;)V", "暮😀歌");
    // Takes away one whole character, the last, and must leave the emoji before it unbroken.
    java.call("GameRenderer", "eraseCharacter", "()V");
    EXPECT_EQ(field->text(), "暮😀");

    java.call("GameRenderer", "enterBackground", "()V");
    EXPECT_TRUE(engine::director().isPaused());
    java.call("GameRenderer", "enterForeground", "()V");
    EXPECT_FALSE(engine::director().isPaused());
}

TEST_F(Java, ReceivesEveryUpCall) {
    prepareBill();
    logic.enter().updateAddress = "http://new";
    account.TryAutoLogin();
    account.ShowAccountCenter();
    account.CheckSoftUpdate();
    EXPECT_EQ(account.RequestBuyProp(), 1);
    QXUserAnalytics::GetSigleton().EndPage("shop");
    EXPECT_EQ(share.GetCurrentNetState(), 1) << "answered during the call";
    share.CopyStringToPasteBoard("邀请码");
    share.StartPicCut("head.png");
    share.OpenWebURL("http://forum");
    // One line for each call, in the order made above, with its arguments as Java received them.
    EXPECT_EQ(upCalls(),
              "LoginWJ(false)\n"
              "UserCenterWJ()\n"
              "CheckUpdate(http://new)\n"
              "PayWJ(30, 99, eyJwIjo1LCAiYSI6NywgInIiOjEyMzQsICJiIjo5OSwgInMiOjN9, 1234, 阿暮😀)\n"
              "UMOnEvent(2, shop, 1)\n"
              "CheckNetwork()\n"
              "CopyStringToPasteBoard(邀请码)\n"
              "PicCut(head.png)\n"
              "openWebURL(http://forum)");

    // The VM would complain of references that pile up, and of bytes that are no text.
    for (int i = 0; i < 200; ++i) share.CopyStringToPasteBoard("cut \xe9\x82 \xff");
    // Empties the list, which lives in the VM that all tests share. The destructor then looks for
    // complaints about the 200 calls.
    upCalls();
}

TEST_F(Java, AMissingOrThrowingMethodLeavesNoException) {
    prepareBill();
    // With either class as the app, a purchase must return 0 instead of the 1 that the whole app
    // gives, and the game must carry on.
    for (const char* className : {"com/kelmora/wj/PoorApp", "com/kelmora/wj/NoSuchApp"}) {
        java::JavaApp poorApp(java.vm(), className);
        AppBridge* wholeApp = SetAppBridge(&poorApp);
        EXPECT_EQ(account.RequestBuyProp(), 0);
        account.ShowAccountCenter();
        // The whole app must be back before poorApp goes out of scope, or the game would keep a
        // pointer to a destroyed bridge.
        SetAppBridge(wholeApp);
        // Besides showing that no call got through, this is itself a call into Java, and its Frame
        // fails the test if an exception was left pending.
        EXPECT_EQ(upCalls(), "");
    }
    EXPECT_TRUE(log.contains("the PayRZ method is not exits"));
    EXPECT_TRUE(log.contains("UserCenterWJ threw"));
}

}  // namespace
