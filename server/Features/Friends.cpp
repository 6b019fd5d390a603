// Friends, enemies and provokers, each role's own view of the others (the one who adds is the one who counts him);
// and the search for other players.
#include <algorithm>

#include "Chat.h"
#include "Feature.h"
#include "OthersDoings.h"
#include "Population.h"
#include "Relations.h"
#include "SocialRecords.h"

namespace server {
namespace {

constexpr size_t kSearchPage = 10;
constexpr uint8_t kBefriended = 153;
constexpr uint8_t kAnyRelation = kRelationFriend | kRelationEnemy | kRelationProvoker;

/// A role that the player may name: one of his own game server.
Player& otherOnServer(Player& player, uint32_t roleId) {
    World& world = player.world();
    require(world.roleExists(roleId) && world.entry(roleId).serverId == serverOf(player), ResultCode::NoSuchRole);
    require(roleId != player.id(), ResultCode::NoSuchTarget);
    return world.player(roleId);
}

Counted<uint8_t, relation_info> listRelations(Player& player) {
    Counted<uint8_t, relation_info> list;
    for (const uint32_t other : relatedTo(player, kAnyRelation)) list.push_back({other, relationOf(player, other), {}});
    return list;
}

void changeRelation(Player& player, const relation_opt_req& change) {
    Player& other = otherOnServer(player, change.role_id);
    if (change.operation == relation_opt_req::kRemove) return setRelation(player, other.id(), 0);
    require(change.operation == relation_opt_req::kAdd, ResultCode::NoSuchTarget);
    require(change.flags == kRelationFriend || change.flags == kRelationEnemy, ResultCode::NoSuchTarget);

    const uint8_t before = relationOf(player, other.id());
    if ((before & change.flags) == 0 && relatedTo(player, change.flags).size() >= kMostOfAKind)
        refuse(change.flags == kRelationFriend ? ResultCode::FriendsFull : ResultCode::EnemiesFull);
    setRelation(player, other.id(), change.flags);
    if (change.flags == kRelationFriend && (before & kRelationFriend) == 0) sendEvent(other, kBefriended, &player);
}

/// How the player sees another in his lists: with what the other did to him.
opponent_brief_info listedBrief(Player& player, Player& other) {
    opponent_brief_info brief = briefOf(other);
    brief.relation_flags = deedsOf(player, other.id());
    return brief;
}

BriefList briefsOf(Player& player, const RoleIdList& ids) {
    World& world = player.world();
    BriefList briefs;
    for (const uint32_t id : ids)
        if (world.roleExists(id) && world.entry(id).serverId == serverOf(player))
            briefs.push_back(listedBrief(player, world.player(id)));
    return briefs;
}

/// A role searches at a person's pace, as he speaks: a sixth search within the span is refused as too fast.
constexpr size_t kMostSearchesAtOnce = 5;
constexpr uint32_t kSearchSpan = 30;

/// When the role's last searches went out, the oldest first.
struct SearchPace {
    static constexpr auto kName = "search pace";
    std::vector<uint32_t> lately;
    WIRE_FIELDS(lately)
};

/// Suggestions go on from the last of the previous page; a name matches the roles whose names hold it. Names are
/// looked for in the roles' listings, and only those found are loaded.
BriefList search(Player& player, const search_friend_req& request) {
    std::vector<uint32_t>& lately = player.state<SearchPace>().lately;
    std::erase_if(lately, [](uint32_t at) { return at + kSearchSpan <= now() || at > now(); });
    require(lately.size() < kMostSearchesAtOnce, ResultCode::ChatTooFast);
    lately.push_back(now());

    World& world = player.world();
    BriefList found;
    const std::string name = request.name.str();
    std::vector<uint32_t> ids;
    world.eachListed(serverOf(player), [&](uint32_t id, const Listing& listing) {
        const bool matches = request.kind == search_friend_req::kByName
                                 ? !name.empty() && listing.name.find(name) != std::string::npos
                                 : id > request.after_role_id;
        if (matches && id != player.id()) ids.push_back(id);
        return ids.size() < kSearchPage;
    });
    for (const uint32_t id : ids) found.push_back(listedBrief(player, world.player(id)));
    return found;
}

/// Those near his level whom he counts neither a friend nor a provoker yet.
constexpr size_t kProvokersToChooseFrom = 8;

/// A computer-run player near his level provokes a player in the game, who counts him a provoker from then on.
void provokeSomeone(World& world) {
    others::onEachTarget(world, [&](Player& player) {
        if (relatedTo(player, kRelationProvoker).size() >= kMostOfAKind) return;
        std::vector<uint32_t> candidates;
        for (const uint32_t id :
             playersNearLevel(world, serverOf(player), player.role().getLevel(), kProvokersToChooseFrom, player.id()))
            if (world.isComputerRun(id) && (relationOf(player, id) & (kRelationFriend | kRelationProvoker)) == 0)
                candidates.push_back(id);
        if (candidates.empty()) return;
        const uint32_t provoker = world.dice().pick(candidates);
        setRelation(player, provoker, relationOf(player, provoker) | kRelationProvoker);
    });
}

/// `server relation ID FLAGS`: how the role in the game sees that one; 4 makes him a provoker.
void stageRelation(Player& player, Words& words) {
    const uint32_t other = words.number();
    const auto flags = static_cast<uint8_t>(words.number(kAnyRelation));
    words.finish();
    otherOnServer(player, other);
    setRelation(player, other, flags);
}

/// `server friends N`: so many computer-run friends, for the list's limit.
void stageFriends(Player& player, Words& words) {
    const uint32_t count = words.number(kMostOfAKind);
    words.finish();
    for (const uint32_t id : relatedTo(player, kRelationFriend)) setRelation(player, id, 0);
    const std::vector<uint32_t> others = computerRunPlayers(player.world(), serverOf(player));
    for (uint32_t i = 0; i < count && i < others.size(); ++i)
        setRelation(player, others[others.size() - 1 - i], kRelationFriend);
}

const Feature friends([](Routes& routes) {
    routes.request(Cmd::RelationList, listRelations);
    routes.request(Cmd::OptRelation, changeRelation);
    routes.request(Cmd::BriefList, briefsOf);
    routes.request(Cmd::SearchFriends, search);
    routes.othersEvery("others provoke", others::kProvokeHimEvery, provokeSomeone);
    routes.word("relation", "ID FLAGS", stageRelation);
    routes.word("friends", "N", stageFriends);
});

}  // namespace
}  // namespace server
