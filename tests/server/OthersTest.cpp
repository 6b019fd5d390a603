// The other players and the server's clock, with the server in this process: its population, their fights against
// the client's replay, boards, and timed work.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "BattleSystem.h"
#include "Boards.h"
#include "Duels.h"
#include "Feature.h"
#include "FightRecords.h"
#include "FightTables.h"
#include "GameInfoCenter.h"
#include "GameServer.h"
#include "Guilds.h"
#include "Population.h"
#include "Relations.h"
#include "Role.h"
#include "RoleTables.h"
#include "TableLoader.h"
#include "TestPaths.h"
#include "ValueOf.h"
#include "engine/Clock.h"

// Shared with the client: what a challenge's answer runs.
namespace net {
// Returns 0 when the fight could be rebuilt. Who won is then read from the client role's fight
// record, not from this result.
int BuildFight(uint32_t fightType, const opponent_brief_info& opponent, const OpponentFight& fight);
}

namespace test {
namespace {

using namespace server;
namespace fs = std::filesystem;

constexpr double kStart = 1'780'000'000;
constexpr uint32_t kSeed = 7;

// A piece of work of this test's own, that every server in this process runs.
int ticks = 0, chats = 0;
constexpr uint32_t kTickSeconds = 60;
// Registered before any test runs, so every server started here has both pieces of work. They
// share one period and differ in kind: the second counts as the others' doings, of which fewer
// missed runs are made up.
const Feature ticking([](Routes& routes) {
    routes.every("test tick", kTickSeconds, [](World&) { ++ticks; });
    routes.othersEvery("test chat", kTickSeconds, [](World&) { ++chats; });
});

class OthersTest : public testing::Test {
protected:
    // From here on the clock moves only when a test tells it to, so the number of timed runs can
    // be worked out exactly.
    OthersTest() {
        TableLoader::loadAll();
        engine::Clock::drive(kStart);
    }

    // Starting again on the same file continues its save. A caller that drops the result, as
    // `start();` does, gets a save with its players made and the server already gone.
    std::unique_ptr<GameServer> start(uint32_t seed = kSeed, const std::string& file = "world.sqlite") {
        return std::make_unique<GameServer>(scratchDir() / file, seed);
    }

    /// Runs `work` in a world of the server's save, and commits.
    template <class Work>
    void within(const fs::path& file, Work work) {
        Store store(scratchDir() / file);
        Dice dice(kSeed);
        Listener listener;
        World world(store, dice, listener);
        // A fatal assertion inside `work` leaves only `work`: the commit below still runs and the
        // test goes on. An exception skips the commit.
        work(world);
        world.commit();
    }
};

TEST_F(OthersTest, TheSameSeedMakesTheSamePlayersAndARestartKeepsThem) {
    const std::string first = start(kSeed, "a.sqlite")->obey("others");
    EXPECT_EQ(start(kSeed, "b.sqlite")->obey("others"), first);
    EXPECT_NE(start(kSeed + 1, "c.sqlite")->obey("others"), first);

    // What happens to them stays, and a second start makes nobody new.
    start(kSeed, "a.sqlite")->obey("others name 800003 听雨");
    // The seed differs from the one that made this save, yet the new name must still be there: the
    // players come from the file, not from the dice.
    const std::string renamed = start(kSeed + 5, "a.sqlite")->obey("others");
    EXPECT_NE(renamed.find("800003 听雨 "), std::string::npos);
    EXPECT_EQ(renamed.find("800041"), std::string::npos);
    // The list puts a semicolon between players, so there is one fewer than there are players.
    EXPECT_EQ(std::ranges::count(first, ';'), kOthersAServer - 1) << first;
}

TEST_F(OthersTest, TheyAreOfEveryLevelWithRealLineUpsAndDistinctNames) {
    start();
    within("world.sqlite", [](World& world) {
        std::set<std::string> names;
        uint32_t lowest = UINT32_MAX, highest = 0, longest = 0;
        for (const uint32_t id : computerRunPlayers(world, kFirstServerId)) {
            Player& player = world.player(id);
            EXPECT_TRUE(world.isComputerRun(id));
            names.insert(player.record().name.str());
            // The length is counted in bytes: a Chinese character takes three in UTF-8, so five of
            // them make the 15 expected below.
            longest = std::max<uint32_t>(longest, player.record().name.view().size());
            lowest = std::min(lowest, player.role().getLevel());
            highest = std::max(highest, player.role().getLevel());
            EXPECT_NE(player.role().getPlayerGirlID(), 0u) << id;
            EXPECT_GT(worthOf(player), 0u) << id;
            EXPECT_NE(QXRoleAvatarTable::getInstance()->getData(player.record().user_type), nullptr);
        }
        EXPECT_EQ(names.size(), kOthersAServer);
        EXPECT_EQ(lowest, 2u);  // the beginner; the next is level 5
        EXPECT_GE(highest, 115u);
        EXPECT_EQ(longest, 15u);  // five characters, the longest that the name table allows

        const std::vector<uint32_t> near = playersNearLevel(world, kFirstServerId, 60, 3);
        ASSERT_EQ(near.size(), 3u);
        for (const uint32_t id : near) EXPECT_LE(std::abs(int(world.player(id).role().getLevel()) - 60), 6);
    });
}

TEST_F(OthersTest, TheirGuildsKeepTheMembersRecordsInStep) {
    start();
    within("world.sqlite", [](World& world) {
        const std::vector<Guild*> guilds = guildsOn(world, kFirstServerId);
        ASSERT_EQ(guilds.size(), 6u);
        EXPECT_TRUE(isFull(*guilds.front()));
        for (const Guild* guild : guilds)
            for (const uint32_t id : guild->members)
                EXPECT_EQ(uint32_t{world.player(id).record().guild_leader_id}, guild->leaderId);

        Guild& small = *guilds.back();
        const uint32_t member = small.members.back();
        // The member's id was copied before the hand-over, and from here on the returned guild is
        // used instead of `small`.
        Guild& moved = handOver(world, small, member);
        EXPECT_EQ(guildOf(world.player(member)), &moved);
        EXPECT_EQ(moved.members.front(), member);
        disbandGuild(world, moved);
        EXPECT_EQ(uint32_t{world.player(member).record().guild_leader_id}, 0u);
    });
}

TEST_F(OthersTest, RelationsAreEachSidesOwn) {
    start();
    within("world.sqlite", [](World& world) {
        Player& one = world.player(800001);
        // Relations are bit flags, and each call replaces the whole set, so setting 0 further down
        // ends both at once.
        setRelation(one, 800002, kRelationFriend | kRelationEnemy);
        setRelation(one, 800001, kRelationFriend);  // never one's own
        EXPECT_EQ(relationOf(one, 800002), kRelationFriend | kRelationEnemy);
        EXPECT_EQ(relationOf(world.player(800002), 800001), 0);
        EXPECT_EQ(relatedTo(one, kRelationEnemy), std::vector<uint32_t>{800002});
        setRelation(one, 800002, 0);
        // This also proves that the attempt to befriend himself had no effect, since his own id
        // would still be listed here.
        EXPECT_TRUE(relatedTo(one, kRelationFriend).empty());
    });
}

/// The fights between computer-run players that the tests below judge, each on a seed of its own.
template <class Each>
void forEachPlayerFight(World& world, Each each) {
    constexpr std::array kFightTypes{1u, 4u, 1002u, 1003u, 1005u, 1006u, 1007u, 1009u};
    const std::vector<uint32_t> ids = computerRunPlayers(world, kFirstServerId);
    // With eight fight types, 240 seeds give thirty fights of each. Seed 1, for example, takes the
    // second type, with the player at index 1 attacking the one at index 10 if there are more than
    // ten.
    for (uint32_t seed = 1; seed <= 240; ++seed) {
        Player& attacker = world.player(ids[seed % ids.size()]);
        Player& defender = world.player(ids[(seed * 7 + 3) % ids.size()]);
        const uint32_t fightType = kFightTypes[seed % kFightTypes.size()];
        Dice dice(seed);
        // The world borrows these dice for one fight, so that its course depends on its own seed
        // and not on the fights before it. The former dice must be back before this local goes out
        // of scope.
        Dice* const former = world.swapDice(&dice);
        const PlayerFight fight = fightPlayer(attacker, defender, fightType);
        world.swapDice(former);
        each(seed, fightType, attacker, fight);
    }
}

// The client rebuilds each fight from the record alone, first trusting the server's verdict, then on its own.
TEST_F(OthersTest, TheClientsReplayAgreesWithTheServersVerdict) {
    start();
    int wins = 0, fights = 0;
    within("world.sqlite", [&](World& world) {
        forEachPlayerFight(world, [&](uint32_t seed, uint32_t fightType, Player& attacker, const PlayerFight& fight) {
            std::vector<dynamic_card_info> cards;
            for (const Equipment* card : attacker.inventory().getAllDCards()) cards.push_back(card->getInfo());
            Role& client = *Role::getInstance();
            QXGame::Center().ClearAllData();  // as at a new login
            client.Enter(attacker.record(), 0, cards);

            ASSERT_EQ(net::BuildFight(fightType, fight.defender, fight.record), 0) << seed;
            EXPECT_FALSE(client.fightRecord().outcomeMismatch) << "seed " << seed << ", fight type " << fightType;
            EXPECT_EQ(valueOf(client.fightRecord().won), valueOf(fight.won)) << seed;

            // The record is copied without its verdict, so the client has no result to lean on and
            // must reach the same winner from the line-ups and the seed.
            OpponentFight unjudged = fight.record;
            unjudged.verdict = kNoVerdict;
            ASSERT_EQ(net::BuildFight(fightType, fight.defender, unjudged), 0) << seed;
            EXPECT_EQ(valueOf(client.fightRecord().won), valueOf(fight.won)) << seed;
            wins += fight.won;
            ++fights;
        });
    });
    // Between a tenth and nine tenths must be won, for 240 fights 25 to 215. If one side nearly
    // always won, agreement on the winner would prove little.
    EXPECT_GT(wins, fights / 10);
    EXPECT_LT(wins, fights * 9 / 10);
}

/// A side as the recorded fights give it: its ranges, and each skill with its row, unless the table lacks it. The
/// empty places after the last skill are left out.
nlohmann::json sideOf(const fight_info& side) {
    const auto ranges = [](const rep_glm_info& r) { return nlohmann::json{r.a_min, r.a_max, r.b_min, r.b_max}; };
    // Only the tail is cut. An empty place between two skills stays in the list, so the skills
    // after it keep their positions.
    size_t used = std::size(side.skills);
    while (used > 0 && side.skills[used - 1].skill_id == 0 && side.skills[used - 1].template_id == 0) --used;
    nlohmann::json skills = nlohmann::json::array();
    for (const skill_pair& pair : std::span(side.skills, used)) {
        nlohmann::json skill = {{"card", pair.template_id}, {"id", pair.skill_id}};
        // The row's numbers are written into the line, so a changed skill table shows up as a
        // changed fight. Without a row, only the two ids are recorded.
        if (const SkillRecord* row = QXFightMagicTable::getInstance()->getData(pair.skill_id))
            skill.update({{"type", row->type}, {"value", row->value}, {"bonus", row->damageBonus}});
        skills.push_back(skill);
    }
    return {{"hp", ranges(side.hp)}, {"damage", ranges(side.damage)}, {"skills", skills}};
}

/// The fight as a line of the recorded fights, fought again from the line-ups that the server used.
nlohmann::json recordOf(uint32_t fightType, const fight_info& attackerSide, const PlayerFight& fight) {
    const FightTypeRecord& type = *QXFightTypeTable::getInstance()->getData(fightType);
    nlohmann::json line = {{"attacker", sideOf(attackerSide)},
                           {"defender", sideOf(fight.record.fight)},
                           {"seed", fight.record.seed},
                           {"first_move", type.firstStrike},
                           {"kind", type.mode}};
    // The fight is run again because the server's record holds no rounds, only the line-up, the
    // seed and the verdict that this test reads. The same sides and seed must give the same
    // winner, which is checked before the line is used.
    Battler attacker(attackerSide);
    Battler defender(fight.record.fight);
    FightResult result;
    const int code = BattleSystem::startFight({attacker, defender, fightType, fight.record.seed}, result);
    EXPECT_EQ(result.result == FightOutcome::AttackerWon, valueOf(fight.won)) << "seed " << fight.record.seed;
    nlohmann::json rounds = nlohmann::json::array();
    for (const RoundInfo& round : result.rounds)
        rounds.push_back({{"first", describe(round.first)}, {"second", describe(round.second)}});
    // The outcome is described from the battlers as the fight left them, so this must follow
    // startFight.
    line.update({{"rounds", rounds}, {"result", outcomeOf(code, result, attacker, defender)}});
    return line;
}

// Another processor replays these fights from the recorded file, which must therefore stay what the server fights.
// KELMORA_RECORD_FIGHTS=1 writes the file anew, for a change to the players or the fights that is meant.
TEST_F(OthersTest, ThePlayerFightsOnRecordAreTheServersOwn) {
    start();
    std::vector<std::string> lines;
    within("world.sqlite", [&](World& world) {
        forEachPlayerFight(world, [&](uint32_t, uint32_t fightType, Player& attacker, const PlayerFight& fight) {
            // The lines are later compared as text. That works because the JSON library writes an
            // object's keys in sorted order, whatever order they were added in.
            lines.push_back(recordOf(fightType, attacker.role().getFightInfo(), fight).dump());
        });
    });

    const fs::path path = sourceDir() / "tests/DataProcessor/player_fights.jsonl";
    // Any value of the variable counts, even 0. The new file is closed at the end of this block
    // and then read back, so a recording run compares the fights with themselves.
    if (std::getenv("KELMORA_RECORD_FIGHTS")) {
        std::ofstream file(path);
        for (const std::string& line : lines) file << line << '\n';
    }
    std::ifstream file(path);
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);) recorded.push_back(line);
    // The counts must agree before the loop, which reads `recorded` by the indexes of `lines`.
    ASSERT_EQ(recorded.size(), lines.size()) << path << ": the fights have changed; see this test";
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(recorded[i], lines[i]) << path << ":" << i + 1;
}

TEST_F(OthersTest, ABoardAnswersWithoutSortingItself) {
    Board board;
    // The values run from 0 to 999 and five ids share each of them, so the board has many ties. Id
    // 77 then gets 5000 and stands alone at the top.
    for (uint32_t id = 1; id <= 5000; ++id) board.set(id, (id * 7919) % 1000);
    board.set(77, 5000);

    // The counter belongs to the class and not to this board, so only the difference counts. All
    // three ways of reading the board fall within the measured part.
    const uint64_t before = Board::comparisons();
    const auto top = board.top(20);
    const uint32_t rank = board.rankOf(4321);
    const auto near = board.around(4321, 2, 2);
    EXPECT_LT(Board::comparisons() - before, 100u);  // a full sort would make some 60,000

    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(uint32_t{top.front().roleId}, 77u);
    EXPECT_TRUE(
        std::ranges::is_sorted(top, std::greater{}, [](const BoardEntry& entry) { return int64_t{entry.value}; }));
    // Two above, the role itself and two below make five, with the role in the middle at index 2.
    ASSERT_EQ(near.size(), 5u);
    EXPECT_EQ(uint32_t{near[2].roleId}, 4321u);
    EXPECT_EQ(uint32_t{board.at(rank).roleId}, 4321u);
    EXPECT_EQ(board.around(0, 2, 2).size(), 0u);
    EXPECT_EQ(board.top(5000).size(), 5000u);

    board.remove(77);
    // Ranks start at 1, so 0 says that the role is not on the board.
    EXPECT_EQ(board.rankOf(77), 0u);
    EXPECT_EQ(board.size(), 4999u);
}

TEST_F(OthersTest, OfEqualValuesTheFirstToComeRanksHigher) {
    Board board;
    for (const uint32_t id : {1u, 2u, 3u}) board.set(id, 5);
    // Adding nothing still counts as arriving anew: role 1 keeps its 5 but falls behind 2 and 3,
    // which have the same value.
    board.add(1, 0);
    EXPECT_EQ((std::array{board.rankOf(2), board.rankOf(3), board.rankOf(1)}), (std::array{1u, 2u, 3u}));
    // 5 less 6 leaves -1: a value may fall below zero, and the role stays on the board in last
    // place.
    board.add(3, -6);
    EXPECT_EQ(uint32_t{board.at(3).roleId}, 3u);
    EXPECT_EQ(board.valueOf(3), -1);
}

TEST_F(OthersTest, ALadderSwapsPlaces) {
    Ladder ladder;
    for (uint32_t id = 11; id <= 15; ++id) ladder.join(id);
    // Joining twice changes nothing and returns the place already held: 11 to 15 took places 1 to
    // 5, so 13 has the third.
    EXPECT_EQ(ladder.join(13), 3u);
    // 15 moves from place 5 to 2 and 12 from 2 to 5, which leaves 11, 15, 13, 14, 12.
    ladder.swap(15, 12);
    EXPECT_EQ(ladder.placeOf(15), 2u);
    EXPECT_EQ(ladder.holderOf(5), 12u);
    EXPECT_EQ(ladder.from(1, 3), (std::vector<uint32_t>{11, 15, 13}));
    EXPECT_EQ(ladder.holderOf(0), 0u);
    EXPECT_EQ(ladder.placeOf(99), 0u);
}

TEST_F(OthersTest, TimedWorkRunsAsTheClockMovesAndOnlyThen) {
    std::unique_ptr<GameServer> server = start();
    // The counters are global and other tests' servers add to them, so they are reset before
    // counting.
    ticks = chats = 0;
    server->runTimedWork();
    EXPECT_EQ(ticks, 0);  // nothing is due at the first start

    ASSERT_EQ(server->obey("clock +3600"), "ok");
    server->runTimedWork();
    // An hour holds 60 periods of 60 seconds, and this kind of work makes up each of them in a
    // single look.
    EXPECT_EQ(ticks, 60);
    EXPECT_LE(chats, int(kMostRunsBehindByOthers) + 1) << "what the others would have done meanwhile is let go";
    server->runTimedWork();
    EXPECT_EQ(ticks, 60);

    // The clock stands still while it is driven: a real second passes and nothing runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    server->runTimedWork();
    EXPECT_EQ(ticks, 60);

    // The launcher's time moves it as well, and a restart remembers what has run.
    ASSERT_EQ(server->obey("time " + std::to_string(uint32_t(kStart) + 150)), "ok");  // without the staged lead
    server->runTimedWork();
    // The lead of 3600 seconds still counts on top of the launcher's 150: 3750 seconds hold 62
    // whole minutes, two more than have run.
    EXPECT_EQ(ticks, 62);
    server = start();
    server->runTimedWork();
    EXPECT_EQ(ticks, 62);

    // A jump of a week catches up a bounded number of runs.
    ASSERT_EQ(server->obey("clock +604800"), "ok");
    server->runTimedWork();
    // A week holds 10080 periods, far more than are made up. One run above the bound is allowed.
    EXPECT_GE(ticks - 62, int(kMostRunsBehind));
    EXPECT_LE(ticks - 62, int(kMostRunsBehind) + 1);
}

TEST_F(OthersTest, TimedWorkThatCannotBeSavedWaitsForRoomWithoutHoldingTheServer) {
    std::unique_ptr<GameServer> server = start();
    ticks = 0;
    ASSERT_EQ(server->obey("clock +3600"), "ok");

    // No file of this process can grow while the limit stands, so every commit fails.
    const auto formerSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // Only the soft limit drops to zero. The hard limit stays as it was, because a process without
    // privileges could not raise it again. With the signal ignored, a write over the limit fails
    // instead of ending the process.
    const rlimit full{0, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    server->runTimedWork();
    const int triedOnAFullDisk = ticks;
    // The limit is lifted before the signal's former handling returns, so no write can meet the
    // limit while the signal would end the process.
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerSignal);
    EXPECT_LE(triedOnAFullDisk, 1) << "the look goes on trying what it cannot save";

    server->runTimedWork();
    // `ticks` counts tries, even one whose commit failed. The failed try is therefore subtracted,
    // and all 60 due runs must still follow.
    EXPECT_EQ(ticks - triedOnAFullDisk, 60) << "what was due is done once there is room";
}

// What a role is told while away comes after the reply of its next entry, once.
TEST_F(OthersTest, APlayerWhoIsAwayIsToldAtHisNextEntry) {
    constexpr uint32_t kTold = 424242;
    std::unique_ptr<GameServer> server = start();
    Store store(scratchDir() / "world.sqlite");
    Dice dice(kSeed);
    const auto inWorld = [&](auto work) {
        // The world gets the running server's own listener, so what is told to a player can go out
        // over the real connection opened below.
        World world(store, dice, server->listener());
        work(world);
        world.commit();
    };
    uint32_t roleId = 0;
    inWorld([&](World& world) {
        Player& player = world.addPlayer(10000001, kFirstServerId);
        roleId = player.id();
        EXPECT_FALSE(player.isInGame());
        // The player is not in the game at this point, so the message has to be kept in the save
        // until he enters.
        player.tell(Cmd::ServerTime, kTold);
    });

    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server->listener().port())};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Without this limit of five seconds, a message that never came would leave the test hanging
    // in recv.
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The server takes connections only when serveClients is called, so the test calls it itself,
    // for about a second at most.
    for (int tries = 0; tries < 100 && server->listener().connections.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server->serveClients();
    }
    ASSERT_EQ(server->listener().connections.size(), 1u);
    // The standing is set by hand in place of a login, so the only message expected on this
    // connection is the one that was kept.
    server->listener().connections.front().standing = {.loggedIn = true, .accountId = 10000001, .roleId = roleId};

    for (int entry = 0; entry < 2; ++entry) inWorld([&](World& world) { world.player(roleId).announce(Entered{}); });
    // The buffer is larger than the one message expected, so a second copy read with it would make
    // the comparison fail.
    std::string heard(64, '\0');
    const ssize_t length = recv(client, heard.data(), heard.size(), 0);
    close(client);
    ASSERT_GT(length, 0);
    heard.resize(static_cast<size_t>(length));
    EXPECT_EQ(heard, framed(Cmd::ServerTime, BodyWriter().put(kTold))) << "once, though it entered twice";
}

TEST_F(OthersTest, ADamagedRecordOfThePlayersStopsTheStart) {
    start();
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((scratchDir() / "world.sqlite").c_str(), &database), SQLITE_OK);
        // Two bytes are added to the players' record while the database itself stays valid, so the
        // file opens and the damage can only be noticed when the record is read.
        ASSERT_EQ(sqlite3_exec(database, "UPDATE state SET value = value || x'0102' WHERE name = 'others'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    }
    try {
        start();
        ADD_FAILURE() << "it started";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("computer-run players"), std::string::npos) << failure.what();
    }
}

}  // namespace
}  // namespace test
