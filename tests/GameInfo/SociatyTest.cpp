/*
 * Feeds hand-built guild, member, relation and event records into a SociatyData and checks the
 * lists, labels and counts it derives from them. Records come either as bytes turned into structs
 * or as Player values, and go in through the Update calls, OptRelation or ProcessEvent. Guild and
 * member data meet in guildLabel and member_count, so the order of arrival is varied to see the
 * earlier part brought up to date. The player's own guild is the role record's guild_leader_id,
 * which some guild events rewrite.
 */
#include "SocialBytes.h"
#include "SociatyData.h"
#include "StateTest.h"

using namespace QXGame;
using namespace Utility;
using namespace test;

namespace {

using Ids = SociatyData::RoleIds;

class SociatyTest : public StateTest {
protected:
    SociatyData sociaty;
};

TEST_F(SociatyTest, GuildsAreMergedSortedAndSearched) {
    // Guild 30 is already held when the second batch names it, so the newer record must replace
    // it. Guild 10 comes twice within that batch, and there the first copy wins.
    sociaty.UpdateSociaty(recordsOf<bloc_info>(guildBytes(30, "旧名", 1, 1)));
    sociaty.UpdateSociaty(recordsOf<bloc_info>(guildBytes(10, "星河", 2, 1, "a\nb") + guildBytes(20, "银河", 1, 9) +
                                               guildBytes(10, "重复", 1, 1) +
                                               guildBytes(30, "0123456789abcdef", 1, 2, "tail")));
    std::vector<std::string> names;
    for (const bloc_info& guild : sociaty.guilds) names.push_back(guild.name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"0123456789abcdef", "银河", "星河"}));
    EXPECT_EQ(sociaty.GetSociatybyID(10)->description.view(), "a b");
    EXPECT_EQ(sociaty.GetMaxSociatyID(), 30u);

    std::vector<bloc_info> found;
    sociaty.SearchSociatyByName("", found);
    EXPECT_EQ(found.size(), 3u);
    // The vector still holds three guilds here, so a size of 2 shows that a search replaces its
    // contents; appending would give 5.
    sociaty.SearchSociatyByName("河", found);
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(SociatyTest, MembersAreRankedByPowerBehindTheirLeaderAndLabelledByRank) {
    std::vector<opponent_brief_info> members;
    // Power rises with the id, so the leader, whose id equals the guild's, is the weakest and must
    // still come first. The others follow from 16 down to 11.
    for (uint32_t id = 10; id <= 16; ++id) members.push_back(Player{.id = id, .guild = 10, .power = id});
    sociaty.UpdateAllyRole(members);
    EXPECT_EQ(sociaty.roleIds[kConnectionAllies], (Ids{10, 16, 15, 14, 13, 12, 11}));
    EXPECT_EQ(sociaty.GetRoleInfoByID(10)->guildLabel, "暂无") << "the guild is not listed yet";

    // The guild arrives after its members, so labels already set have to be rewritten. Places 1 to
    // 3 get a title each, places 4 to 6 share AVP, and place 7 shows the bare guild name.
    sociaty.UpdateSociaty(recordsOf<bloc_info>(guildBytes(10, "星河", 1, 7)));
    std::string labels;
    for (const uint32_t id : sociaty.roleIds[kConnectionAllies])
        labels += sociaty.GetRoleInfoByID(id)->guildLabel + " ";
    EXPECT_EQ(labels, "星河(CEO) 星河(FVP) 星河(VP) 星河(AVP) 星河(AVP) 星河(AVP) 星河 ");
}

// What the guild tab shows follows its members: a kept member takes her new place's rank, and the guild's count is
// that of the members received, whoever joined or left meanwhile.
TEST_F(SociatyTest, CountAndRanksFollowTheMembers) {
    role.record().guild_leader_id = 10;
    sociaty.UpdateSociaty(recordsOf<bloc_info>(guildBytes(10, "星河", 1, 3) + guildBytes(20, "银河", 1, 5)));
    std::vector<opponent_brief_info> members;
    for (uint32_t id = 10; id <= 13; ++id) members.push_back(Player{.id = id, .guild = 10, .power = id});
    sociaty.UpdateAllyRole(members);
    // The listed count of 3 gives way to the 4 members received, because guild 10 is the player's
    // own; guild 20 keeps its listed 5.
    EXPECT_EQ(sociaty.GetSociatybyID(10)->member_count, 4);
    EXPECT_EQ(sociaty.GetSociatybyID(20)->member_count, 5);

    // With 13 gone, 12 moves up to second place and 11 to third. The record of 13 stays readable
    // but loses its guild.
    EXPECT_TRUE(sociaty.RemoveSociatyMember(13));
    EXPECT_EQ(sociaty.GetSociatybyID(10)->member_count, 3);
    EXPECT_EQ(sociaty.GetRoleInfoByID(12)->guildLabel, "星河(FVP)");
    EXPECT_EQ(sociaty.GetRoleInfoByID(11)->guildLabel, "星河(VP)");
    EXPECT_EQ(sociaty.GetRoleInfoByID(13)->guildLabel, "暂无");

    // Member 12 left by herself and 14 came: the next list says so.
    members = {Player{.id = 10, .guild = 10}, Player{.id = 14, .guild = 10, .power = 1},
               Player{.id = 11, .guild = 10, .power = 11}};
    sociaty.UpdateAllyRole(members);
    EXPECT_EQ(sociaty.GetSociatybyID(10)->member_count, 3);
    EXPECT_EQ(sociaty.GetRoleInfoByID(11)->guildLabel, "星河(FVP)");
    EXPECT_EQ(sociaty.GetRoleInfoByID(14)->guildLabel, "星河(VP)");
    EXPECT_EQ(sociaty.GetRoleInfoByID(12)->guildLabel, "星河") << "no rank outside the list";
}

TEST_F(SociatyTest, RelationsAreRetypedAndTheirBriefsGoStaleAfterFiveMinutes) {
    sociaty.UpdateRelations(std::vector<relation_info>{{7, 1, {}}, {8, 1, {}}, {9, 4, {}}});
    EXPECT_EQ(sociaty.roleIds[kConnectionProvokers], Ids{9});

    sociaty.UpdateRole(std::vector<opponent_brief_info>{Player{7}});
    // 8 has no brief and is due at once. The brief of 7 is still fresh at exactly 300 seconds and
    // due at 301.
    engine::Clock::advance(300);
    sociaty.ResetNeedUpdateRoles(kConnectionFriends);
    EXPECT_EQ(sociaty.needUpdateIds[kConnectionFriends], Ids{8});
    engine::Clock::advance(1);
    sociaty.ResetNeedUpdateRoles(kConnectionFriends);
    EXPECT_EQ(sociaty.needUpdateIds[kConnectionFriends], (Ids{7, 8}));

    sociaty.OptRelation({1, 2, 7});
    EXPECT_FALSE(sociaty.IsMyFriend(7));
    EXPECT_TRUE(sociaty.IsMyEnermy(7));
    // The removal names type 1 although 7 has type 2 by now, and still takes it out, leaving 8 and
    // 9.
    sociaty.OptRelation({2, 1, 7});
    EXPECT_FALSE(sociaty.IsMyEnermy(7));
    EXPECT_EQ(sociaty.relations.size(), 2u);
}

TEST_F(SociatyTest, GuildEventsAreWordedAndMoveThePlayer) {
    constexpr uint32_t kActor = 50, kOwnGuild = 40;
    const struct {
        uint8_t kind;
        // Requests (134, 136) store the actor's id as the event's value, answers (135, 137) keep
        // the answer code, and the notices 138 to 140 store 0 although 9 came.
        uint32_t value, shownValue;
        const char* text;
        uint32_t guild;
        bool alliesExpire;
    } cases[] = {
        {134, 0, kActor, "(阿明)申请加入你的集团，是否同意？", kOwnGuild, false},
        {135, 0, 0, "(阿明)拒绝了你的加盟申请！", kOwnGuild, false},
        {135, 1, 1, "(阿明)同意了你的加盟申请，恭喜你成为集团一员！", kActor, true},
        {135, 4, 4, "你已经是集团成员，不能再次加入！", kOwnGuild, false},
        {136, 1, kActor, "(阿明)邀请你加入集团，是否接受？", kOwnGuild, false},
        {137, 1, 1, "(阿明)同意了你的加盟邀请，你的集团又壮大了！", kOwnGuild, true},
        {137, 2, 2, "你的集团已满，(阿明)不能加入！", kOwnGuild, false},
        {138, 9, 0, "你所在集团已经解散！", 0, true},
        {139, 9, 0, "(阿明)离开了你的集团！", kOwnGuild, true},
        {140, 9, 0, "(阿明)将你踢出了集团！", 0, true},
        {135, 5, 0, nullptr, kOwnGuild, false},
        {141, 0, 0, nullptr, kOwnGuild, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << +expected.kind << " with " << expected.value);
        // Each case needs a freshly stamped member list, so that a stamp of 0 afterwards can be
        // put down to the event.
        sociaty.Release();
        role.record().guild_leader_id = kOwnGuild;
        sociaty.UpdateAllyRole(std::vector<opponent_brief_info>{Player{.id = kOwnGuild, .guild = kOwnGuild}});
        sociaty.ProcessEvent(recordsOf<event_info>(
            record(68, {{4, u8(expected.kind)}, {9, u32(kActor)}, {13, "阿明"}, {64, u32(expected.value)}}))[0]);

        EXPECT_EQ(+role.record().guild_leader_id, expected.guild);
        EXPECT_EQ(sociaty.allyListStamp == 0, expected.alliesExpire);
        // Out of the guild, the tab lists none of its members.
        EXPECT_EQ(sociaty.roleIds[kConnectionAllies].empty(), expected.guild == 0);
        // An unknown kind (141) or answer (135 with 5) leaves no event, so the checks on events[0]
        // must not be reached for it.
        ASSERT_EQ(sociaty.events.size(), expected.text ? 1u : 0u);
        if (!expected.text) continue;
        EXPECT_EQ(sociaty.events[0].text, expected.text);
        EXPECT_EQ(sociaty.events[0].value, expected.shownValue);
    }
}

// An application blocks a second one only while it waits: an answer of any kind ends it, and so does joining a guild.
TEST_F(SociatyTest, AnAnsweredApplicationNoLongerBlocks) {
    const auto answer = [&](uint32_t guild, uint32_t value) {
        sociaty.ProcessEvent(
            recordsOf<event_info>(record(68, {{4, u8(135)}, {9, u32(guild)}, {13, "会长"}, {64, u32(value)}}))[0]);
    };
    sociaty.AddRequestSocitay(50);
    sociaty.AddRequestSocitay(60);
    answer(50, kGuildAnswerRefused);
    EXPECT_FALSE(sociaty.IsSociatyRequested(50));
    EXPECT_TRUE(sociaty.IsSociatyRequested(60));
    answer(60, kGuildAnswerFull);
    EXPECT_FALSE(sociaty.IsSociatyRequested(60));

    sociaty.AddRequestSocitay(50);
    sociaty.AddRequestSocitay(60);
    // Acceptance by 50 also ends the application to 60, which has not answered this time.
    answer(50, kGuildAnswerAccepted);
    EXPECT_EQ(+role.record().guild_leader_id, 50u);
    EXPECT_FALSE(sociaty.IsSociatyRequested(50));
    EXPECT_FALSE(sociaty.IsSociatyRequested(60)) << "a member applies nowhere";
}

}  // namespace
