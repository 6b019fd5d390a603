// Chat, relations and guilds.
#include "BodyWriter.h"
#include "ChatData.h"
#include "ClientTest.h"
#include "QXErrorDictory.h"
#include "RoleTables.h"
#include "SocialBytes.h"
#include "SociatyData.h"

using namespace QXGame;
using namespace Utility;
using namespace test;

namespace {

using Ids = SociatyData::RoleIds;

// Many of these replies have an empty body, so the client has to apply the request it remembered.
// The tests therefore send the request first where its content matters, and then check the guild
// list, the role list and the toasts.
class SocialRepliesTest : public ClientTest {
protected:
    // The second column is the price in diamonds: founding a guild takes the 100 of level 1,
    // raising it to level 2 asks for 300.
    SocialRepliesTest() { fill<QXBlocTable>({"1\t100\t10", "2\t300\t20"}); }

    /// The last word is a line's length or an event's value.
    static std::string chatHead(uint8_t kind, uint32_t lastWord, uint8_t flag = 1) {
        // The record is 68 bytes long, with the last word in bytes 64 to 67. Text, if there is
        // some, follows directly after it.
        return record(68, {{4, u8(kind)}, {9, u32(7)}, {13, "阿明"}, {63, u8(flag)}, {64, u32(lastWord)}});
    }

    /// Lists a guild with its leader, the player and role 7, and puts the player in it.
    void joinGuild(uint32_t guildId, uint8_t members) {
        // The player's guild is known by this id, and 0 means none. The members argument is merely
        // the count that the guild list states; the member list sent below has two entries
        // whatever it says.
        role.record().guild_leader_id = guildId;
        answer(0x1840, 0, u8(1) + guildBytes(guildId, "星河", 1, members));
        answer(0x1842, 0,
               u8(2) + Player{.id = 7, .guild = guildId}.bytes() + Player{.id = kRoleId, .guild = guildId}.bytes());
    }

    uint32_t ownGuild() const { return role.record().guild_leader_id; }
    // None and several toasts both give the fallback text, so comparing with toast() also checks
    // that there was exactly one.
    std::string toast() const { return seen.toasts.size() == 1 ? seen.toasts[0].text : "not one toast"; }

    SociatyData& sociaty = logic.sociaty();
};

// A line that disagrees with its head is logged and dropped, without a toast; its sender is known all the same.
TEST_F(SocialRepliesTest, AChatLineIsTakenOnlyAtTheLengthThatItsHeadStates) {
    const auto& world = center.chat().lines(EMsgType::World);
    // The first head states 4294967295 bytes of text, and 68 plus that would wrap round to 67 in
    // 32 bits. The others state more or less than what follows, and the last is an event with one
    // byte too many.
    for (const std::string& body :
         std::vector<std::string>{chatHead(25, 0xFFFFFFFF), chatHead(25, 1), chatHead(25, 3) + "hi",
                                  chatHead(25, 1) + "hi", chatHead(25, 0) + "hi", chatHead(137, 1, 0) + "x"}) {
        // Cleared in each round, so that every body has to log an error of its own.
        log.lines.clear();
        deliver(0x2640, 0, body);
        EXPECT_NE(log.errors(), "") << body.size() << " bytes";
    }
    EXPECT_TRUE(world.empty());
    EXPECT_TRUE(sociaty.events.empty()) << "an event is 68 bytes";
    EXPECT_TRUE(seen.toasts.empty());
    ASSERT_NE(sociaty.GetRoleInfoByID(7), nullptr);
    EXPECT_EQ(sociaty.GetRoleInfoByID(7)->brief.name.view(), "阿明");

    answer(0x2645, 0, chatHead(25, 2) + "hi");
    EXPECT_NE(world.at(0).text.find("hi"), std::string::npos);
    EXPECT_TRUE(seen.waiting);
    log.lines.clear();
    deliver(0x2640, 0, chatHead(25, 0));
    EXPECT_EQ(log.errors(), "") << "a head alone is a line without text";

    // One byte short of a head. Unlike a wrong text length, this is shown to the player as error
    // 3997.
    deliver(0x2640, 0, chatHead(26, 0).substr(0, 67));
    EXPECT_EQ(toast(), QXErrorDictory::GetSigleton().GetErrorName(3997)) << "a cut head is no line";
}

TEST_F(SocialRepliesTest, EventsComeAloneOrInListsWhoseBadEntriesAreSkipped) {
    deliver(0x2640, 0, chatHead(137, 1, 0));
    // Of the four entries 134 and 136 are kept. Kind 25 is a chat line and does not belong among
    // events; it and the 139 are passed over without losing the entry after them.
    deliver(0x2641, 0, u8(4) + chatHead(134, 0) + chatHead(25, 0) + chatHead(139, 0, 0) + chatHead(136, 0));
    Ids kinds;
    for (const SSociatyEvent& event : sociaty.events) kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (Ids{137, 134, 136}));
}

TEST_F(SocialRepliesTest, ARelationChangesOnlyWhenTheServerAgrees) {
    answer(0x268a, 0, u8(2) + padded(u32(7) + u8(1), 19) + padded(u32(8) + u8(2), 19));
    EXPECT_TRUE(sociaty.IsMyFriend(7) && sociaty.IsMyEnermy(8));

    NetWorker::RequestOptFriends({relation_opt_req::kRemove, kRelationFriend, 7});
    // Replies to a relation request have no body, so the role to remove comes from the remembered
    // request. A refusal leaves the relation as it was.
    answer(0x2688, 5003, "");
    EXPECT_TRUE(sociaty.IsMyFriend(7));
    answer(0x2688, 0, "");
    EXPECT_FALSE(sociaty.IsMyFriend(7));

    answer(0x2691, 0, u8(1) + Player{8, "小敌"}.bytes());
    answer(0x2689, 0, u8(2) + Player{30}.bytes() + Player{20}.bytes());
    EXPECT_EQ(sociaty.GetRoleInfoByID(8)->brief.name.view(), "小敌");
    // The ids stay in the order in which the server sent them, 30 before 20.
    EXPECT_EQ(sociaty.roleIds[kConnectionSearch], (Ids{30, 20}));
}

TEST_F(SocialRepliesTest, TheClientBooksFoundingRaisingAndDissolvingItself) {
    role.record().diamonds = 250;
    role.record().name.assign("会长");
    answer(0x1839, 0, "");
    EXPECT_EQ(role.getDiamond(), 250u) << "there is no guild to raise yet";
    EXPECT_TRUE(sociaty.guilds.empty());

    // The reply to founding is empty, so name and declaration must be kept from this request: 16
    // bytes and 91 bytes.
    NetWorker::RequestCreateSociaty(recordsOf<create_bloc_req>(padded("星河", 16) + padded("宣言", 91))[0]);
    answer(0x1830, 0, "");
    EXPECT_EQ(ownGuild(), kRoleId);
    EXPECT_EQ(role.getDiamond(), 150u);
    // The guild is built from the request and the role: the founder's id is the guild's id, his
    // name stands at offset 4 and the founding time at 159. The name is 6 bytes in UTF-8 and
    // replaces 6, so the later offsets hold.
    EXPECT_EQ(BodyWriter().put(sociaty.guilds.at(0)).bytes(),
              guildBytes(kRoleId, "星河", 1, 1, "宣言").replace(4, 6, "会长").replace(159, 4, u32(kNow)));

    answer(0x1839, 0, "");
    EXPECT_EQ(sociaty.guilds.at(0).level, 2);
    // Level 2 costs 300 and 150 are left, so the balance stops at 0 instead of wrapping round.
    EXPECT_EQ(role.getDiamond(), 0u) << "the price of level 2 is more than what is left";

    answer(0x1831, 0, "");
    EXPECT_EQ(ownGuild(), 0u);
    EXPECT_TRUE(sociaty.guilds.empty());
}

TEST_F(SocialRepliesTest, KickingAndLeavingShrinkTheGuildButNotBelowNobody) {
    joinGuild(50, 1);
    EXPECT_EQ(sociaty.guilds.at(0).member_count, 2) << "the count follows the members received";
    // The reply does not say who was kicked; the id comes from this request.
    NetWorker::RequestKickMember(7);
    answer(0x1837, 0, "");
    EXPECT_EQ(toast(), "移除成功！");
    EXPECT_EQ(sociaty.roleIds[kConnectionAllies], Ids{kRoleId});
    EXPECT_EQ(sociaty.guilds.at(0).member_count, 1);

    answer(0x1836, 0, "");
    EXPECT_EQ(toast(), "你已经离开集团！");
    EXPECT_EQ(ownGuild(), 0u);
    // The guild stays in the list after the player has left, with the count down from 1 to 0.
    EXPECT_EQ(sociaty.guilds.at(0).member_count, 0);
    for (const uint32_t id : {7u, kRoleId}) EXPECT_EQ(sociaty.GetRoleInfoByID(id)->guildLabel, "暂无");

    joinGuild(50, 3);
    // The count is forced to 0 so that leaving would take it below zero; it has to stay at 0.
    sociaty.guilds.at(0).member_count = 0;
    answer(0x1836, 0, "");
    EXPECT_EQ(sociaty.guilds.at(0).member_count, 0);
    EXPECT_TRUE(sociaty.roleIds[kConnectionAllies].empty());
}

// Put out, or left in a guild that is no more: the guild tab lists none of its members, and the player is no longer
// counted among them.
TEST_F(SocialRepliesTest, APlayerPutOutOfHisGuildTakesNoneOfItsMembersAlong) {
    joinGuild(50, 2);
    // Event 140 takes the player alone out, so the count goes from 2 to 1 and the guild stays
    // listed. Event 138 below removes the guild itself, and with it role 7's label.
    deliver(0x2640, 0, chatHead(140, 0, 0));
    EXPECT_EQ(ownGuild(), 0u);
    EXPECT_TRUE(sociaty.roleIds[kConnectionAllies].empty());
    EXPECT_EQ(sociaty.guilds.at(0).member_count, 1);
    EXPECT_EQ(sociaty.GetRoleInfoByID(kRoleId)->guildLabel, "暂无");
    EXPECT_EQ(sociaty.GetRoleInfoByID(7)->guildLabel, "星河") << "still in it, of no rank that we know";

    joinGuild(50, 2);
    deliver(0x2640, 0, chatHead(138, 0, 0));
    EXPECT_EQ(ownGuild(), 0u);
    EXPECT_TRUE(sociaty.roleIds[kConnectionAllies].empty());
    EXPECT_TRUE(sociaty.guilds.empty()) << "the guild is no more";
    EXPECT_EQ(sociaty.GetRoleInfoByID(7)->guildLabel, "暂无");
}

// An application that the server refuses waits for nothing, and may be sent again; one that it took waits for its
// answer.
TEST_F(SocialRepliesTest, ARefusedApplicationMayBeSentAgain) {
    ASSERT_EQ(NetWorker::RequestJoinSociaty(50), kRequestSent);
    answer(0x1832, ResultCode::GuildFull, "");
    EXPECT_FALSE(sociaty.IsSociatyRequested(50));
    ASSERT_EQ(NetWorker::RequestJoinSociaty(50), kRequestSent);
    answer(0x1832, 0, "");
    EXPECT_TRUE(sociaty.IsSociatyRequested(50));
    // The guild's refusal comes as event 135, with the guild's id at offset 9. It is written out
    // because chatHead puts role 7 there.
    deliver(0x2640, 0, record(68, {{4, u8(135)}, {9, u32(50)}, {13, "会长"}, {63, u8(0)}, {64, u32(0)}}));
    EXPECT_EQ(NetWorker::RequestJoinSociaty(50), kRequestSent) << "refused by the guild";
}

TEST_F(SocialRepliesTest, OnlyAnAcceptedApplicationOrInvitationChangesAnything) {
    joinGuild(50, 3);
    // The last byte is the answer, and 0 is a refusal: the stamp that joinGuild left and the guild
    // id must both survive.
    for (const uint16_t command : {0x1833, 0x1835}) answer(command, 0, u32(60) + u8(0));
    EXPECT_EQ(sociaty.allyListStamp, kNow);
    EXPECT_EQ(ownGuild(), 50u);

    answer(0x1833, 0, u32(9) + u8(1));
    EXPECT_EQ(toast(), "你的集团又壮大了！");
    // The reply names the new member by id alone, so the stamp goes back to 0 and the stored ally
    // list no longer counts as current.
    EXPECT_EQ(sociaty.allyListStamp, 0u);

    answer(0x1835, 0, u32(60) + u8(1));
    EXPECT_EQ(toast(), "欢迎你加入集团，快去看看你的盟友吧！");
    EXPECT_EQ(ownGuild(), 60u);
    EXPECT_TRUE(seen.waiting);
}

}  // namespace
