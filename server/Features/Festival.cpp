// The festival: its props found while it runs count on a board of the game server, where the computer-run players
// collect theirs too, and the week's prop is the one that the main screen advertises. When a week of the festival
// ends, and when the festival itself does, each player of flesh and blood on a band of its rank rewards gets the
// band's card once, at once if he plays (the week's reward) and else by mail, and the boards start anew.

#include <algorithm>
#include <ctime>

#include "ActivityRecords.h"
#include "ActivityTables.h"
#include "Boards.h"
#include "Calendar.h"
#include "Feature.h"
#include "Format.h"
#include "Mailbox.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCommonConfigTable.h"
#include "RewardTables.h"
#include "TimeUnits.h"
#include "TurnTable.h"

namespace server {
namespace {

constexpr uint8_t kFestivalRunning = 2;
constexpr size_t kRankingSize = 20;
constexpr uint32_t kMostFirstProps = 40;
constexpr uint32_t kMostPropsAtOnce = 2;
/// How soon after its end a festival's places are paid.
constexpr uint32_t kEndCheckSeconds = 300;
constexpr auto kPlaceMail = "节日活动已结束，你名列第%u名，奖励随信附上，请查收。";
constexpr auto kWeekPlaceMail = "节日活动本周已结束，你名列第%u名，奖励随信附上，请查收。";
/// What the client takes the week's reward for: any kind shows the cards.
constexpr uint8_t kRewardFestivalWeek = 12;

/// Which festival the boards count for, and the ends that staging gave festivals.
struct FestivalRun {
    static constexpr auto kName = "festival run";
    /// 0 until a festival is seen to run: a save made before this was kept counts for the one running then.
    uint32_t counted = 0;
    std::map<uint32_t, uint32_t> stagedEnds;
    WIRE_FIELDS(counted, stagedEnds)
};

/// The week of the festival whose places were paid last, counted from 1; 0 until a week is seen to run.
struct FestivalWeekPaid {
    static constexpr auto kName = "festival week paid";
    uint32_t week = 0;
    WIRE_FIELDS(week)
};

std::vector<uint32_t> festivalProps() {
    SFPropId props{};
    QXCommonConfigTable::getInstance()->getSFPropId(props);
    return {props.begin(), props.end()};
}

uint32_t endOf(World& world, const FestivalRecord& festival) {
    const auto& staged = world.state<FestivalRun>().stagedEnds;
    const auto end = staged.find(festival.id);
    return end != staged.end() ? end->second : static_cast<uint32_t>(festival.start + festival.seconds);
}

/// The one that runs now, if any.
const FestivalRecord* runningFestival(World& world) {
    for (const FestivalRecord& festival : QXFestivalTable::getInstance()->rows())
        if (festival.enabled && festival.start <= now() && now() < endOf(world, festival)) return &festival;
    return nullptr;
}

std::vector<uint32_t> serversOf(World& world) {
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (std::ranges::find(servers, role.serverId) == servers.end()) servers.push_back(role.serverId);
    return servers;
}

Board& keptBoard(World& world, uint32_t serverId) {
    return world.state<Board>("festival " + std::to_string(serverId));
}

const FestivalRankRewardRecord* bandOf(uint32_t place) {
    return QXFestivalRankRewardTable::getInstance()->firstWhere(
        [place](const FestivalRankRewardRecord& band) { return place <= band.lowestRank; });
}

/// The computer-run players hold their places and get nothing. At a week's end a player in the game has his card at
/// once, with the week's reward.
void payPlaces(World& world, const Board& board, bool weekEnds) {
    for (uint32_t place = 1; place <= board.size(); ++place) {
        const FestivalRankRewardRecord* band = bandOf(place);
        if (!band) return;
        const uint32_t holder = board.at(place).roleId;
        if (world.isComputerRun(holder)) continue;
        Player& player = world.player(holder);
        if (weekEnds && player.isInGame()) {
            player.takeRewards();
            player.grant(band->reward);
            player.push(Cmd::WeekFestivalReward, player.reward(kRewardFestivalWeek));
            continue;
        }
        sendSystemMail(player, Utility::Format(weekEnds ? kWeekPlaceMail : kPlaceMail, place), {{band->reward, 1}});
    }
}

/// Once the festival that the boards count for is over, they are paid and emptied, in one go.
void settleEnded(World& world) {
    FestivalRun& run = world.state<FestivalRun>();
    const FestivalRecord* running = runningFestival(world);
    if (run.counted == 0 || (running && running->id == run.counted)) return;
    for (const uint32_t serverId : serversOf(world)) {
        Board& board = keptBoard(world, serverId);
        payPlaces(world, board, false);
        board.clear();
    }
    run.counted = 0;
    world.state<FestivalWeekPaid>().week = 0;
}

/// When a week of the running festival has ended, its places are paid and the boards start anew for the next week.
void settleEndedWeek(World& world) {
    const FestivalRecord* running = runningFestival(world);
    if (!running) return;
    const uint32_t week = calendar::festivalWeekNumber(now(), festivalStart()) + 1;
    FestivalWeekPaid& paid = world.state<FestivalWeekPaid>();
    if (paid.week != 0 && paid.week < week)
        for (const uint32_t serverId : serversOf(world)) {
            Board& board = keptBoard(world, serverId);
            payPlaces(world, board, true);
            board.clear();
        }
    paid.week = week;
}

/// The computer-run players are on it from the first look, with what they have found so far.
Board& boardOf(World& world, uint32_t serverId) {
    FestivalRun& run = world.state<FestivalRun>();
    if (const FestivalRecord* running = runningFestival(world); running && run.counted != running->id) {
        settleEnded(world);
        run.counted = running->id;
    }
    settleEndedWeek(world);
    Board& board = keptBoard(world, serverId);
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
    const FestivalRecord* festival = runningFestival(player.world());
    if (!festival) return reply;
    const Board& board = boardOf(player);
    reply.state = kFestivalRunning;
    // The board is paid and starts anew each week, so the page counts to the week's end, or to the festival's.
    reply.seconds_left =
        std::min(endOf(player.world(), *festival), calendar::festivalWeek(now(), festivalStart()).closes) - now();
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
    if (!runningFestival(player.world())) return;
    const std::vector<uint32_t> props = festivalProps();
    if (std::ranges::find(props, gained.templateId) != props.end()) boardOf(player).add(player.id(), 1);
}

void othersCollect(World& world) {
    if (!runningFestival(world)) return;
    for (const uint32_t serverId : serversOf(world)) {
        Board& board = boardOf(world, serverId);
        for (const uint32_t id : computerRunPlayers(world, serverId))
            if (const uint32_t found = world.dice().between(0, kMostPropsAtOnce)) board.add(id, found);
    }
}

/// `ends SECONDS` ends the running festival that many seconds from now; `props N` puts the player on the board with
/// that many props found.
void stageFestival(Staging& staging, Words& words) {
    World& world = staging.world;
    const FestivalRecord* running = runningFestival(world);
    require(running != nullptr, ResultCode::ActivityOver);
    if (words.take("ends")) {
        const auto seconds = static_cast<uint32_t>(words.number(INT32_MAX));
        words.finish();
        world.state<FestivalRun>().stagedEnds[running->id] = now() + seconds;
        return;
    }
    require(words.take("props"), ResultCode::Unknown);
    Player& player = staging;
    const auto props = static_cast<int64_t>(words.number(UINT16_MAX));
    words.finish();
    boardOf(player).set(player.id(), props);
}

const Feature festival([](Routes& routes) {
    routes.request(Cmd::FestivalState, showRanking);
    routes.on(countProp);
    routes.othersEvery("festival props", others::kCollectFestivalPropsEvery, othersCollect);
    routes.every("festival end", kEndCheckSeconds, [](World& world) {
        settleEnded(world);
        settleEndedWeek(world);
    });
    routes.word("festival", "ends SECONDS | props N", stageFestival);
});

}  // namespace
}  // namespace server
