/*
 * Checks how the account center handles login results, reply blocks and payment requests, and when
 * the share helper asks for the network type. The fixture acts as host and delegate: it supplies
 * the pending order, counts closed waiting dialogs and logs login results in heard. Calls to the
 * platform side end up in a recording app, whose take method hands over what was gathered so far.
 * Payment needs a login first, so those tests start with OnLoginEnd.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "QXUserAccountCenter.h"
#include "QXUserShare.h"
#include "RecordingApp.h"
#include "engine/Clock.h"

namespace {

using namespace std::literals;
using test::Calls;

class AccountCenter : public testing::Test, protected AccountCenterHost, UserAccountCenterDelegate {
protected:
    static constexpr uint32_t kRechargeId = 9001;

    AccountCenter() {
        account.SetHost(this);
        account.SetDelegate(this);
    }

    // Copies by length and not up to a zero byte, because the block starts with a length whose
    // first byte can be zero.
    std::string extraLoginBytes() const {
        uint32_t length = 0;
        const char* bytes = account.GetExtLoginReqData(&length);
        return {bytes, length};
    }

    Order order{kRechargeId, 99, 30, 7, 1234, "阿暮"};
    int waitsEnded = 0;
    Calls heard;
    QXUserAccountCenter account;
    test::RecordingApp app;
    test::LogCapture log;

private:
    Order PendingOrder() override { return order; }
    bool IsCardTemplate(uint32_t id) override { return id == kRechargeId; }
    std::string UpdateAddress() override { return {}; }
    void HideWaitingDialog() override { ++waitsEnded; }
    void OnLoginEnd(const std::string& id, const std::string& token) override { heard.push_back(id + "/" + token); }
};

TEST_F(AccountCenter, TheCredentialTravelsOnlyInTheExtraLoginBytes) {
    EXPECT_EQ(account.GetName(), "游客");
    account.OnLoginEnd("ann", "0123secret", "");
    EXPECT_EQ(account.GetName(), "ann");
    // The prefix is a two-byte length, high byte first: ten bytes of token give 00 0a. The literal
    // is split because the digits of the token would otherwise be read as part of the hex escape.
    EXPECT_EQ(extraLoginBytes(), "\x00\x0a"s + "0123secret");
    EXPECT_EQ(heard, Calls{"FSSS/CQRbjbm"});
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(AccountCenter, NoNameOrAnOverlongTokenEndsTheLogin) {
    // Each round logs in with 255 characters, the longest token accepted, so that the failure
    // after it has something to clear. The delegate then hears an empty name and an empty token.
    for (const auto& [name, token] : {std::pair(""s, "t"s), std::pair("ann"s, std::string(256, 't'))}) {
        account.OnLoginEnd("ann", std::string(255, 't'), "");
        EXPECT_EQ(extraLoginBytes().substr(0, 2), "\x00\xff"s);
        account.OnLoginEnd(name, token, "");
        EXPECT_FALSE(account.IsAccountLogin());
        EXPECT_FALSE(account.ShowAccountCenter());
        EXPECT_EQ(extraLoginBytes(), "");
        EXPECT_EQ(heard.back(), "/");
    }
}

TEST_F(AccountCenter, AFailedSilentLoginOpensTheInteractiveOne) {
    account.TryAutoLogin();
    account.OnAutoLoginEnd("", "", "");
    EXPECT_EQ(app.take(), (Calls{"LoginWJ(false)", "LoginWJ(true)"}));
    EXPECT_EQ(waitsEnded, 1);
    // The delegate hears nothing yet, because the interactive login is still to give the result.
    EXPECT_TRUE(heard.empty());
}

TEST_F(AccountCenter, TheLoginReplyRenamesTheAccountWithinItsBlock) {
    // The block starts with a length, low byte first, that counts its own two bytes: 5 leaves
    // three characters, "sto". The name also ends at a zero byte or at the end of the block, and a
    // length of 0 takes the rest. An empty block keeps the name, while a single byte brings back
    // the guest name.
    const std::pair<std::string, const char*> cases[] = {{"", "ann"},
                                                         {"\x05\0stop here"s, "sto"},
                                                         {"\x09\0no\0more"s, "no"},
                                                         {"\xff\xffshort"s, "short"},
                                                         {"\0\0whole"s, "whole"},
                                                         {"\x01", "游客"}};
    for (const auto& [block, name] : cases) {
        account.OnLoginEnd("ann", "t", "");
        EXPECT_TRUE(account.SetExtData(block.data(), block.size()));
        EXPECT_EQ(account.GetName(), name);
    }
    EXPECT_FALSE(account.SetExtData(nullptr, 0));
    EXPECT_EQ(account.GetExtData(), nullptr);
}

TEST_F(AccountCenter, OnlyAnAnsweredBillOfALoggedInAccountIsPaid) {
    EXPECT_EQ(account.RequestBuyProp(), 0);
    account.OnLoginEnd("ann", "t", "");
    const Order good = order;
    // The first three orders have a zero in one of the leading fields; the last has an id that
    // IsCardTemplate turns down.
    for (const Order& bad : {Order{0, 99, 30, 7, 1, ""}, Order{kRechargeId, 0, 30, 7, 1, ""},
                             Order{kRechargeId, 99, 0, 7, 1, ""}, Order{kRechargeId + 1, 99, 30, 7, 1, ""}}) {
        order = bad;
        EXPECT_EQ(account.RequestBuyProp(), 0);
    }
    order = good;
    app.lacking = "PayWJ";
    EXPECT_EQ(account.RequestBuyProp(), 0);
    EXPECT_TRUE(log.contains("the PayRZ method is not exits"));

    app.lacking = "";
    EXPECT_EQ(account.RequestBuyProp(), 1);
    // The record holds this one call, so none of the refused requests reached the app.
    EXPECT_EQ(app.take(), Calls{"PayWJ(30, 99, eyJwIjo1LCAiYSI6NywgInIiOjEyMzQsICJiIjo5OSwgInMiOjN9, 1234, 阿暮)"});
}

TEST(UserShare, AsksForTheNetworkTypeWhileItIsUnknownOrOld) {
    test::RecordingApp app;
    QXUserShare share;
    engine::Clock::drive(1'000'000);
    // Emptying the record after each query makes the answer cover that query alone.
    const auto asksAfter = [&](double seconds) {
        engine::Clock::advance(seconds);
        share.GetCurrentNetState();
        return !app.take().empty();
    };
    EXPECT_TRUE(asksAfter(0));
    EXPECT_TRUE(asksAfter(10));
    share.SetNetType(QXUserShare::kNetUnmetered);
    // A known type is good for 300 seconds. One second later it is asked for again, but the old
    // value is still returned until a new one is set.
    EXPECT_FALSE(asksAfter(300));
    EXPECT_TRUE(asksAfter(1));
    EXPECT_EQ(share.GetCurrentNetState(), QXUserShare::kNetUnmetered);
}

}  // namespace
