// The festival: its props found while it runs count on a board of the game server, where the computer-run players
// collect theirs too, and the week's prop is the one that the main screen advertises.

#include <ctime>

#include "ActivityRecords.h"
#include "ActivityTables.h"
#include "Boards.h"
#include "Feature.h"
#include "Population.h"
#include "QXCommonConfigTable.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr uint8_t kFestivalRunning = 2;
constexpr size_t kRankingSize = 20;
constexpr uint32_t kMostFirstProps = 40;
constexpr uint32_t kMostPropsAtOnce = 2;
constexpr uint32_t kOthersCollectSeconds = 900;

std::vector<uint32_t> festivalProps() {
    SFPropId props{};
    QXCommonConfigTable::getInstance()->getSFPropId(props);
    return {props.begin(), props.end()};
}

/// The one that runs now, if any.
const FestivalRecord* runningFestival() {
    for (const FestivalRecord& festival : QXFestivalTable::getInstance()->rows())
        if (festival.enabled && festival.start <= now() && now() < festival.start + festival.seconds) return &festival;
    return nullptr;
}

/// The computer-run players are on it from the first look, with what they have found so far.
Board& boardOf(World& world, uint32_t serverId) {
    Board& board = world.state<Board>("festival " + std::to_string(serverId));
    if (board.size() == 0)
        for (const uint32_t id : computerRunPlayers(world, serverId))
            board.set(id, world.dice().between(1, kMostFirstProps));
    return board;
}

Board& boardOf(Player& player) {
    return boardOf(player.world(), serverOf(player));
}

get_festival_rank_res showRanking(Player& player) {
    get_festival_rank_res reply{};
    const FestivalRecord* festival = runningFestival();
    if (!festival) return reply;
    const Board& board = boardOf(player);
    reply.state = kFestivalRunning;
    reply.seconds_left = static_cast<uint32_t>(festival->start + festival->seconds - now());
    reply.own_props = static_cast<uint32_t>(board.valueOf(player.id()).value_or(0));
    reply.own_rank = board.rankOf(player.id());
    for (const BoardEntry& entry : board.top(kRankingSize)) {
        festival_prop_info info{};
        info.role_id = entry.roleId;
        info.name = player.world().player(entry.roleId).record().name;
        info.props = static_cast<uint32_t>(entry.value);
        reply.ranking.push_back(info);
    }
    return reply;
}

void countProp(Player& player, const CardGained& gained) {
    if (!runningFestival()) return;
    const std::vector<uint32_t> props = festivalProps();
    if (std::ranges::find(props, gained.templateId) != props.end()) boardOf(player).add(player.id(), 1);
}

void othersCollect(World& world) {
    if (!runningFestival()) return;
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (std::ranges::find(servers, role.serverId) == servers.end()) servers.push_back(role.serverId);
    for (const uint32_t serverId : servers) {
        Board& board = boardOf(world, serverId);
        for (const uint32_t id : computerRunPlayers(world, serverId))
            if (const uint32_t found = world.dice().between(0, kMostPropsAtOnce)) board.add(id, found);
    }
}

const Feature festival([](Routes& routes) {
    routes.request(Cmd::FestivalState, showRanking);
    routes.on(countProp);
    routes.othersEvery("festival props", kOthersCollectSeconds, othersCollect);
});

}  // namespace
}  // namespace server
