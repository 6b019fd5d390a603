// Chat, relations, guilds, mail and the recharge ranking, as the server keeps them for the real client.
#include <algorithm>

#include "ActivityData.h"
#include "BodyReader.h"
#include "ChatData.h"
#include "EmailData.h"
#include "MailRecords.h"
#include "NetGuild.h"
#include "NetMail.h"
#include "NetSocial.h"
#include "QXErrorDictory.h"
#include "RawClient.h"
#include "RewardTiers.h"
#include "ServerTest.h"
#include "SociatyData.h"
#include "ValueOf.h"

using namespace test;

namespace {

using QXGame::EMsgType;

// One of the players whom the server runs by itself. The tests use the ids next to it, such as
// kComputerRun + 1, in the same way.
constexpr uint32_t kComputerRun = 800003;
constexpr uint32_t kFoundingCost = 100;

class Social : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        // Lines and visits from the computer-run players would otherwise mix with the chat lines,
        // relations and events that the tests count.
        stage("others quiet");
    }
    // Runs after each test, also after one that an ASSERT cut short, so an entry in the error log
    // fails a test whose own expectations all held.
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    /// Nobody waits for a line's reply: a refusal is told by its toast. Returns the code that it names, or 0.
    int say(uint8_t kind, const std::string& text, uint32_t partner = 0) {
        notice_info head{};
        head.kind = kind;
        head.target_id = partner;
        head.sender_id = role.GetRoleID();
        // The length is in bytes, not characters: "慢" alone takes three in UTF-8.
        head.text_length = static_cast<uint32_t>(text.size());
        // An older toast would otherwise be taken for the answer to this line.
        seen.toasts.clear();
        EXPECT_EQ(NetSocial::RequestChat(head, text), kRequestSent);
        settle();
        if (seen.toasts.empty()) return 0;
        auto& dictionary = QXGame::QXErrorDictory::GetSigleton();
        // The toast carries only text, so the code is found by comparing it with the dictionary's
        // wording. A refusal that is not in this list gives -1; a test that expects another code
        // has to add it here.
        for (const int code : {ResultCode::ChatTooLong, ResultCode::ChatTooFast, ResultCode::NotInGuild,
                               ResultCode::NoSuchChatPartner, ResultCode::NotEnoughDiamonds, ResultCode::NoSuchTarget})
            if (seen.toasts.back().text == dictionary.GetErrorName(code)) return code;
        return -1;
    }
    // Adds a relation of whatever kind the flags name, so it makes enemies as well as friends.
    int befriend(uint32_t id, uint8_t flags = kRelationFriend) {
        return ask(NetSocial::RequestOptFriends({relation_opt_req::kAdd, flags, id}));
    }
    QXGame::SociatyData& sociaty() { return logic.sociaty(); }
    // Searches the guild list that the client received last, so RequestSociatyList() has to be
    // asked first. The result points into that list: copy what is needed before the list is
    // fetched again. It is null when no guild has the name.
    const bloc_info* listed(std::string_view name) {
        for (const bloc_info& guild : sociaty().guilds)
            if (guild.name.view() == name) return &guild;
        return nullptr;
    }
    // Leaves out entries with an empty text, so the counts in the tests are of lines that can be
    // read.
    std::vector<std::string> lines(EMsgType channel) {
        std::vector<std::string> texts;
        for (const auto& line : center.chat().lines(channel))
            if (!line.text.empty()) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(Social, AWorldLineTakesAFreeUseThenADiamondAndARefusalTakesNothing) {
    stage("chat-free 1");
    stage("diamonds 1");
    restart();
    enter();
    // Four refusals come first, with one free use and one diamond in hand. If any of them cost
    // something, one of the two accepted world lines below would be refused. The third world line
    // finds both used up.
    EXPECT_EQ(say(notice_info::kWorld, std::string(166, 'x')), ResultCode::ChatTooLong);
    EXPECT_EQ(say(notice_info::kGuild, "<label>hi</label>"), ResultCode::NotInGuild);
    EXPECT_EQ(say(notice_info::kPrivate, "<label>hi</label>", 4'000'000), ResultCode::NoSuchChatPartner);
    EXPECT_EQ(say(notice_info::kPrivate, "<label>hi</label>", role.GetRoleID()), ResultCode::NoSuchChatPartner);
    EXPECT_EQ(say(notice_info::kWorld, "<label>hi</label>"), 0);
    EXPECT_EQ(say(notice_info::kWorld, "<label>again</label>"), 0);
    EXPECT_EQ(say(notice_info::kWorld, "<label>and again</label>"), ResultCode::NotEnoughDiamonds);
    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 0u);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::WorldChat), 0u);
    // Not relayed back to the sender: the reply is the head alone.
    EXPECT_TRUE(lines(EMsgType::World).empty());
}

TEST_F(Social, FloodingTheWorldClosesItsChatForTenMinutesAndItsClientHearsBothSwitches) {
    const auto closed = [&] { return role.getUserFlag(kFlagWorldChatClosed); };
    // Gives the command that was heard directly after the first occurrence of the answer, or 0 if
    // the answer is missing or came last. Since it looks at the first occurrence, heard must be
    // cleared before the line in question.
    const auto heardAfter = [&](Cmd answer) {
        const auto at = std::ranges::find(heard, static_cast<int>(answer));
        return at == heard.end() || at + 1 == heard.end() ? 0 : *(at + 1);
    };
    // Eight free uses and four diamonds pay for twelve world lines. Six slow and five quick ones
    // use eleven and leave one diamond, which pays for the line after the closing ends.
    stage("chat-free 8");
    stage("diamonds 4");
    restart();
    enter();
    // A line every six seconds is a person's pace, however long it is kept up.
    for (int line = 0; line < 6; ++line, passTime(6)) EXPECT_EQ(say(notice_info::kWorld, "<label>慢</label>"), 0);
    passTime(30);
    // Five lines without a pause are still let through; the sixth, below, is refused and closes
    // the world chat.
    for (int line = 0; line < 5; ++line) EXPECT_EQ(say(notice_info::kWorld, "<label>快</label>"), 0);
    EXPECT_FALSE(closed());

    heard.clear();
    EXPECT_EQ(say(notice_info::kWorld, "<label>快快快</label>"), ResultCode::ChatTooFast);
    EXPECT_TRUE(closed());
    EXPECT_EQ(heardAfter(Cmd::Chat), static_cast<int>(Cmd::SwitchWorldMsg)) << "right after the line's answer";
    passTime(9 * 60);
    // Nine minutes in, the line is still refused, and the balance below shows that it took nothing
    // either.
    EXPECT_EQ(say(notice_info::kWorld, "<label>还在吗</label>"), ResultCode::ChatTooFast);
    // The refused lines cost nothing, and the client has been told so.
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::WorldChat), 0u);
    EXPECT_EQ(role.getDiamond(), 1u);
    EXPECT_EQ(say(notice_info::kPrivate, "<label>悄悄话</label>", kComputerRun), 0) << "only the world is closed";

    restart();
    enter();
    EXPECT_TRUE(closed()) << "the closing outlives a restart";
    // Together with the nine minutes above this makes 601 seconds, one more than the ten minutes.
    passTime(61);
    settle();
    EXPECT_TRUE(closed()) << "no switch comes while another answer may be due";
    heard.clear();
    // The time is over, but the client's flag still says closed. The server accepts the line all
    // the same and sends the opening switch right after its answer.
    EXPECT_EQ(say(notice_info::kWorld, "<label>我回来了</label>"), 0);
    EXPECT_FALSE(closed());
    EXPECT_EQ(heardAfter(Cmd::Chat), static_cast<int>(Cmd::SwitchWorldMsg));
    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 0u);
    EXPECT_FALSE(closed());
}

TEST_F(Social, TheChatReplyIsTheHeadAloneAndALengthThatLiesIsRefused) {
    // A second player who writes his messages byte by byte, and so can send a length that the real
    // client would not. The fixture's own client stays in the game as the one who hears him.
    RawClient client(announced("login_server"));
    const std::string account = client.signIn("someone else");
    const auto created = client.ask(0x2003, 1, record(69, {{0, account}, {16, u16(13)}, {19, std::string("阿远")}}));
    ASSERT_EQ(valueOf(created.result), 0);
    const uint32_t id = BodyReader(created.body).read<uint32_t>();
    // Builds the head of a line: 4 + 1 + 4 + 4 + 46 + 5 + 4 = 68 bytes. The length therefore
    // stands at offset 64, and the 46 zeros, where the sender's name belongs, begin at 13.
    const auto head = [&](uint32_t length) {
        return zeros(4) + u8(notice_info::kWorld) + u32(0) + u32(id) + zeros(46) + zeros(5) + u32(length);
    };
    const std::string line = "<label>hi</label>";
    // Announces three bytes more than follow.
    EXPECT_EQ(client.ask(0x2645, id, head(line.size() + 3) + line).result, ResultCode::BodySizeMismatch);
    const auto reply = client.ask(0x2645, id, head(line.size()) + line);
    EXPECT_EQ(valueOf(reply.result), 0);
    // The size of the head with no text behind it; the length at offset 64 is accordingly 0.
    ASSERT_EQ(reply.body.size(), 68u);
    EXPECT_EQ(BodyReader(reply.body.substr(64)).read<uint32_t>(), 0u);
    // The request had zeros here, so the server has filled in the name: two characters of three
    // bytes each.
    EXPECT_EQ(reply.body.substr(13, 6), "阿远");
    // The line reached the other player in the game, in the sender's own name.
    settle();
    ASSERT_EQ(lines(EMsgType::World).size(), 1u);
    EXPECT_NE(lines(EMsgType::World)[0].find("阿远"), std::string::npos);
}

TEST_F(Social, AComputerRunPartnerAnswersAPrivateLineInBothLists) {
    stage("others quiet");  // no world line of theirs comes between; an answer still does
    EXPECT_EQ(say(notice_info::kPrivate, "<label>你好</label>", kComputerRun), 0);
    // The player's own line is not sent back to him, so the list stays empty until the partner
    // answers.
    EXPECT_TRUE(lines(EMsgType::Private).empty());
    passTime(5);
    settle();
    ASSERT_EQ(lines(EMsgType::Private).size(), 1u);
    // A private line is shown in the world list as well, with the same text.
    EXPECT_EQ(lines(EMsgType::World), lines(EMsgType::Private));
    EXPECT_EQ(valueOf(center.chat().lines(EMsgType::Private).front().value), kComputerRun);
    EXPECT_EQ(center.chat().privatePartnerId, kComputerRun);
}

TEST_F(Social, FriendsAreCappedAtTwentyAndADeleteRemovesAnyKind) {
    EXPECT_EQ(befriend(4'000'000), ResultCode::NoSuchRole);
    EXPECT_EQ(befriend(role.GetRoleID()), ResultCode::NoSuchTarget);
    // Nineteen and the next one make twenty, so the one after that is refused. An enemy can still
    // be added, because the cap holds for friends.
    stage("friends 19");
    EXPECT_EQ(befriend(kComputerRun), 0);
    EXPECT_EQ(befriend(kComputerRun + 1), ResultCode::FriendsFull);
    EXPECT_EQ(befriend(kComputerRun + 1, kRelationEnemy), 0);
    // Adding replaces what he was: a friend made an enemy is no friend any more.
    EXPECT_EQ(befriend(kComputerRun, kRelationEnemy), 0);
    // Turning kComputerRun into an enemy left nineteen friends, so there is room for one more.
    EXPECT_EQ(befriend(kComputerRun + 2), 0);

    // The request names the friend kind although this one is an enemy; he is removed all the same.
    EXPECT_EQ(ask(NetSocial::RequestOptFriends({relation_opt_req::kRemove, kRelationFriend, kComputerRun + 1})), 0);
    // Fetches the list anew, so that the counts below are of the server's relations.
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::RelationList)), 0);
    const auto& relations = sociaty().relations;
    EXPECT_EQ(
        std::ranges::count_if(relations, [](const relation_info& entry) { return entry.role_id == kComputerRun + 1; }),
        0);
    // The nineteen staged friends and kComputerRun + 2. The comparison is with the whole flags
    // value, so an entry with a further flag would not count.
    EXPECT_EQ(std::ranges::count_if(relations, [](const relation_info& r) { return r.flags == kRelationFriend; }), 20);

    // An unknown id does not fail the request: the known one is answered, and the other has no
    // entry afterwards.
    EXPECT_EQ(ask(NetSocial::RequestGetFriends({kComputerRun, 4'000'000})), 0);
    const QXGame::SRoleBriefInfo* brief = sociaty().GetRoleInfoByID(kComputerRun);
    ASSERT_TRUE(brief);
    EXPECT_GT(valueOf(brief->brief.shown_power), 0u);
    EXPECT_FALSE(sociaty().GetRoleInfoByID(4'000'000));
}

TEST_F(Social, TheOthersComeForAPlayerInTheGameByThemselves) {
    stage("others active");
    // Two hours: flirts, provocations and robberies fall on the one player there is.
    for (uint32_t minutes = 0; minutes < 120; minutes += 5) passTime(5 * 60);
    // The loop ran no frames, so what the server sent during the two hours is taken here, before
    // the list is read.
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::RelationList)), 0);
    std::vector<uint32_t> enemies, provokers;
    for (const relation_info& entry : sociaty().relations) {
        // The flags are bits and one player may have both, so he can stand in both vectors.
        if (entry.flags & kRelationEnemy) enemies.push_back(valueOf(entry.role_id));
        if (entry.flags & kRelationProvoker) provokers.push_back(valueOf(entry.role_id));
    }
    ASSERT_FALSE(enemies.empty()) << "someone flirted with his girl or took a gift";
    EXPECT_FALSE(provokers.empty());
    EXPECT_GT(logic.activity().news.flirted + logic.activity().news.robbed, 0u);

    // The lists show beside each enemy what he did; a provoker who did nothing shows nothing.
    std::vector<uint32_t> ids = enemies;
    ids.insert(ids.end(), provokers.begin(), provokers.end());
    EXPECT_EQ(ask(NetSocial::RequestGetFriends(ids)), 0);
    for (const uint32_t id : enemies) {
        const QXGame::SRoleBriefInfo* brief = sociaty().GetRoleInfoByID(id);
        ASSERT_TRUE(brief);
        // Either of the two lowest bits is enough: it says that he did something, not which of the
        // two.
        EXPECT_NE(brief->brief.relation_flags & 3, 0) << id;
    }
    // A provoker who is an enemy as well has such a bit and was checked above, so he is passed
    // over here.
    for (const uint32_t id : provokers)
        if (std::ranges::find(enemies, id) == enemies.end())
            EXPECT_EQ(sociaty().GetRoleInfoByID(id)->brief.relation_flags, 0) << id;

    // Made quiet, they leave him alone.
    stage("others quiet");
    // The same two hours again, now with the others quiet, must add nobody to this number.
    const size_t known = sociaty().relations.size();
    for (uint32_t minutes = 0; minutes < 120; minutes += 5) passTime(5 * 60);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::RelationList)), 0);
    EXPECT_EQ(sociaty().relations.size(), known);
}

TEST_F(Social, FoundingWantsItsDiamondsAndAFreeName) {
    stage("diamonds 99");
    // Sends a founding request that differs only in its name, so each refusal below comes from the
    // name or from the state of the role.
    const auto found = [&](const char* name) {
        create_bloc_req request{};
        request.name.assign(name);
        request.description.assign("一起守护暮歌岛的每一朵花。");
        return ask(NetGuild::RequestCreateSociaty(request));
    };
    EXPECT_EQ(found("海风集团"), ResultCode::NotEnoughDiamonds);
    // Sets the balance and does not add to it: after the 99 above the role has 100, not 199.
    stage("diamonds 100");
    EXPECT_EQ(found("星河骑士团"), ResultCode::GuildNameTaken);
    EXPECT_EQ(role.getDiamond(), kFoundingCost);
    EXPECT_EQ(found("海风集团"), 0);
    EXPECT_EQ(role.getDiamond(), 0u);
    // A guild is known by its leader's role id, so the founder finds his own id here.
    EXPECT_EQ(uint32_t{role.record().guild_leader_id}, role.GetRoleID());
    // The balance is 0 by now, yet the answer is not NotEnoughDiamonds: membership is checked
    // before the money.
    EXPECT_EQ(found("又一个"), ResultCode::InAnotherGuild);

    restart();
    enter();
    EXPECT_EQ(role.getDiamond(), 0u);
    EXPECT_EQ(uint32_t{role.record().guild_leader_id}, role.GetRoleID());
    EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    ASSERT_TRUE(listed("海风集团"));
    EXPECT_EQ(listed("海风集团")->member_count, 1);
    EXPECT_EQ(ask(NetGuild::RequestKickMember(role.GetRoleID())), ResultCode::CannotKickSelf);
}

TEST_F(Social, AnApplicationIsAnsweredLaterAndLeavingLowersTheCount) {
    EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    const bloc_info* inn = listed("晚风客栈");
    ASSERT_TRUE(inn);
    // Copied out of the list because the later request for it replaces what inn points to.
    const uint32_t guildId = inn->guild_id;
    const uint8_t before = inn->member_count;
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::SociatyUplevel)), ResultCode::NotInGuild);
    // A 0 means that the application was taken, not that the role has joined; the answer comes as
    // an event later.
    EXPECT_EQ(ask(NetGuild::RequestJoinSociaty(guildId)), 0);
    // Not passed through ask(), which expects a request that was sent: the client itself holds
    // back a second application while the first is open.
    EXPECT_EQ(NetGuild::RequestJoinSociaty(guildId), kRequestAlreadyPending);

    passTime(6);
    settle();
    ASSERT_FALSE(sociaty().events.empty());
    EXPECT_EQ(valueOf(sociaty().events.back().kind), kGuildApplicationAnswered);
    EXPECT_EQ(uint32_t{role.record().guild_leader_id}, guildId);
    EXPECT_EQ(ask(NetGuild::RequestSociatyMembers(guildId)), 0);
    const auto& members = sociaty().roleIds[Utility::kConnectionAllies];
    ASSERT_GE(members.size(), 2u);
    // The guild's id is its leader's role id, and he comes first in the list; the newcomer comes
    // last.
    EXPECT_EQ(members.front(), guildId);
    EXPECT_EQ(members.back(), role.GetRoleID());
    // The same request was answered with NotInGuild before the role joined; now it is refused
    // because of the rank.
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::SociatyUplevel)), ResultCode::NotGuildLeader);
    EXPECT_EQ(say(notice_info::kGuild, "<label>大家好</label>"), 0);

    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::SociatyLeave)), 0);
    EXPECT_EQ(valueOf(role.record().guild_leader_id), 0u);
    EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    // The first count was taken before the application, so joining and leaving must bring the
    // number back to it.
    EXPECT_EQ(listed("晚风客栈")->member_count, before);
}

TEST_F(Social, AnAnswerThatComesWhileTheLeaderIsAwayWaitsForHisEntry) {
    stage("diamonds 100");
    create_bloc_req request{};
    request.name.assign("海风集团");
    request.description.assign("一起守护暮歌岛。");
    ASSERT_EQ(ask(NetGuild::RequestCreateSociaty(request)), 0);
    // Players who are in a guild already cannot be invited, so the ids from 800001 to 800039 are
    // tried until one invitation is taken. Reaching 800040 means that none was.
    uint32_t invitee = 800001;
    while (invitee < 800040 && ask(NetGuild::RequestInviteSociaty(invitee)) != 0) ++invitee;
    ASSERT_LT(invitee, 800040u) << "every computer-run player is in a guild";
    // Leaves before the time passes, so that the invited player's answer falls into the absence
    // and has to be kept until the next entry.
    logOut();
    passTime(6);
    enter();
    settle();
    ASSERT_FALSE(sociaty().events.empty());
    EXPECT_EQ(valueOf(sociaty().events.back().kind), kGuildInvitationAnswered);
    EXPECT_EQ(valueOf(sociaty().events.back().value), kGuildAnswerAccepted);
    EXPECT_EQ(ask(NetWorker::RequestSociatyList(0)), 0);
    // The founder and the invited player.
    EXPECT_EQ(listed("海风集团")->member_count, 2);
}

TEST_F(Social, AMailByNameReachesThatPlayerAndHeAnswers) {
    // Gives a computer-run player a known name, so that a mail can find him by it.
    stage("others name 800005 海边画家");
    // Every call below passes 0 as the id, which leaves the name as the one way to find the
    // receiver.
    const auto write = [&](uint32_t id, const char* name) {
        mail_info mail{.kind = mail_info::kFromPlayer, .receiver_id = id, .sender_id = role.GetRoleID()};
        mail.receiver_name.assign(name);
        mail.text.assign("你的画展什么时候开？");
        return ask(NetMail::RequestWriteMail(mail));
    };
    EXPECT_EQ(write(0, "没有这个人"), ResultCode::NoSuchRole);
    // The writer's own name is refused with the same code as a name that nobody has.
    EXPECT_EQ(write(0, "阿凯"), ResultCode::NoSuchRole);
    EXPECT_EQ(write(0, "海边画家"), 0);
    // Read after the mail was sent and before time passes, so the difference below is the answer
    // alone.
    const uint32_t unread = logic.mail().unreadCount();
    passTime(10);
    settle();
    EXPECT_EQ(logic.mail().unreadCount(), unread + 1);
    ASSERT_FALSE(logic.mail().playerMails.empty());
    EXPECT_EQ(logic.mail().playerMails.back().sender_name.view(), "海边画家");
}

TEST_F(Social, TheRankingTiersEndAtTheirLastPlaces) {
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::EnterRechargeReward)), 0);
    // A role that has not recharged has no place in the ranking, which is told as 0.
    EXPECT_EQ(valueOf(logic.activity().rechargeRanking.own_rank), 0u);
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::RechargeRewardList)), 0);
    const auto& tiers = AcuRechargeRewardManager::getInstance()->rankTiers;
    std::vector<uint32_t> keys;
    for (const auto& [key, tier] : tiers) {
        keys.push_back(key);
        EXPECT_FALSE(tier.rewards.empty());
    }
    // Each key is the last place of its tier: place 7 belongs to the tier with key 10, place 11 to
    // the one with key 20. The keys are compared in the order in which the tiers are stored, so
    // that order matters too.
    EXPECT_EQ(keys, (std::vector<uint32_t>{1, 2, 3, 10, 20}));
}

}  // namespace
