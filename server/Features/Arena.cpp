// The three ranking boards and their arena: a ladder of places for each board of a game server, where a won
// challenge swaps the two players' places. Once a day the places are settled, and each settled place may claim
// its band's gift package once.

#include "Arena.h"

#include "ActivityTables.h"
#include "ArenaRecords.h"
#include "Boards.h"
#include "ChatNotices.h"
#include "DayMissions.h"
#include "Duels.h"
#include "Feature.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCommonConfigTable.h"
#include "RewardTables.h"
#include "Shop.h"
#include "ShopTables.h"

namespace server {
namespace {

/// Worth, attack and overall, as the client's board kinds.
constexpr uint8_t kWorthBoard = 0, kAttackBoard = 1, kBoards = 3;
constexpr size_t kRankingShown = 50;
constexpr uint32_t kOpponentsOffered = 4;
constexpr uint32_t kExtraChallengeGoods = 10001;
constexpr uint32_t kSecondsAnHour = 3600;

struct Settled {
    uint16_t place = 0;
    uint8_t claimed = 0;
};

/// The place that the last settlement gave the player on each board.
struct ArenaRewards {
    static constexpr auto kName = "arena rewards";
    std::map<uint8_t, Settled> byBoard;
    WIRE_FIELDS(byBoard)
};

/// Who the last list of opponents offered the player on each board: only they may be challenged.
struct ArenaOffers {
    static constexpr auto kName = "arena offers";
    std::map<uint8_t, std::vector<uint32_t>> byBoard;
    WIRE_FIELDS(byBoard)
};

uint8_t checkedBoard(uint8_t board) {
    require(board < kBoards, ResultCode::NoSuchRankType);
    return board;
}

uint32_t fightTypeOf(uint8_t board) {
    return static_cast<uint32_t>(QXCommonConfigTable::getInstance()->getDValue(Setting::FirstRankFightType + board));
}

/// What the board ranks: the household's worth, the girls' attack, or both.
uint32_t valueOn(Player& player, uint8_t board) {
    const fight_info fight = player.role().getFightInfo();
    const uint32_t attack = (fight.damage.a_min + fight.damage.a_max) / 2;
    switch (board) {
        case kWorthBoard: return worthOf(player);
        case kAttackBoard: return attack;
        default: return worthOf(player) + attack;
    }
}

/// The computer-run players stand on it from the first look, the strongest first; others join at the bottom.
Ladder& ladderOf(World& world, uint32_t serverId, uint8_t board) {
    Ladder& ladder = world.state<Ladder>("arena " + std::to_string(serverId) + " " + std::to_string(board));
    if (ladder.size() == 0) {
        std::vector<std::pair<uint32_t, uint32_t>> byValue;
        for (const uint32_t id : computerRunPlayers(world, serverId))
            byValue.emplace_back(valueOn(world.player(id), board), id);
        std::ranges::stable_sort(byValue, std::greater{}, &std::pair<uint32_t, uint32_t>::first);
        for (const auto& [value, id] : byValue) ladder.join(id);
    }
    return ladder;
}

Ladder& ladderOf(Player& player, uint8_t board) {
    return ladderOf(player.world(), serverOf(player), board);
}

opponent_brief_info briefAt(World& world, const Ladder& ladder, uint32_t place, uint8_t board) {
    const uint32_t holder = ladder.holderOf(place);
    if (holder == 0) return {};
    Player& other = world.player(holder);
    opponent_brief_info brief = briefOf(other);
    brief.shown_power = valueOn(other, board);
    brief.rank = static_cast<uint16_t>(place);
    return brief;
}

race_rank_list listRanking(Player& player, uint8_t board) {
    const Ladder& ladder = ladderOf(player, checkedBoard(board));
    const Settled settled = player.state<ArenaRewards>().byBoard[board];
    race_rank_list list{0, static_cast<uint16_t>(ladder.placeOf(player.id())), settled.claimed, settled.place, {}};
    const uint32_t shown = static_cast<uint32_t>(std::min(kRankingShown, ladder.size()));
    for (uint32_t place = 1; place <= shown; ++place)
        list.ranking.push_back(briefAt(player.world(), ladder, place, board));
    return list;
}

/// The four places just above the player's; none above the first.
race_opponent_list listOpponents(Player& player, uint8_t board) {
    Ladder& ladder = ladderOf(player, checkedBoard(board));
    const uint32_t own = ladder.join(player.id());
    race_opponent_list list{0, static_cast<uint16_t>(own), {}};
    std::vector<uint32_t>& offered = player.state<ArenaOffers>().byBoard[board];
    offered.clear();
    const uint32_t first = own > kOpponentsOffered ? own - kOpponentsOffered : 1;
    for (uint32_t place = first; place < own; ++place) {
        list.opponents[place - first] = briefAt(player.world(), ladder, place, board);
        offered.push_back(ladder.holderOf(place));
    }
    return list;
}

race_fight_res challenge(Player& player, const race_fight_req& request) {
    const uint8_t board = checkedBoard(request.rank_type);
    Ladder& ladder = ladderOf(player, board);
    const uint32_t own = ladder.join(player.id());
    // Only one that the last list offered, and still where it stood: somebody else may have taken that place since.
    const std::vector<uint32_t>& offered = player.state<ArenaOffers>().byBoard[board];
    require(std::ranges::count(offered, request.role_id) != 0 && request.role_id != player.id() &&
                ladder.holderOf(request.rank) == request.role_id,
            ResultCode::RankMismatch);
    require(request.rank < own, ResultCode::RankTooLow);
    player.spendFreeUse(FreeNumTypeEnum::ArenaChallenge);
    player.announce(TaskDone{kArenaTask});

    PlayerFight fight = fightPlayer(player, player.world().player(request.role_id), fightTypeOf(board));
    if (fight.won) ladder.swap(player.id(), request.role_id);
    return {static_cast<uint16_t>(ladder.placeOf(player.id())), board, fight.record};
}

RewardList claimReward(Player& player, const race_reward_req& request) {
    const uint8_t board = checkedBoard(request.rank_type);
    Settled& settled = player.state<ArenaRewards>().byBoard[board];
    require(settled.place != 0, ResultCode::NotRanked);
    require(request.reward_id == settled.place, ResultCode::RankMismatch);
    const RankRewardRecord& band =
        found(QXRankRewardTable::getInstance()->tierOf(settled.place), ResultCode::NoRankReward);
    require(!settled.claimed, ResultCode::RankRewardTaken);
    settled.claimed = 1;
    player.grantPackage(band.packageIds[board]);
    return player.takeRewards();
}

race_buy_count_res buyChallenges(Player& player, uint8_t count) {
    require(count > 0, ResultCode::WrongTaskCount);
    const uint8_t attempts = player.role().getFreeNum(FreeNumTypeEnum::ArenaChallenge);
    require(attempts + count <= UINT8_MAX, ResultCode::PurchaseLimitReached);
    uint32_t unit = 0;
    requireSuccess(
        QXShopTable::getInstance()->getPrice(kExtraChallengeGoods, boughtToday(player, kExtraChallengeGoods), unit));
    player.spend(CostTypeEnum::Diamonds, unit * count);
    player.role().SetFreeNum(FreeNumTypeEnum::ArenaChallenge, static_cast<uint8_t>(attempts + count));
    const uint8_t bought = notePurchase(player, kExtraChallengeGoods, count);
    return {static_cast<uint8_t>(attempts + count), bought, player.role().getDiamond()};
}

/// Every player of flesh and blood on a board keeps the place that he holds now, with its reward unclaimed.
void settle(World& world) {
    std::vector<uint32_t> servers;
    for (const RoleEntry& role : world.roles())
        if (std::ranges::find(servers, role.serverId) == servers.end()) servers.push_back(role.serverId);
    for (const uint32_t serverId : servers) {
        for (uint8_t board = 0; board < kBoards; ++board) {
            const Ladder& ladder = ladderOf(world, serverId, board);
            for (uint32_t place = 1; place <= ladder.size(); ++place) {
                const uint32_t holder = ladder.holderOf(place);
                if (holder == 0 || world.isComputerRun(holder)) continue;
                world.player(holder).state<ArenaRewards>().byBoard[board] = {static_cast<uint16_t>(place), 0};
            }
        }
    }
}

/// The computer-run player just below him challenges him, `count` times over, by the arena's own rules: a win takes
/// his place, and he hears of the loss as a record of the arena.
void challengeFromBelow(Player& player, uint32_t count, uint8_t board) {
    World& world = player.world();
    Ladder& ladder = ladderOf(player, board);
    for (; count > 0; --count) {
        const uint32_t own = ladder.join(player.id());
        const uint32_t challengerId = ladder.holderOf(own + 1);
        require(challengerId != 0 && world.isComputerRun(challengerId), ResultCode::RankMismatch);
        Player& challenger = world.player(challengerId);
        if (!fightPlayer(challenger, player, fightTypeOf(board)).won) continue;
        ladder.swap(challengerId, player.id());
        tellEvent(player, kArenaLost, challengerId, challenger.record().name.view(), ladder.placeOf(player.id()));
    }
}

/// On one of the boards where the player stands with a computer-run player below him, that one challenges him.
void othersChallenge(World& world) {
    others::onEachTarget(world, [&](Player& player) {
        std::vector<uint8_t> boards;
        for (uint8_t board = 0; board < kBoards; ++board) {
            const Ladder& ladder = ladderOf(world, serverOf(player), board);
            const uint32_t own = ladder.placeOf(player.id());
            const uint32_t below = ladder.holderOf(own + 1);
            if (own != 0 && below != 0 && world.isComputerRun(below)) boards.push_back(board);
        }
        if (!boards.empty()) challengeFromBelow(player, 1, world.dice().pick(boards));
    });
}

/// `place N [BOARD]` moves the player to that place, trading with its holder; `settle` settles the boards now;
/// `challenges N` leaves him that many for today; `challenged N [BOARD]` has the one below him challenge him N times.
void stageRank(Staging& staging, Words& words) {
    if (words.take("settle")) {
        words.finish();
        return settle(staging.world);
    }
    if (words.take("challenged")) {
        const auto count = static_cast<uint32_t>(words.number(UINT8_MAX));
        const auto board = checkedBoard(static_cast<uint8_t>(words.empty() ? 0 : words.number(kBoards - 1)));
        words.finish();
        return challengeFromBelow(staging, count, board);
    }
    if (words.take("challenges")) {
        Player& player = staging;
        player.role().SetFreeNum(FreeNumTypeEnum::ArenaChallenge, static_cast<uint8_t>(words.number(UINT8_MAX)));
        words.finish();
        return;  // the client reads it with the role at its next entry
    }
    require(words.take("place"), ResultCode::Unknown);
    Player& player = staging;
    const auto place = static_cast<uint32_t>(words.number(UINT16_MAX));
    const auto board = checkedBoard(static_cast<uint8_t>(words.empty() ? 0 : words.number(kBoards - 1)));
    words.finish();
    Ladder& ladder = ladderOf(player, board);
    ladder.join(player.id());
    const uint32_t holder = ladder.holderOf(place);
    require(place >= 1 && holder != 0, ResultCode::RankMismatch);
    if (holder != player.id()) ladder.swap(player.id(), holder);
}

uint32_t settlementSecond() {
    return static_cast<uint32_t>(QXCommonConfigTable::getInstance()->getDValue(Setting::RankRewardHour)) *
           kSecondsAnHour;
}

const Feature arena([](Routes& routes) {
    routes.request(Cmd::RankList, listRanking);
    routes.request(Cmd::RankOpponents, listOpponents);
    routes.request(Cmd::RankFight, challenge);
    routes.request(Cmd::RankReward, claimReward);
    routes.request(Cmd::RankBuyCount, buyChallenges);
    // The boards open at the level of the arena's daily task, the number by which the main screen goes to them.
    routes.openFrom([] { return QXActnessTable::getInstance()->openLevel(kArenaTask); },
                    {Cmd::RankList, Cmd::RankOpponents, Cmd::RankFight, Cmd::RankReward, Cmd::RankBuyCount});
    routes.daily("arena settlement", settlementSecond(), settle);
    routes.othersEvery("others challenge places", others::kChallengeHisPlacesEvery, othersChallenge);
    routes.word("rank", "place N [BOARD] | settle | challenges N | challenged N [BOARD]", stageRank);
});

}  // namespace

uint32_t bestArenaPlace(Player& player) {
    uint32_t best = 0;
    for (uint8_t board = 0; board < kBoards; ++board) {
        const uint32_t place = ladderOf(player, board).placeOf(player.id());
        if (place != 0 && (best == 0 || place < best)) best = place;
    }
    return best;
}

}  // namespace server
