// The contest: in the rounds of the server's calendar the players of a game server win points by beating one another,
// the computer-run players too, then it rests before a new round begins from nothing. Each player is offered three
// opponents at a time, each with the points that beating him brings. When a round ends, every player of flesh and
// blood on a band of the contest's rank rewards gets its gift package by mail, once, whether he is there or not.

#include "ArenaRecords.h"
#include "Boards.h"
#include "Calendar.h"
#include "Chat.h"
#include "Duels.h"
#include "Feature.h"
#include "Format.h"
#include "GirlRecords.h"
#include "Mailbox.h"
#include "OpenLevels.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCommonConfigTable.h"
#include "RewardTables.h"
#include "Shop.h"
#include "ShopTables.h"

namespace server {
namespace {

constexpr uint32_t kRunning = 2, kResting = 1;
constexpr size_t kOpponentsOffered = 3;
/// A new offer is drawn from this many of those nearest in worth.
constexpr size_t kOfferWindow = 8;
constexpr uint32_t kRefreshSeconds = 600;
constexpr uint32_t kEnergyAContest = 5;
/// The only kind of fight that the contest holds, whatever a request names.
constexpr uint32_t kContestFightType = 1002;
constexpr uint32_t kExtraContestGoods = 10009;
constexpr size_t kRankingShown = 10;
/// What beating an equal brings; a stronger opponent brings more, a weaker less.
constexpr int64_t kEvenPoints = 15, kFewestPoints = 8, kMostPoints = 30;
constexpr uint32_t kOthersMostPoints = 400;
/// The second option offers opponents this much stronger, in percent of the player's worth.
constexpr uint32_t kStrongerPercent = 150;
constexpr uint8_t kRewardContest = 4;
/// A purse of coins for every victory.
constexpr uint32_t kVictoryPrize = 141201;
/// How soon after its end a round is seen to be over when nobody looks at the contest.
constexpr uint32_t kRoundCheckSeconds = 300;
constexpr auto kPlaceMail = "争霸赛本轮已结束，你名列第%u名，奖励随信附上，请查收。";

struct Round {
    static constexpr auto kName = "contest";
    uint32_t state = 0;
    uint32_t endTime = 0;
    uint32_t number = 0;
    WIRE_FIELDS(state, endTime, number)
};

/// Apart from the round, so that a save made before the places were paid reads as it did.
struct PlacesPaid {
    static constexpr auto kName = "contest places paid";
    /// The last round whose places went out.
    uint32_t round = 0;
    WIRE_FIELDS(round)
};

struct Offered {
    uint32_t roleId = 0;
    uint16_t points = 0;
};

struct Contender {
    static constexpr auto kName = "contender";
    uint32_t round = 0;
    /// By option: whom the player may fight now.
    std::map<uint8_t, std::vector<Offered>> offers;
    uint32_t nextFreeRefresh = 0;
    bool refreshAfterWin = false;
    WIRE_FIELDS(round, offers, nextFreeRefresh, refreshAfterWin)
};

Board& pointsOf(World& world, uint32_t serverId) {
    return world.state<Board>("contest points " + std::to_string(serverId));
}

/// The computer-run players start each round with some points of their own.
void beginRound(World& world, Round& round, uint32_t end) {
    round = {kRunning, end, round.number + 1};
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (std::ranges::find(servers, role.serverId) == servers.end()) servers.push_back(role.serverId);
    for (const uint32_t serverId : servers) {
        Board& board = pointsOf(world, serverId);
        board.clear();
        for (const uint32_t id : computerRunPlayers(world, serverId))
            board.set(id, world.dice().between(0, kOthersMostPoints));
    }
}

const ContestRankRewardRecord* bandOf(uint32_t place) {
    return QXContestRankRewardTable::getInstance()->firstWhere(
        [place](const ContestRankRewardRecord& band) { return place <= band.lowestRank; });
}

/// Before the board of the round is cleared: the computer-run players hold their places and get nothing.
void payPlaces(World& world, uint32_t roundNumber) {
    PlacesPaid& paid = world.state<PlacesPaid>();
    if (paid.round >= roundNumber) return;
    paid.round = roundNumber;
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (std::ranges::find(servers, role.serverId) == servers.end()) servers.push_back(role.serverId);
    for (const uint32_t serverId : servers) {
        const Board& board = pointsOf(world, serverId);
        for (uint32_t place = 1; place <= board.size(); ++place) {
            const ContestRankRewardRecord* band = bandOf(place);
            if (!band) break;
            const uint32_t holder = board.at(place).roleId;
            if (world.isComputerRun(holder)) continue;
            const GiftPackageRecord* package =
                QXGiftPackageTable::getInstance()->getData(static_cast<uint16_t>(band->reward));
            if (!package) continue;
            sendSystemMail(world.player(holder), Utility::Format(kPlaceMail, place), package->contents);
        }
    }
}

/// The calendar's first round to open after `time`.
uint32_t nextOpening(uint32_t time) {
    const Window run = calendar::contestRound(time);
    return run.opens > time ? run.opens : calendar::contestRound(run.closes).opens;
}

/// It rests until the calendar's next round.
void endRound(World& world, Round& round, uint32_t end) {
    payPlaces(world, round.number);
    round = {kResting, nextOpening(end), round.number};
}

/// Brought up to now: a round that has ended rests, and one that has rested starts anew, as the calendar has them.
Round& roundOf(World& world) {
    Round& round = world.state<Round>();
    if (round.state == 0) {
        const Window run = calendar::contestRound(now());
        if (run.runsAt(now()))
            beginRound(world, round, run.closes);
        else
            round = {kResting, run.opens, 0};
    }
    while (round.endTime <= now()) {
        if (round.state == kRunning)
            endRound(world, round, round.endTime);
        else
            beginRound(world, round, calendar::contestRound(round.endTime).closes);
    }
    return round;
}

Contender& contenderOf(Player& player) {
    Contender& contender = player.state<Contender>();
    const uint32_t round = roundOf(player.world()).number;
    if (contender.round != round) contender = {round, {}, 0, false};
    return contender;
}

uint16_t pointsFor(Player& player, Player& opponent) {
    const int64_t own = std::max<int64_t>(worthOf(player), 1);
    const int64_t points = kEvenPoints + (static_cast<int64_t>(worthOf(opponent)) - own) * kEvenPoints / own;
    return static_cast<uint16_t>(std::clamp(points, kFewestPoints, kMostPoints));
}

bool offeredNow(const Contender& contender, uint32_t roleId) {
    for (const auto& [option, offer] : contender.offers)
        if (std::ranges::any_of(offer, [roleId](const Offered& each) { return each.roleId == roleId; })) return true;
    return false;
}

/// The round's first offer is the three nearest to the option's worth. A later one, by a refresh or by the other
/// option, leaves out whoever either option offers now, so that it shows others where there are others: three drawn
/// from the nearest of the rest, and when too few are left, the nearest of those offered fill it up. Nearest first.
std::vector<Offered> makeOffer(Player& player, const Contender& contender, uint8_t option) {
    const uint32_t worth = worthOf(player);
    const uint32_t wanted = option == 0 ? worth : worth / 100 * kStrongerPercent;
    const std::vector<uint32_t> nearest =
        playersNearWorth(player.world(), serverOf(player), wanted, kOfferWindow + kOpponentsOffered * 2, player.id());
    const bool first = std::ranges::all_of(contender.offers, [](const auto& offer) { return offer.second.empty(); });
    std::vector<uint32_t> fresh, offeredBefore;
    for (const uint32_t id : nearest) {
        if (offeredNow(contender, id))
            offeredBefore.push_back(id);
        else if (fresh.size() < (first ? kOpponentsOffered : kOfferWindow))
            fresh.push_back(id);
    }
    std::vector<uint32_t> chosen;
    if (first) chosen = std::exchange(fresh, {});  // no draw, so the dice stay as they were
    while (chosen.size() < kOpponentsOffered && !fresh.empty()) {
        const auto at = fresh.begin() + player.world().dice().between(0, static_cast<uint32_t>(fresh.size()) - 1);
        chosen.push_back(*at);
        fresh.erase(at);
    }
    for (const uint32_t id : offeredBefore)
        if (chosen.size() < kOpponentsOffered) chosen.push_back(id);
    std::ranges::sort(chosen, {}, [&](uint32_t id) { return std::ranges::find(nearest, id) - nearest.begin(); });
    std::vector<Offered> offer;
    for (const uint32_t id : chosen) offer.push_back({id, pointsFor(player, player.world().player(id))});
    return offer;
}

OpponentList listOf(Player& player, const std::vector<Offered>& offer, uint32_t refreshIn) {
    OpponentList list{};
    list.values[1] = refreshIn;
    for (const Offered& each : offer) {
        opponent_brief_info brief = briefOf(player.world().player(each.roleId));
        brief.rank = each.points;  // the points that a victory brings
        list.entries.push_back(brief);
    }
    return list;
}

/// `wanted` 0 asks for new opponents, which is free once the countdown is over or right after a victory.
OpponentList offerOpponents(Player& player, uint8_t option, const opponent_list_req& request) {
    require(roundOf(player.world()).state == kRunning, ResultCode::ActivityOver);
    Contender& contender = contenderOf(player);
    std::vector<Offered>& offer = contender.offers[option];
    const bool refresh = request.wanted == opponent_list_req::kRefresh;
    if (refresh) {
        require(contender.refreshAfterWin || now() >= contender.nextFreeRefresh,
                ResultCode::OpponentRefreshCoolingDown);
        if (!contender.refreshAfterWin) contender.nextFreeRefresh = now() + kRefreshSeconds;
        contender.refreshAfterWin = false;
    }
    if (refresh || offer.empty()) offer = makeOffer(player, contender, option);
    const uint32_t nextFree = contender.nextFreeRefresh;
    return listOf(player, offer, nextFree > now() ? nextFree - now() : 0);
}

enter_contest_res enterContest(Player& player) {
    const Round& round = roundOf(player.world());
    const Board& board = pointsOf(player.world(), serverOf(player));
    return {static_cast<uint32_t>(board.valueOf(player.id()).value_or(0)), board.rankOf(player.id()), round.state,
            round.endTime};
}

contest_rank_list listRanking(Player& player) {
    roundOf(player.world());
    const Board& board = pointsOf(player.world(), serverOf(player));
    contest_rank_list list;
    uint16_t place = 0;
    for (const BoardEntry& entry : board.top(kRankingShown)) {
        opponent_brief_info brief = briefOf(player.world().player(entry.roleId));
        brief.shown_power = static_cast<uint32_t>(entry.value);
        brief.rank = ++place;
        list.ranking.push_back(brief);
    }
    return list;
}

/// The reward goes out before the reply, whose end starts the playback.
contest_fight_res contest(Player& player, const player_fight_req& request) {
    require(roundOf(player.world()).state == kRunning, ResultCode::ActivityOver);
    Contender& contender = contenderOf(player);
    const Offered* offered = nullptr;
    for (const auto& [option, offer] : contender.offers)
        for (const Offered& each : offer)
            if (each.roleId == request.opponent_id) offered = &each;
    require(offered != nullptr, ResultCode::NoSuchTarget);
    require(player.role().GetContestLeftTimes() > 0, ResultCode::NoContestTriesLeft);
    player.spend(CostTypeEnum::Energy, kEnergyAContest);
    player.role().SetContestLeftTimes(player.role().GetContestLeftTimes() - 1);

    const uint16_t points = offered->points;
    PlayerFight fight = fightPlayer(player, player.world().player(request.opponent_id), kContestFightType);
    Board& board = pointsOf(player.world(), serverOf(player));
    if (fight.won) {
        board.add(player.id(), points);
        contender.refreshAfterWin = true;
        player.grant(kVictoryPrize);
        player.push(Cmd::ContestReward, player.reward(kRewardContest, points));
    } else if (!board.valueOf(player.id())) {
        board.set(player.id(), 0);
    }
    fight.record.new_value = player.role().getEnergy();
    return {static_cast<uint32_t>(board.valueOf(player.id()).value_or(0)), board.rankOf(player.id()), fight.record};
}

/// Tries serve only the round under way: an ended one sells none.
contest_buy_count_res buyContests(Player& player, uint8_t purchases) {
    require(roundOf(player.world()).state == kRunning, ResultCode::ActivityOver);
    require(purchases > 0, ResultCode::WrongTaskCount);
    const auto each =
        static_cast<uint32_t>(QXCommonConfigTable::getInstance()->getDValue(Setting::ContestChallengesBought));
    const uint32_t left = player.role().GetContestLeftTimes() + each * purchases;
    require(left <= UINT8_MAX, ResultCode::PurchaseLimitReached);
    uint32_t unit = 0;
    requireSuccess(
        QXShopTable::getInstance()->getPrice(kExtraContestGoods, boughtToday(player, kExtraContestGoods), unit));
    player.spend(CostTypeEnum::Diamonds, unit * purchases);
    player.role().SetContestLeftTimes(static_cast<uint8_t>(left));
    const uint8_t bought = notePurchase(player, kExtraContestGoods, purchases);
    return {static_cast<uint8_t>(left), bought, player.role().getDiamond()};
}

/// `over` ends the round now, `running` begins a new one, `points N` gives the player that many points and
/// `tries N` that many contests for today.
void stageContest(Staging& staging, Words& words) {
    World& world = staging.world;
    Round& round = roundOf(world);
    if (words.take("over")) {
        words.finish();
        endRound(world, round, now());
        return;
    }
    if (words.take("running")) {
        words.finish();
        if (round.state == kRunning) payPlaces(world, round.number);
        beginRound(world, round, now() + calendar::kContestRoundSeconds);
        return;
    }
    Player& player = staging;
    if (words.take("tries")) {
        // The client reads them with the role at its next entry.
        player.role().SetContestLeftTimes(static_cast<uint8_t>(words.number(UINT8_MAX)));
        return words.finish();
    }
    require(words.take("points"), ResultCode::Unknown);
    const auto points = static_cast<int64_t>(words.number(UINT16_MAX));
    words.finish();
    pointsOf(world, serverOf(player)).set(player.id(), points);
}

// ---- What the others do by themselves ----

constexpr uint32_t kMostOthersFighting = 5;
enum EventKind : uint8_t { kContestLost = 155 };

/// A few of the computer-run players win fights among themselves; and one near the player's worth challenges a player
/// in the game who has points: a win takes from him what it brings the victor, and he hears of the loss.
void othersContest(World& world) {
    if (roundOf(world).state != kRunning) return;
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (std::ranges::find(servers, role.serverId) == servers.end()) servers.push_back(role.serverId);
    for (const uint32_t serverId : servers) {
        const std::vector<uint32_t> others = computerRunPlayers(world, serverId);
        Board& board = pointsOf(world, serverId);
        for (uint32_t fights = world.dice().between(1, kMostOthersFighting); fights > 0; --fights) {
            const uint32_t winner = world.dice().pick(others);
            board.add(winner, world.dice().between(kFewestPoints, kMostPoints));
        }
    }
    others::onEachTarget(world, [&](Player& player) {
        Board& board = pointsOf(world, serverOf(player));
        const int64_t own = board.valueOf(player.id()).value_or(0);
        if (own <= 0) return;
        std::vector<uint32_t> challengers;
        for (const uint32_t id :
             playersNearWorth(world, serverOf(player), worthOf(player), kOpponentsOffered * 2, player.id()))
            if (world.isComputerRun(id)) challengers.push_back(id);
        if (challengers.empty()) return;
        Player& challenger = world.player(world.dice().pick(challengers));
        if (!fightPlayer(challenger, player, kContestFightType).won) return;
        const int64_t points = std::min<int64_t>(pointsFor(challenger, player), own);
        board.add(challenger.id(), points);
        board.add(player.id(), -points);
        sendEvent(player, kContestLost, &challenger, static_cast<uint32_t>(points));
    });
}

const Feature contestFeature([](Routes& routes) {
    routes.request(Cmd::EnterContest, enterContest);
    routes.request(Cmd::ContestRankList, listRanking);
    routes.request(Cmd::FirstContesters,
                   [](Player& player, const opponent_list_req& request) { return offerOpponents(player, 0, request); });
    routes.request(Cmd::SecondContesters,
                   [](Player& player, const opponent_list_req& request) { return offerOpponents(player, 1, request); });
    routes.request(Cmd::StartContest, contest);
    routes.request(Cmd::ContestBuyCount, buyContests);
    routes.openFrom([] { return OpenLevel::Contest; },
                    {Cmd::EnterContest, Cmd::ContestRankList, Cmd::FirstContesters, Cmd::SecondContesters,
                     Cmd::StartContest, Cmd::ContestBuyCount});
    routes.every("contest round", kRoundCheckSeconds, [](World& world) { roundOf(world); });
    routes.othersEvery("others contest", others::kContestEvery, othersContest);
    routes.word("contest", "over | running | points N | tries N", stageContest);
});

}  // namespace
}  // namespace server
