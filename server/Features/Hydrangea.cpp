// The hydrangea event: balls are thrown into one list that every role of a game server shares. A free ball is taken at
// once; a held one is fought for against its holder. A holder opens his ball when its time is up, or at once for
// diamonds, and gets the card inside. The computer-run players throw, take and open balls on the server's clock.

#include <algorithm>
#include <set>

#include "ActivityTables.h"
#include "ChatNotices.h"
#include "Duels.h"
#include "Feature.h"
#include "FightEventRecords.h"
#include "OpenLevels.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCommonConfigTable.h"
#include "QXDropTable.h"

namespace server {
namespace {

// Seconds by which a grab puts off the same role's next one, whether the fight is won or lost.
constexpr uint32_t kGrabCooldown = 60;
// Counted from when a free ball is taken; a ball won from its holder keeps the time it had.
constexpr uint32_t kSecondsToOpen = 600;
constexpr uint32_t kThrowEvery = 300;
constexpr size_t kMostBalls = 8;
constexpr uint8_t kGrades = 3;
/// What a ball holds when it is not one of its grade's special cards.
constexpr uint32_t kPlainPrizes = 61;
constexpr uint32_t kSpecialOneIn = 5;
constexpr uint8_t kRewardBall = 11;

// The shared state of one game server, kept under a name that ballsOf builds from the server's id.
struct Balls {
    // Raised before each use, so ball ids start at 1 and 0 can stand for no particular ball.
    uint32_t lastId = 0;
    // The earliest time of the next throw by the clock; it starts at 0, so the first round throws
    // at once.
    uint32_t nextThrow = 0;
    std::vector<db_hydrangea_struct> list;
    std::set<uint32_t> watching;  ///< Who has the scene open, and hears of every change.
    WIRE_FIELDS(lastId, nextThrow, list, watching)
};

struct Grabs {
    static constexpr auto kName = "hydrangea";
    // A time, not a duration: grabbing is allowed from this second on, and 0 lets the first grab
    // through.
    uint32_t nextGrab = 0;
};

Balls& ballsOf(World& world, uint32_t serverId) {
    return world.state<Balls>("hydrangea balls " + std::to_string(serverId));
}

Balls& ballsOf(Player& player) {
    return ballsOf(player.world(), serverOf(player));
}

// The pointer leads into the list itself, so it holds only until a ball is added to the list or
// erased from it.
db_hydrangea_struct* findBall(Balls& balls, uint32_t id) {
    // The record is packed: its fields are compared by value, never bound to a reference.
    const auto ball =
        std::ranges::find_if(balls.list, [id](const db_hydrangea_struct& it) { return it.ball_id == id; });
    return ball == balls.list.end() ? nullptr : &*ball;
}

db_hydrangea_struct* heldBy(Balls& balls, uint32_t roleId) {
    // The first match is enough, since grab and othersTake give a ball only to a role that holds
    // none.
    const auto ball =
        std::ranges::find_if(balls.list, [roleId](const db_hydrangea_struct& it) { return it.owner_id == roleId; });
    // Free balls carry owner 0, so without the test of roleId a search for role 0 would return one
    // of them as held.
    return ball == balls.list.end() || roleId == 0 ? nullptr : &*ball;
}

/// Every role of the server that has the scene open sees the change; the others read the list when they come.
void tellEveryone(World& world, uint32_t serverId, const db_hydrangea_struct& changed) {
    const hydrangea_list update{{changed}};
    const std::set<uint32_t>& watching = ballsOf(world, serverId).watching;
    // A role stays in the watching set until it leaves the scene, so the push goes only to those
    // who are also in the game.
    for (const uint32_t roleId : world.rolesInGame())
        if (watching.contains(roleId)) world.player(roleId).push(Cmd::UpdateHydrangea, update);
}

// Only a fresh ball starts its wait. One taken from the list at 1000 opens at 1600; if another
// role wins it at 1500, it still opens at 1600.
void takeBall(Player& taker, db_hydrangea_struct& ball, bool fresh) {
    ball.owner_id = taker.id();
    ball.owner_name.assign(taker.record().name.view());
    ball.owner_power = worthOf(taker);
    if (fresh) ball.open_time = now() + kSecondsToOpen;
}

void requireTerms(Player& player) {
    require(player.role().getLevel() >= OpenLevel::Hydrangea && player.role().getStar() >= OpenLevel::HydrangeaStar,
            ResultCode::StarTooLowForBalls);
}

// ---- Requests ----

enter_hydrangea_res enter(Player& player) {
    requireTerms(player);
    Balls& balls = ballsOf(player);
    balls.watching.insert(player.id());
    return {player.state<Grabs>().nextGrab, balls.nextThrow, {balls.list}};
}

db_hydrangea_struct ownBall(Player& player) {
    const db_hydrangea_struct* ball = heldBy(ballsOf(player), player.id());
    // Without a ball the answer is a zeroed record, whose ball_id of 0 no thrown ball has.
    return ball ? *ball : db_hydrangea_struct{};
}

grab_hydrangea_res grab(Player& player, uint32_t ballId) {
    requireTerms(player);
    Grabs& grabs = player.state<Grabs>();
    // All refusals come before nextGrab is written, so a refused request costs no waiting. A grab
    // at 1000 sets 1060, and at 1060 the next is allowed.
    require(grabs.nextGrab <= now(), ResultCode::BallGrabCoolingDown);
    require(player.record().hydrangea_balls_left > 0, ResultCode::DailyBallLimitReached);
    Balls& balls = ballsOf(player);
    // This keeps each role to one ball, and also means that the holder fought below is never the
    // player himself.
    require(heldBy(balls, player.id()) == nullptr, ResultCode::AlreadyHoldingBall);
    db_hydrangea_struct& ball = found(findBall(balls, ballId), ResultCode::NoSuchBall);
    grabs.nextGrab = now() + kGrabCooldown;

    // For a free ball the rival and the fight record stay at their defaults, as there was no
    // fight.
    grab_hydrangea_res reply{.next_grab_time = grabs.nextGrab};
    if (ball.owner_id == 0) {
        takeBall(player, ball, true);
    } else {
        Player& holder = player.world().player(ball.owner_id);
        const uint32_t fightType = QXCommonConfigTable::getInstance()->getDValue(Setting::HydrangeaFightType);
        const PlayerFight fight = fightPlayer(player, holder, fightType);
        reply.rival = fight.defender;
        reply.opponent = fight.record;
        // After a lost fight the ball stays as it was with its holder, but the cooldown has been
        // spent.
        if (fight.won) {
            takeBall(player, ball, false);
            tellEvent(holder, kBallGrabbed, player.id(), player.record().name.view(), ball.ball_id);
        }
    }
    // Copied only now, so that the reply names whoever holds the ball after the fight.
    reply.ball = ball;
    tellEveryone(player.world(), serverOf(player), ball);
    return reply;
}

CommonReward open(Player& player, const adopt_hydrangea_req& request) {
    Balls& balls = ballsOf(player);
    db_hydrangea_struct& ball = found(findBall(balls, request.ball_id), ResultCode::NoSuchBall);
    require(ball.owner_id == player.id(), ResultCode::NotYourBall);
    // Paying replaces the wait entirely; open_time is not looked at then.
    if (request.paid) {
        const HydrangeaRecord& grade =
            found(QXHydrangeaTable::getInstance()->getData(ball.grade), ResultCode::NoBallOfStar);
        player.spend(CostTypeEnum::Diamonds, grade.openPrice);
    } else {
        require(ball.open_time <= now(), ResultCode::BallNotReady);
    }
    player.grant(ball.template_id);
    // The day's count goes down on opening, not on grabbing, so a ball lost to a rival uses up
    // none of it. The test keeps the count from passing below zero.
    if (player.record().hydrangea_balls_left > 0) --player.record().hydrangea_balls_left;

    // The copy is needed because ball refers into the list, and erasing shifts other balls into
    // its place. Watchers get the copy with template_id 0, which marks the ball as gone.
    db_hydrangea_struct gone = ball;
    gone.template_id = 0;
    std::erase_if(balls.list, [&](const auto& held) { return held.ball_id == gone.ball_id; });
    tellEveryone(player.world(), serverOf(player), gone);
    return player.reward(kRewardBall, gone.ball_id);
}

heal_hydrangea_res heal(Player& player, const heal_hydrangea_req& request) {
    db_hydrangea_struct& ball = found(findBall(ballsOf(player), request.ball_id), ResultCode::NoSuchBall);
    const HydrangeaRecord& grade =
        found(QXHydrangeaTable::getInstance()->getData(ball.grade), ResultCode::NoBallOfStar);
    // An amount that would overfill the ball is refused whole, not cut down: with 50 of 100
    // health, 50 is accepted and 51 is refused.
    require(request.amount > 0 && grade.coinsPerHealth > 0 && ball.hp + request.amount <= grade.fullHealth,
            ResultCode::BallAtFullHealth);
    player.spend(CostTypeEnum::Coins, uint32_t{request.amount} * grade.coinsPerHealth);
    ball.hp = static_cast<uint16_t>(ball.hp + request.amount);
    tellEveryone(player.world(), serverOf(player), ball);
    return {{false, request.amount, request.ball_id}, player.role().getCoin()};
}

// ---- The computer-run players ----

/// A grade of 0 is any. Staging may go beyond the list's limit.
void throwBall(World& world, uint32_t serverId, uint8_t wantedGrade = 0, size_t most = kMostBalls) {
    Balls& balls = ballsOf(world, serverId);
    // A full list leaves nextThrow as it is, so the round that first finds room again throws
    // without a further wait.
    if (balls.list.size() >= most) return;
    db_hydrangea_struct ball{};
    ball.ball_id = ++balls.lastId;
    ball.grade = wantedGrade != 0 ? wantedGrade : static_cast<uint8_t>(world.dice().between(1, kGrades));
    const HydrangeaRecord* grade = QXHydrangeaTable::getInstance()->getData(ball.grade);
    const bool special = grade && world.dice().chance(1, kSpecialOneIn);
    ball.template_id = world.dice().drop(special ? grade->specialDropRule : kPlainPrizes);
    // A special rule that yields no card falls back on the plain prizes, so that the ball is not
    // left empty for that reason.
    if (ball.template_id == 0) ball.template_id = world.dice().drop(kPlainPrizes);
    ball.special = special ? db_hydrangea_struct::kSpecial : 0;
    // Balls start at half health, rounded down, which leaves room for healing; a grade without a
    // record gives 0.
    ball.hp = static_cast<uint16_t>(grade ? grade->fullHealth / 2 : 0);
    // Adding may move the whole list in memory, so pointers to balls found earlier must be looked
    // up again after a throw.
    balls.list.push_back(ball);
    balls.nextThrow = now() + kThrowEvery;
    tellEveryone(world, serverId, ball);
}

/// A computer-run player without a ball takes one: a free one as it is, a held one by a fight.
void othersTake(World& world, uint32_t serverId, uint32_t ballId = 0) {
    Balls& balls = ballsOf(world, serverId);
    std::vector<uint32_t> idle;
    for (const uint32_t id : computerRunPlayers(world, serverId))
        if (!heldBy(balls, id)) idle.push_back(id);
    // The test for an empty list must precede the pick below, where size minus one would otherwise
    // wrap around. With eight balls the pick runs from 0 to 7.
    if (idle.empty() || balls.list.empty()) return;

    Player& taker = world.player(world.dice().pick(idle));
    const uint32_t picked =
        static_cast<uint32_t>(world.dice().between(0, static_cast<uint32_t>(balls.list.size()) - 1));
    db_hydrangea_struct* ball = ballId ? findBall(balls, ballId) : &balls.list[picked];
    if (!ball || ball->owner_id == taker.id()) return;
    if (ball->owner_id != 0) {
        Player& holder = world.player(ball->owner_id);
        const uint32_t fightType = QXCommonConfigTable::getInstance()->getDValue(Setting::HydrangeaFightType);
        // A staged take always succeeds, so that a test can count on the notice.
        if (!ballId && !fightPlayer(taker, holder, fightType).won) return;
        // Only holders who are real players are told of the loss.
        if (!world.isComputerRun(holder.id()))
            tellEvent(holder, kBallGrabbed, taker.id(), taker.record().name.view(), ball->ball_id);
    }
    // Whether the ball was free is worked out before the call changes its owner, so only a free
    // ball gets a new opening time.
    takeBall(taker, *ball, ball->owner_id == 0);
    tellEveryone(world, serverId, *ball);
}

void othersOpen(World& world, uint32_t serverId) {
    Balls& balls = ballsOf(world, serverId);
    // The ready balls are copied out first, because erasing from the list while walking through it
    // would invalidate the walk.
    std::vector<db_hydrangea_struct> ready;
    for (const db_hydrangea_struct& ball : balls.list)
        if (ball.owner_id != 0 && world.isComputerRun(ball.owner_id) && ball.open_time <= now()) ready.push_back(ball);
    for (db_hydrangea_struct gone : ready) {
        std::erase_if(balls.list, [&](const auto& held) { return held.ball_id == gone.ball_id; });
        gone.template_id = 0;
        tellEveryone(world, serverId, gone);
    }
}

// One round on the clock, for the first game server only. Throwing comes first, so a new ball can
// be taken in the same round; opening comes before taking, so a player who has just opened his
// ball counts as idle again. A take is tried in about half of the rounds.
void playOthers(World& world) {
    Balls& balls = ballsOf(world, kFirstServerId);
    if (balls.nextThrow <= now()) throwBall(world, kFirstServerId);
    othersOpen(world, kFirstServerId);
    if (world.dice().chance(1, 2)) othersTake(world, kFirstServerId);
}

// ---- Staging ----

void stageHydrangea(Staging& staging, Words& words) {
    World& world = staging;
    const std::string what = words.word();
    if (what == "throw") {
        // A throw that succeeds sets a new time itself; if the list is full, the 0 stays and the
        // next round tries again.
        ballsOf(world, kFirstServerId).nextThrow = 0;
        throwBall(world, kFirstServerId, static_cast<uint8_t>(words.numberOr(0)));
        staging.answer = std::to_string(ballsOf(world, kFirstServerId).lastId);
    } else if (what == "take") {
        othersTake(world, kFirstServerId, words.number());
    } else if (what == "hold") {  // the staged player keeps the ball that he holds, or a fresh one of that grade
        Player& player = staging;
        const auto grade = static_cast<uint8_t>(words.numberOr(0));
        Balls& balls = ballsOf(player);
        db_hydrangea_struct* ball = heldBy(balls, player.id());
        if (!ball) {
            // With no limit on the list the throw cannot be turned away, so lastId is sure to name
            // the new ball, which is looked up afresh after the list has grown.
            throwBall(world, serverOf(player), grade, SIZE_MAX);
            ball = findBall(balls, balls.lastId);
            takeBall(player, *ball, true);
            tellEveryone(world, serverOf(player), *ball);
        }
        staging.answer = std::to_string(ball->ball_id);
    } else if (what == "ready") {
        Player& player = staging;
        if (db_hydrangea_struct* ball = heldBy(ballsOf(player), player.id())) {
            // Opening asks for a time no later than now, so the ball can be opened at once without
            // paying.
            ball->open_time = now();
            tellEveryone(world, serverOf(player), *ball);
        }
    } else if (what == "hp") {
        const uint32_t id = words.number();
        db_hydrangea_struct& ball = found(findBall(ballsOf(world, kFirstServerId), id), ResultCode::NoSuchBall);
        ball.hp = static_cast<uint16_t>(words.number(UINT16_MAX));
        tellEveryone(world, kFirstServerId, ball);
    } else {
        refuse(ResultCode::NoSuchTarget);
    }
}

const Feature hydrangea([](Routes& routes) {
    routes.request(Cmd::EnterHydrangea, enter);
    routes.request(Cmd::MyHydrangea, ownBall);
    routes.request(Cmd::GrabHydrangea, grab);
    routes.request(Cmd::AdoptHydrangea, open);
    routes.request(Cmd::HealHydrangea, heal);
    // Leaving only stops the pushed changes; a ball that the role holds stays his.
    routes.request(Cmd::LeaveHydrangea, [](Player& player) { ballsOf(player).watching.erase(player.id()); });
    routes.othersEvery("hydrangea", others::kPlayHydrangeaEvery, playOthers);
    routes.word("hydrangea", "throw [GRADE]|hold [GRADE]|take BALL|ready|hp BALL N", stageHydrangea);
});

}  // namespace
}  // namespace server
