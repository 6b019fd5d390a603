#include <cstddef>

#include "ActivityData.h"
#include "Bytes.h"
#include "ChatData.h"
#include "Countdown.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "OurRandom.h"
#include "QXChatUI.h"
#include "QXTextInputUI.h"
#include "QXYesNoDialog.h"
#include "ScreenTest.h"
#include "SociatyData.h"
#include "engine/TextField.h"

namespace {

using QXGame::EMsgType;
constexpr uint16_t kChat = 0x2645;

class ChatWindow : public test::ScreenTest {
protected:
    ChatWindow() {
        QXGame::Center().chat().ResetData();
        role.SetFreeNum(FreeNumTypeEnum::WorldChat, 1);
        role.setDiamond(1);
    }
    void type(const std::string& text) {
        tap("m_pTextInput");
        find<QXTextInputUI>("m_pTextInput")->setString(text);
    }
    size_t linesSent() {
        size_t count = 0;
        for (const auto& message : sent()) count += message.command == kChat;
        return count;
    }
    uint8_t free() const { return role.getFreeNum(FreeNumTypeEnum::WorldChat); }
    size_t shown() { return QXGame::Center().chat().lines(EMsgType::World).size(); }
};

TEST_F(ChatWindow, ALineIsCheckedBeforeItIsPaidForAndPaidOnlyOnceSent) {
    QXChatUI::showDialog(EMsgType::World);
    wait(0.1);
    tap("onSend");
    EXPECT_TRUE(shows("消息不能为空!"));
    EXPECT_EQ(free(), 1);

    type(std::string(151, 'x'));
    tap("onSend");
    EXPECT_EQ(free(), 1);

    // Not connected: nothing goes out, so nothing is taken, echoed or emptied.
    type("hi");
    tap("onSend");
    EXPECT_EQ(free(), 1);
    EXPECT_EQ(shown(), 0u);
    EXPECT_EQ(find<QXTextInputUI>("m_pTextInput")->getString(), "hi");

    connect();
    tap("onSend");
    EXPECT_EQ(linesSent(), 1u);
    EXPECT_EQ(free(), 0);
    EXPECT_EQ(shown(), 2u);  // the line and its empty follower
    EXPECT_EQ(find<QXTextInputUI>("m_pTextInput")->getString(), "");

    type("<b>#");
    tap("onSend");
    EXPECT_EQ(linesSent(), 1u);
    EXPECT_EQ(role.getDiamond(), 0u);
    EXPECT_NE(QXGame::Center().chat().lines(EMsgType::World).at(2).text.find("[b]@"), std::string::npos);

    type("再来一句");
    tap("onSend");
    EXPECT_EQ(linesSent(), 0u);
    EXPECT_TRUE(find<QXYesNoDialog>());
    takeErrors();
}

/// The server gives the day's free world lines back at midnight. A line sent before they have come waits for them, and
/// is then paid as the server pays it: with a line of the new day, not with diamonds on yesterday's count.
TEST_F(ChatWindow, ALineSentAsTheDayTurnsIsPaidOnTheNewDaysFreeLines) {
    role.SetFreeNum(FreeNumTypeEnum::WorldChat, 0);
    role.setDiamond(5);
    connect();
    QXChatUI::showDialog(EMsgType::World);
    wait(0.1);
    QXGame::ActivityData& activity = QXGame::Logic().activity();
    activity.SetServerTime(QXGame::LocalMidnight(activity.GetServerTime() + 36 * 3600) - 1);
    wait(1.5);
    sent();  // the new day's counters are asked for

    type("新的一天");
    tap("onSend");
    wait(0.1);
    EXPECT_EQ(linesSent(), 0u);
    EXPECT_EQ(role.getDiamond(), 5u);

    constexpr uint8_t kFreeLinesOfADay = 10;
    const std::string renewed = test::record(
        sizeof(role_base_info), {{offsetof(role_base_info, role_id), test::u32(role.GetRoleID())},
                                 {offsetof(role_base_info, level), test::u32(1)},
                                 {offsetof(role_base_info, diamonds), test::u32(5)},
                                 {offsetof(role_base_info, free_uses) + static_cast<size_t>(FreeNumTypeEnum::WorldChat),
                                  test::u8(kFreeLinesOfADay)}});
    deliver(Cmd::UseRole, 0, renewed + test::u32(0) + test::zeros(2) + test::u16(0));
    wait(0.2);
    EXPECT_EQ(linesSent(), 1u);
    EXPECT_EQ(free(), kFreeLinesOfADay - 1);
    EXPECT_EQ(role.getDiamond(), 5u);
    EXPECT_EQ(find<QXTextInputUI>("m_pTextInput")->getString(), "");
    takeErrors();
}

TEST_F(ChatWindow, APrivateLineNeedsAPartnerAndTheTabsSaySo) {
    QXChatUI::showDialog(EMsgType::World);
    wait(0.1);
    tap("m_pTypeButton4");
    EXPECT_TRUE(shows("你当前没有任何私聊对象!"));
    tap("m_pTypeButton3");
    EXPECT_TRUE(shows("你还没有加入任何集团!"));
    tap("m_pTypeButton2");
    EXPECT_FALSE(find("onSend"));
}

/// Which notice line a member of a guild sees is flavour: the fights' stream is left alone.
TEST_F(ChatWindow, TheNoticeLineDrawsNothingFromTheFights) {
    role.record().guild_leader_id = 4242;
    bloc_info own{.guild_id = 4242, .level = 1, .member_count = 1};
    own.name.assign("海风集团");
    QXGame::Logic().sociaty().UpdateSociaty({&own, 1});
    const uint32_t draws = OurRandom::count;
    for (int opening = 0; opening < 4; ++opening) {
        QXChatUI::showDialog(EMsgType::World);
        wait(0.1);
        tap("onClose");
        wait(0.5);
    }
    EXPECT_EQ(OurRandom::count, draws);
}

}  // namespace
