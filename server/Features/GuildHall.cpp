// Founding, joining, running and leaving guilds. Computer-run leaders answer an application, and computer-run players
// an invitation, a few seconds later; a player who leads hears of applications as events.
#include <algorithm>
#include <set>

#include "Chat.h"
#include "FairText.h"
#include "Feature.h"
#include "Guilds.h"
#include "Population.h"
#include "RoleTables.h"

namespace server {
namespace {

constexpr uint8_t kFoundingLevel = 1;
constexpr uint32_t kAnswerSeconds = 5;
constexpr auto kApplicationErrand = "guild application";
constexpr auto kInvitationErrand = "guild invitation";
constexpr size_t kMostListed = 255;
/// What the guild screens let a player type: five Chinese characters of name, thirty of declaration.
constexpr size_t kLongestNameBytes = 15;
constexpr size_t kLongestDeclarationBytes = 90;

/// Invitations that await their answer, by the invitee: the leaders who sent them.
struct Invitations {
    static constexpr auto kName = "guild invitations";
    std::map<uint32_t, std::set<uint32_t>> leadersByInvitee;
    WIRE_FIELDS(leadersByInvitee)
};

void keepInvitation(World& world, uint32_t inviteeId, uint32_t leaderId) {
    world.state<Invitations>().leadersByInvitee[inviteeId].insert(leaderId);
}

/// Takes the invitation away; refuses if that leader has not invited the role.
void takeInvitation(Player& invitee, uint32_t leaderId) {
    auto& pending = invitee.world().state<Invitations>().leadersByInvitee;
    const auto leaders = pending.find(invitee.id());
    require(leaders != pending.end() && leaders->second.erase(leaderId) != 0, ResultCode::NoSuchGuild);
    if (leaders->second.empty()) pending.erase(leaders);
}

Guild& ownGuild(Player& player) {
    return found(guildOf(player), ResultCode::NotInGuild);
}

Guild& ledGuild(Player& player) {
    Guild& guild = ownGuild(player);
    require(guild.leaderId == player.id(), ResultCode::NotGuildLeader);
    return guild;
}

const BlocRecord& levelRow(uint32_t level, int missing) {
    return found(QXBlocTable::getInstance()->getData(static_cast<uint8_t>(level)), missing);
}

void tellMembers(World& world, const Guild& guild, uint8_t kind, Player& actor, uint32_t except) {
    for (const uint32_t member : guild.members)
        if (member != except) sendEvent(world.player(member), kind, &actor, 0, member);
}

Counted<uint8_t, bloc_info> listGuilds(Player& player, uint32_t /*start*/) {
    World& world = player.world();
    Counted<uint8_t, bloc_info> list;
    for (const Guild* guild : guildsOn(world, serverOf(player))) {
        if (list.size() >= kMostListed) break;
        list.push_back(infoOf(world, *guild));
    }
    return list;
}

BriefList listMembers(Player& player, uint32_t guildId) {
    World& world = player.world();
    const Guild* guild = guildLedBy(world, guildId);
    require(guild != nullptr && guild->serverId == serverOf(player), ResultCode::NoSuchGuild);
    BriefList members;
    for (const uint32_t id : guild->members) {
        if (members.size() >= kMostListed) break;
        members.push_back(briefOf(world.player(id)));
    }
    return members;
}

/// A declaration that the guild screens would not send is refused as a body that no client writes, there being no
/// code that names it. An unfit name is one that cannot be had, as a role's is.
void requireFairDeclaration(std::string_view declaration) {
    requireFairText(declaration, kLongestDeclarationBytes, ResultCode::BodySizeMismatch);
}

void establish(Player& player, const create_bloc_req& request) {
    require(guildOf(player) == nullptr, ResultCode::InAnotherGuild);
    const std::string name = request.name.str();
    require(!name.empty(), ResultCode::GuildNameTaken);
    requireFairText(name, kLongestNameBytes, ResultCode::GuildNameTaken);
    requireFairDeclaration(request.description.view());
    require(guildNamed(player.world(), serverOf(player), name) == nullptr, ResultCode::GuildNameTaken);
    player.spend(CostTypeEnum::Diamonds, levelRow(kFoundingLevel, ResultCode::NoGuildRecord).diamondCost);
    // No totals go with the answer: the client takes the price itself, and would take it twice.
    foundGuild(player, name, request.description.str());
}

void upgrade(Player& player) {
    Guild& guild = ledGuild(player);
    const BlocRecord& next = levelRow(guild.level + 1, ResultCode::NoGuildRecord);
    player.spend(CostTypeEnum::Diamonds, next.diamondCost);
    guild.level = next.id;
}

void changeDeclaration(Player& player, const modify_bloc_desc_req& request) {
    Guild& guild = ledGuild(player);
    requireFairDeclaration(request.description.view());
    guild.declaration = request.description.str();
}

void dissolve(Player& player) {
    World& world = player.world();
    Guild& guild = ledGuild(player);
    tellMembers(world, guild, kGuildDissolved, player, player.id());
    disbandGuild(world, guild);
}

void quit(Player& player) {
    World& world = player.world();
    Guild& guild = ownGuild(player);
    if (guild.leaderId == player.id()) return dissolve(player);
    leaveGuild(guild, player);
    sendEvent(world.player(guild.leaderId), kGuildMemberLeft, &player, 0, guild.leaderId);
}

void kick(Player& player, uint32_t memberId) {
    World& world = player.world();
    Guild& guild = ledGuild(player);
    require(memberId != player.id(), ResultCode::CannotKickSelf);
    require(std::ranges::count(guild.members, memberId) != 0, ResultCode::NoSuchTarget);
    Player& member = world.player(memberId);
    leaveGuild(guild, member);
    sendEvent(member, kGuildKickedOut, &player, 0, memberId);
}

void apply(Player& player, uint32_t guildId) {
    World& world = player.world();
    require(guildOf(player) == nullptr, ResultCode::InAnotherGuild);
    Guild* guild = guildLedBy(world, guildId);
    require(guild != nullptr && guild->serverId == serverOf(player), ResultCode::NoSuchGuild);
    require(!isFull(*guild), ResultCode::GuildFull);
    if (std::ranges::count(guild->applicants, player.id()) == 0) guild->applicants.push_back(player.id());
    if (world.isComputerRun(guildId))
        later(world, kAnswerSeconds, {kApplicationErrand, player.id(), BodyWriter().put(guildId).bytes()});
    else
        sendEvent(world.player(guildId), kGuildApplication, &player, player.id(), guildId);
}

/// The answer that an application gets, and the joining that an accepted one brings.
void answerApplication(World& world, Guild& guild, Player& applicant, bool accept) {
    std::erase(guild.applicants, applicant.id());
    uint32_t answer = accept ? kGuildAnswerAccepted : kGuildAnswerRefused;
    if (accept && isFull(guild)) answer = kGuildAnswerFull;
    if (accept && guildOf(applicant) != nullptr) answer = kGuildAnswerAlreadyMember;
    if (answer == kGuildAnswerAccepted) joinGuild(guild, applicant);
    sendEvent(applicant, kGuildApplicationAnswered, &world.player(guild.leaderId), answer, applicant.id());
}

void answerByComputer(World& world, const Errand& errand) {
    BodyReader in(errand.details);
    Guild* guild = guildLedBy(world, in.read<uint32_t>());
    Player& applicant = world.player(errand.roleId);
    if (guild) answerApplication(world, *guild, applicant, true);
}

bloc_confirm confirmJoin(Player& leader, const join_bloc_confirm& answer) {
    World& world = leader.world();
    Guild& guild = ledGuild(leader);
    require(std::ranges::count(guild.applicants, answer.id) != 0, ResultCode::NoSuchTarget);
    answerApplication(world, guild, world.player(answer.id), answer.answer == bloc_confirm::kAccept);
    return answer;
}

void invite(Player& leader, uint32_t roleId) {
    World& world = leader.world();
    Guild& guild = ledGuild(leader);
    require(world.roleExists(roleId) && world.entry(roleId).serverId == serverOf(leader), ResultCode::NoSuchRole);
    Player& invitee = world.player(roleId);
    require(guildOf(invitee) == nullptr, ResultCode::InAnotherGuild);
    require(!isFull(guild), ResultCode::GuildFull);
    if (world.isComputerRun(roleId)) {
        later(world, kAnswerSeconds, {kInvitationErrand, roleId, BodyWriter().put(guild.leaderId).bytes()});
    } else {
        keepInvitation(world, roleId, guild.leaderId);
        sendEvent(invitee, kGuildInvitation, &leader, guild.leaderId, roleId);
    }
}

/// What an invitation comes to: the leader hears the answer as an event.
void answerInvitation(World& world, Guild& guild, Player& invitee, bool accept) {
    uint32_t answer = accept ? kGuildAnswerAccepted : kGuildAnswerRefused;
    if (accept && isFull(guild)) answer = kGuildAnswerFull;
    if (accept && guildOf(invitee) != nullptr) answer = kGuildAnswerAlreadyMember;
    if (answer == kGuildAnswerAccepted) joinGuild(guild, invitee);
    sendEvent(world.player(guild.leaderId), kGuildInvitationAnswered, &invitee, answer, guild.leaderId);
}

void acceptByComputer(World& world, const Errand& errand) {
    BodyReader in(errand.details);
    Guild* guild = guildLedBy(world, in.read<uint32_t>());
    if (guild) answerInvitation(world, *guild, world.player(errand.roleId), true);
}

/// Only an invitation that was sent, by a guild of the invitee's own game server, can be answered.
bloc_confirm confirmInvitation(Player& invitee, const invite_bloc_confirm& answer) {
    World& world = invitee.world();
    takeInvitation(invitee, answer.id);
    Guild* guild = guildLedBy(world, answer.id);
    require(guild != nullptr && guild->serverId == serverOf(invitee), ResultCode::NoSuchGuild);
    if (answer.answer == bloc_confirm::kAccept) require(guildOf(invitee) == nullptr, ResultCode::InAnotherGuild);
    answerInvitation(world, *guild, invitee, answer.answer == bloc_confirm::kAccept);
    return answer;
}

/// `server guild apply ID`: that player asks to join the guild that the role in the game leads.
/// `server guild invite LEADER`: that guild's leader invites the role in the game.
/// `server guild kick`, `server guild dissolve`: the leader of the role's guild puts him out, or dissolves it.
void stageGuild(Player& player, Words& words) {
    World& world = player.world();
    for (const bool kicked : {true, false}) {
        if (!words.take(kicked ? "kick" : "dissolve")) continue;
        words.finish();
        const uint32_t leaderId = ownGuild(player).leaderId;
        require(leaderId != player.id(), ResultCode::CannotKickSelf);
        if (kicked)
            kick(world.player(leaderId), player.id());
        else
            dissolve(world.player(leaderId));
        return;
    }
    if (words.take("apply")) {
        Player& applicant = world.player(words.number());
        words.finish();
        Guild& guild = ledGuild(player);
        require(guildOf(applicant) == nullptr, ResultCode::InAnotherGuild);
        if (std::ranges::count(guild.applicants, applicant.id()) == 0) guild.applicants.push_back(applicant.id());
        sendEvent(player, kGuildApplication, &applicant, applicant.id(), player.id());
        return;
    }
    if (!words.take("invite")) throw Words::Misuse{};
    Guild* guild = guildLedBy(world, words.number());
    words.finish();
    require(guild != nullptr, ResultCode::NoSuchGuild);
    keepInvitation(world, player.id(), guild->leaderId);
    sendEvent(player, kGuildInvitation, &world.player(guild->leaderId), guild->leaderId, player.id());
}

const Feature guildHall([](Routes& routes) {
    routes.request(Cmd::SociatyList, listGuilds);
    routes.request(Cmd::SociatyMembers, listMembers);
    routes.request(Cmd::SociatyCreate, establish);
    routes.request(Cmd::SociatyUplevel, upgrade);
    routes.request(Cmd::SociatyModifyDesc, changeDeclaration);
    routes.request(Cmd::SociatyDelete, dissolve);
    routes.request(Cmd::SociatyLeave, quit);
    routes.request(Cmd::SociatyKick, kick);
    routes.request(Cmd::SociatyJoin, apply);
    routes.request(Cmd::SociatyJoinConfirm, confirmJoin);
    routes.request(Cmd::SociatyInvite, invite);
    routes.request(Cmd::SociatyInviteConfirm, confirmInvitation);
    routes.errand(kApplicationErrand, answerByComputer);
    routes.errand(kInvitationErrand, acceptByComputer);
    routes.word("guild", "apply ID|invite LEADER|kick|dissolve", stageGuild);
});

}  // namespace
}  // namespace server
