/*
 * Drives the account dialog through its fields and buttons and checks the outcome on the account
 * centre, a singleton that holds the name, the login state and the credential. Because it is
 * shared, the fixture calls Init() on it before each test. open() shows the dialog and waits until
 * it takes taps, and fill() writes into a field by its name.
 */
#include "GameLogicInfo.h"
#include "QXLoginAccountDialog.h"
#include "QXTextInputUI.h"
#include "QXUserAccountCenter.h"
#include "SEnterInfo.h"
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

class AccountDialog : public test::ScreenTest {
protected:
    AccountDialog() { account.Init(); }

    static void open(bool autoLogin = false) {
        QXLoginAccountDialog::ShowDialog(autoLogin);
        // Outlasts the slide-in; after 0.4 seconds the dialog still ignores a login.
        wait(0.6);
    }
    static void fill(const char* input, std::string_view text) { find<QXTextInputUI>(input)->setString(text); }

    /// What goes to the login server as the credential.
    std::string password() const {
        uint32_t length = 0;
        const char* bytes = account.GetExtLoginReqData(&length);
        // Two bytes stand before the password in the login data. substr throws if fewer than two
        // come back.
        return std::string(bytes, length).substr(2);
    }

    QXUserAccountCenter& account = QXUserAccountCenter::GetSigleton();
    QXGame::SEnterInfo& stored = QXGame::Logic().enter();
};

TEST_F(AccountDialog, NamesTheFirstFaultAndStays) {
    // Rows with two faults fix the order of the checks. An empty name with the password "a b" is
    // blamed for the password's characters, so characters come before emptiness; within one kind
    // the name comes before the password.
    const struct {
        const char *button, *name, *password, *toast;
    } cases[] = {
        {"onLogin", "阿海", "密码", "帐号名只能为"},
        {"onLogin", "", "a b", "密码只能为字母、数字"},
        {"onLogin", "", "", "帐户名不能为空"},
        {"onLogin", "hai", "", "密码不能为空"},
        {"onGoRegist", "a-b", "", "注册帐号名只能为"},
        {"onGoRegist", "", "a-b", "注册密码只能为"},
        {"onGoRegist", "", "", "注册帐户名不能为空"},
        {"onGoRegist", "abcde", "abc", "注册帐户名不能小于6位"},
        {"onGoRegist", "abcdef", "", "注册密码不能为空"},
        {"onGoRegist", "abcdef", "abcde", "注册密码不能小于6位"},
    };
    open();
    for (const auto& given : cases) {
        fill("m_pLoginName", given.name);
        fill("m_pLoginPWD", given.password);
        tap(given.button);
        wait(1);
        EXPECT_TRUE(shows(given.toast)) << given.toast;
        wait(3);
    }
    EXPECT_FALSE(account.IsAccountLogin());
}

TEST_F(AccountDialog, RegistersOnceConfirmedAndNeverShowsThePassword) {
    open();
    fill("m_pLoginName", "hai@island");
    fill("m_pLoginPWD", "secret7");
    tap("onGoRegist");
    wait(1);
    // The question shows one star for each character, seven for "secret7", and nothing is
    // registered before it is answered.
    EXPECT_TRUE(shows("注册帐号：hai@island\n注册密码：*******\n"));
    EXPECT_FALSE(shows("secret7"));
    EXPECT_FALSE(account.IsAccountLogin());

    tap("onYes");
    EXPECT_EQ(account.GetName(), "hai@island");
    EXPECT_EQ(password(), "secret7");
    EXPECT_FALSE(find<QXLoginAccountDialog>());
}

TEST_F(AccountDialog, LogsInByItselfOnlyWithAStoredAccount) {
    stored.password = "secret7";
    // The first name counts as no account, 32 characters are too many and 31 are still accepted.
    // The good name comes last, because the login it causes would spoil the checks after it.
    for (const std::string& name : {std::string("qqNULLUser"), std::string(32, 'a'), std::string(31, 'a')}) {
        stored.accountName = name;
        open(true);
        EXPECT_EQ(account.IsAccountLogin(), name.size() == 31) << name;
    }
    EXPECT_EQ(password(), "secret7");
}

TEST_F(AccountDialog, TakesNoLoginWhileItSlidesIn) {
    stored.accountName = "hai";
    stored.password = "secret7";
    QXLoginAccountDialog::ShowDialog(false);
    wait(0.4);
    // The button is fired 0.4 seconds in and must do nothing; 0.2 seconds later the same button
    // works.
    find<engine::Button>("onLogin")->activate();
    EXPECT_FALSE(account.IsAccountLogin());

    wait(0.2);
    tap("onLogin");
    EXPECT_EQ(account.GetName(), "hai");
}

TEST_F(AccountDialog, HasARegisterPanelThatChecksThePhoneAndLeadsBack) {
    open();
    EXPECT_TRUE(shows("账号登录"));
    find<QXLoginAccountDialog>()->showRegisterPanel();
    EXPECT_TRUE(shows("注册账号"));
    EXPECT_FALSE(shows("账号登录"));
    fill("m_pRegistName", "hai");
    fill("m_pRegistPWD", "secret7");
    // Name and password are valid here, so only the phone number can be at fault.
    fill("m_pRegistPhone", "12x");
    tap("onRegist");
    wait(1);
    EXPECT_TRUE(shows("电话号码只能为数字"));

    tap("onReturn");
    wait(0.7);
    // This button needs no typed account: it signs in under a fixed name, which also proves that
    // the first panel is back in use.
    tap("onQQLogin");
    EXPECT_EQ(account.GetName(), "goQQ");
}

}  // namespace
