/*
 * Feeds encoded notices, events and mails to the chat and mail state and checks where they end up.
 * The chat fixture enters as a known role, so an event can come from the player or from someone
 * else, which decides the channels it reaches. Notices carry a text to show, while events build
 * theirs from table rows and can also change cards, glamour, points and news. The mail test works
 * on one box and follows its counters through adding, opening, taking and deleting.
 */
#include "ActivityData.h"
#include "ChatData.h"
#include "ContestData.h"
#include "EmailData.h"
#include "FlirtPlayerData.h"
#include "QXHydrangeaData.h"
#include "QXTextData.h"
#include "SampleMessages.h"
#include "ScriptTables.h"
#include "StateTest.h"

using namespace test;
using namespace QXGame;

namespace {

constexpr uint32_t kOther = 900;

// Notices and events are decoded from this same layout of 68 bytes. The name has the 50 bytes from
// 13 to 62, and the value fills the last four.
std::string head(uint8_t kind, uint32_t sender, uint32_t value, const std::string& name = "老王") {
    return record(68, {{4, u8(kind)}, {5, u32(1001)}, {9, u32(sender)}, {13, name}, {63, u8(1)}, {64, u32(value)}});
}

class Chat : public StateTest {
protected:
    Chat() {
        enterAs(kRoleId);
        fillSampleCards();
        // The rows are the templates for events 128 and 144 below. Their placeholders have to
        // match the arguments in number and type.
        fill<QXNoticeTable>({"1001\t%d %s %d %s %d %s", "1010\t%d %s %d %d"});
    }

    void event(uint8_t kind, uint32_t actor, uint32_t value) {
        chat.ProcessEvent(decoded<event_info>(head(kind, actor, value)), true);
    }

    /// The channels that hold anything, as digits. Empties them.
    std::string takeChannels() {
        std::string digits;
        for (int channel = 0; channel < 8; ++channel)
            if (!chat.lines(static_cast<EMsgType>(channel)).empty()) digits += std::to_string(channel);
        // Emptying the channels here keeps one message kind from showing up in the result of the
        // next.
        chat.ResetData();
        return digits;
    }

    ChatData& chat = center.chat();
};

TEST_F(Chat, EachKindGoesToItsChannels) {
    const std::pair<uint8_t, const char*> messages[] = {
        {3, "0"},  {13, "0"},  {21, "0"}, {22, "1"}, {24, "03"}, {25, "0"}, {26, "02"}, {27, "027"},
        {28, "0"}, {29, "06"}, {12, ""},  {30, ""},  {35, "1"},  {65, "0"}, {66, "1"},  {149, "0"}};
    for (const auto& [kind, channels] : messages) {
        const auto notice = decoded<notice_info>(head(kind, kOther, 0));
        // A notice without text must reach no channel, whatever its kind.
        chat.ProcessMsg(notice, "");
        EXPECT_EQ(takeChannels(), "");
        chat.ProcessMsg(notice, "text");
        // The plus prints the kind as a number, since a uint8_t would be streamed as a character.
        EXPECT_EQ(takeChannels(), channels) << +kind;
    }
    // Every kind went through twice, yet one broadcast was added: the empty text does not count.
    EXPECT_EQ(logic.activity().childLuck.broadcasts.size(), 1u);

    // The second column is for another player's event, the third for the player's own. Event 129,
    // for example, reaches channels 1 and 4 when another player causes it and none when the player
    // does.
    const std::tuple<uint8_t, const char*, const char*> events[] = {
        {129, "14", ""},   {130, "04", "04"}, {141, "04", ""}, {144, "045", ""}, {146, "", ""},
        {149, "01", "01"}, {153, "01", "01"}, {154, "", ""},   {128, "", ""}};
    for (const auto& [kind, byOther, byMe] : events) {
        event(kind, kOther, 0);
        EXPECT_EQ(takeChannels(), byOther) << +kind;
        event(kind, kRoleId, 0);
        EXPECT_EQ(takeChannels(), byMe) << +kind;
    }
}

TEST_F(Chat, ASendersNameIsBoundedAndCannotOpenMarkup) {
    // The name has 46 bytes and fits its field, but escaping makes it 52 characters. It must still
    // arrive uncut.
    const std::string name = "<b>" + std::string(43, 'n');
    chat.ProcessMsg(decoded<notice_info>(head(24, kOther, 0, name)), "<label>hi</label>");
    const auto& lines = chat.lines(EMsgType::Private);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text,
              "<label color='#FFFF5511' link='user:900'>&lt;b&gt;" + name.substr(3) + ":</label><label>hi</label>");
    EXPECT_EQ(lines[0].value, kOther);
    EXPECT_EQ(chat.privatePartnerId, kOther);
}

TEST_F(Chat, APlayersLineCannotBringMarkupOrPictures) {
    chat.ProcessMsg(decoded<notice_info>(head(25, kOther, 0, "")),
                    "<label>a</label><label link='card:1'>#x.png#</label>");
    // The outer label survives, while between its tags angle brackets become square ones and #
    // becomes @, so neither the link nor the picture takes effect.
    const std::string& line = chat.lines(EMsgType::World).at(0).text;
    EXPECT_TRUE(line.ends_with(":</label><label>a[/label][label link='card:1']@x.png@</label>"));
}

TEST_F(Chat, ChannelsStayWithinTheirLimits) {
    chat.tickerOn = true;
    for (int line = 0; line < 200; ++line) {
        chat.PushMsg(EMsgType::World, "said", kOther);
        chat.PushMsg(EMsgType::Events, std::to_string(line));
        chat.PushMsg(EMsgType::ArenaRecords, "won");
    }
    // A line from a player is stored with a separator, and both are dropped together, so the 52
    // entries are 26 pairs. The events keep the last 51 lines, 149 to 199.
    EXPECT_EQ(chat.lines(EMsgType::World).size(), 52u);
    EXPECT_EQ(chat.lines(EMsgType::World).front().text, "said") << "a separator goes with its line";
    EXPECT_EQ(chat.lines(EMsgType::Events).front().text, "149");
    EXPECT_EQ(chat.lines(EMsgType::ArenaRecords).size(), 6u);
    // Of 600 lines pushed, 200 reached the ticker, so one of the three channels feeds it.
    EXPECT_EQ(seen.tickers, 200);

    // With the clock an hour back the lines lie in the future. An unsigned age would wrap and
    // clear them all.
    engine::Clock::shift(-3600);
    chat.CleanMsg(EMsgType::All, 60);
    EXPECT_EQ(chat.lines(EMsgType::World).size(), 52u) << "a clock set back ages nothing";
}

TEST_F(Chat, EventsChangeTheStateAndTellOfIt) {
    const SAwayNews& news = logic.activity().news;
    // Two gifts, of which event 128 takes one.
    role.addCard(kGift, 2, 0u);
    event(128, kOther, kGift);
    EXPECT_EQ(chat.lines(EMsgType::System).back().text,
              "900 老王 1001 " + Utility::QXTextData::GetString2(271) + " 20001 玫瑰");
    EXPECT_EQ(std::pair(role.getLeftSCardNum(kGift), news.robbed), std::pair(1u, 1u));

    event(144, kOther, 12);
    EXPECT_EQ(chat.lines(EMsgType::ArenaRecords).back().text, "900 老王 12 12");

    // The value travels as unsigned, so -20 is sent as 4294967276 and has to be read back as
    // signed.
    event(147, kOther, -20);
    EXPECT_EQ(std::pair(role.GetGlam(), news.flirted), std::pair(-20, 1u));
    event(154, kRoleId, 5);
    event(154, kRoleId, 1);
    // The two events together lift glamour from -20 to 5, which is the gain of 25.
    EXPECT_EQ(std::pair(role.GetGlam(), logic.flirt().glamourGain), std::pair(5, 25u));

    logic.contest().points = 10;
    event(155, kOther, 30);
    // Losing 30 of 10 points stops at 0 instead of wrapping, while the news reports the full 30.
    EXPECT_EQ(std::pair(logic.contest().points, news.pointsLost), std::pair(0u, 30u));

    event(150, kOther, 6);
    EXPECT_EQ(logic.hydrangea().grabNotice.grabber, "老王");

    event(145, 0, 600);
    ASSERT_EQ(seen.notices.size(), 1u);
    // 600 seconds are shown as 10 minutes.
    EXPECT_NE(seen.notices[0].find("10"), std::string::npos);
    EXPECT_EQ(seen.noticeTags, std::vector{4000});
}

using Mail = StateTest;

TEST_F(Mail, CountsFollowWhatIsReadTakenAndDeleted) {
    EmailData& box = logic.mail();
    const auto counts = [&] { return std::pair(box.unreadCount(), box.attachmentCount()); };
    const std::vector mails{decoded<mail_info>(mailBytes(1)), decoded<mail_info>(mailBytes(2, 1, true)),
                            decoded<mail_info>(mailBytes(3, 2, true)), decoded<mail_info>(mailBytes(4, 1, false, 1))};
    box.AddMail(mails);
    // The same mails a second time change neither count, so a known id is not added again.
    box.AddMail(mails);
    EXPECT_EQ(counts(), std::pair(3u, 2u));
    EXPECT_TRUE(mailSortFunc(mails[2], mails[0]) && mailSortFunc(mails[1], mails[2]) &&
                !mailSortFunc(mails[0], mails[3]));

    EXPECT_TRUE(box.OpenMail(4) && !box.OpenMail(4));
    // A repeat returns false, and so does mail 1, which was built without an attachment.
    EXPECT_TRUE(box.AdoptMail(2) && !box.AdoptMail(2) && !box.AdoptMail(1));
    EXPECT_EQ(counts(), std::pair(1u, 1u));

    std::vector<uint32_t> done;
    box.GetClearMails(done);
    EXPECT_EQ(done, (std::vector{4u, 2u}));

    EXPECT_TRUE(box.DeleteMail(3) && box.DeleteMail(1) && !box.DeleteMail(1));
    EXPECT_EQ(counts(), std::pair(1u, 0u));
}

}  // namespace
