/*
 * Drives everything from one loop: `run` waits on the launcher's input and the client sockets,
 * serves client messages, then runs timed work or obeys lines. Work goes through a `World` that
 * must be committed, and `attempt` turns refusals and exceptions into result codes, so that a
 * request that throws before its commit leaves the loop running. The mutex is held except while
 * polling, which is when web requests from other threads get their turn. The clock's lead and a
 * staged failure live in the server itself, outside any `World`, so the words that set them do so
 * only after their last check.
 */
#include "GameServer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>

#include "Format.h"
#include "Recording.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace server {
namespace {

constexpr size_t kInputChunk = 4096;
/// How long the server sleeps without news, so that its own clock can make work fall due.
constexpr int kPatienceMs = 1000;
/// Rounds of one message a line in one look at the clients.
constexpr int kMostRoundsAtOnce = 4;
/// Runs of timed work between two looks at the clients.
constexpr int kMostRunsAtOnce = 10000;
// Being nonzero, it gives the two dice different seeds whatever the seed is.
constexpr uint32_t kTimedDiceSalt = 0x5bd1e995;

/// Never answered, not even with an error: the client has no handler for them.
constexpr std::array kOneWay{Cmd::DismissFortuneGirl, Cmd::ExitBuyEquip,  Cmd::ImpactLeave,  Cmd::TurnTableLeave,
                             Cmd::LeaveRelations,     Cmd::LeaveMap,      Cmd::CircuseeRoll, Cmd::ActnessLeave,
                             Cmd::EnterBar,           Cmd::LeaveBar,      Cmd::SetChenHao,   Cmd::KeepAlive,
                             Cmd::TyrantLeaveScene,   Cmd::LeaveHydrangea};

}  // namespace

GameServer::GameServer(const std::filesystem::path& saveFile, uint32_t seed, const Patience& patience)
    : m_store(saveFile),
      m_dice(seed),
      m_timedDice(seed ^ kTimedDiceSalt),
      m_patience(patience),
      m_routes(gatherRoutes()) {
    // Built here rather than through `attempt`, so that an exception from a start handler leaves
    // the constructor and the server does not start. All start handlers and the scheduling share
    // one commit.
    World world(m_store, m_dice, m_listener, &m_roles);
    for (const auto& start : m_routes.starts) start(world, seed);
    scheduleNewWork(world, m_routes.timed, now());
    world.commit();
}

Routes GameServer::gatherRoutes() {
    Routes routes;
    routes.word("fail", "[COMMAND|any] [CODE]", [this](World&, Words& words) { stageFailure(words); });
    routes.word("clock", "+SECONDS|-SECONDS|UNIXSECONDS",
                [this](World& world, Words& words) { moveClock(world, words); });
    routes.on(deliverLetters);
    for (const Feature::Registration registration : Feature::all()) registration(routes);
    return routes;
}

void GameServer::run(int input) {
    std::string unread;
    std::unique_lock lock(m_mutex);
    while (true) {
        // Built anew each turn, because serving clients adds and removes connections. The input
        // stays first, where `front()` looks for it below.
        std::vector<pollfd> watched{{input, POLLIN, 0}, {m_listener.socket(), POLLIN, 0}};
        for (const Connection& connection : m_listener.connections) watched.push_back({connection.socket(), POLLIN, 0});
        // The only stretch without the lock: a web request gets in here or waits for the next
        // turn.
        lock.unlock();
        const bool waiting = m_listener.anyWaiting();
        // A zero timeout only looks at the sockets. An interrupted poll leaves `revents` at the 0
        // set above, so the turn passes as if no line had come.
        poll(watched.data(), watched.size(), waiting ? 0 : kPatienceMs);
        lock.lock();

        // Clients come first, so that a line never overtakes a request that was sent before it.
        serveClients();
        if (watched.front().revents == 0) {
            runTimedWork();
            continue;
        }

        std::array<char, kInputChunk> chunk;
        const ssize_t count = read(input, chunk.data(), chunk.size());
        // Zero is the end of the input and a negative count a failed read; both end the server's
        // loop.
        if (count <= 0) return;
        // A read may end in the middle of a line: from "help\nclo" the loop takes "help" and keeps
        // "clo" until the rest arrives.
        unread.append(chunk.data(), count);
        // What falls due as a line moves the clock is done before the line is answered.
        for (size_t end; (end = unread.find('\n')) != std::string::npos; unread.erase(0, end + 1)) {
            const std::string answer = obey(std::string_view(unread).substr(0, end));
            runTimedWork();
            std::cout << answer << std::endl;
        }
    }
}

void GameServer::runTimedWork() {
    for (int run = 0; run < kMostRunsAtOnce; ++run) {
        std::optional<DueWork> due;
        // This world only looks and is not committed. If the look itself fails, `due` stays empty
        // and the loop ends.
        attempt([&](World& world) { due = firstDue(world, m_routes.timed, now()); });
        if (!due) return;

        const int result = attempt([&](World& world) {
            world.swapDice(&m_timedDice);
            // Marking the work done and its effects go into the same commit, so neither is saved
            // without the other.
            runDue(world, *due);
            world.commit();
        });
        if (result == ResultCode::Success) continue;
        engine::logWarning("server: timed work %s refused with code %d", due->work ? due->work->name.c_str() : "errand",
                           result);
        // The failed run never committed its mark. Without a second one, in a fresh world,
        // `firstDue` would find the same work again and hold up all that is due after it.
        const int marked = attempt([&](World& world) {
            markDone(world, *due, now());
            world.commit();
        });
        // A save that cannot be written, as on a full disk, leaves the work due: it is tried again at the next look
        // rather than over and over while clients and the launcher wait.
        if (marked != ResultCode::Success) return;
    }
}

void GameServer::runDue(World& world, const DueWork& due) {
    const Errand errand = markDone(world, due, now());
    if (due.work) {
        // Work that is skipped because the others are quiet has been marked already, so it counts
        // as done for this time.
        if (!due.work->byOthers || !othersAreQuiet(world)) due.work->handler(world);
    } else if (const auto handler = m_routes.errands.find(errand.kind); handler != m_routes.errands.end()) {
        handler->second(world, errand);
    } else {
        engine::logWarning("server: an errand of the unknown kind \"%s\" is dropped", errand.kind.c_str());
    }
}

// Success means that `work` returned without throwing; a code that a handler left in
// `world.result()` is not seen here. Refusals are not logged, which is left to the callers.
int GameServer::attempt(const std::function<void(World&)>& work) {
    try {
        World world(m_store, m_dice, m_listener, &m_roles);
        work(world);
        return ResultCode::Success;
    } catch (const Refusal& refusal) {
        return refusal.code;
    } catch (const std::exception& failure) {
        engine::logError("server: a request failed: %s", failure.what());
        return ResultCode::Unknown;
    }
}

// ---- Clients ----

void GameServer::serveClients() {
    m_listener.acceptWaiting();
    const auto now = Connection::Clock::now();
    for (Connection& connection : m_listener.connections) {
        connection.receive();
        connection.keepPatience(now, m_patience);
        endIfClosed(connection);
    }
    // If one client has sent six messages and the others one each, the first round serves one of
    // each, the next three rounds three more of the first client's, and two wait for the next
    // look.
    for (int round = 0; round < kMostRoundsAtOnce; ++round) {
        bool served = false;
        for (Connection& connection : m_listener.connections) {
            if (const std::optional<Incoming> request = connection.nextMessage()) {
                serve(connection, *request);
                served = true;
            }
            endIfClosed(connection);
        }
        if (!served) break;
    }
    for (Connection& connection : m_listener.connections) endIfClosed(connection);  // hung up while serving another
    // Removal comes last, since `endedWith` is kept in the connection and `endIfClosed` must have
    // read it first.
    m_listener.connections.remove_if([](const Connection& connection) { return !connection.isOpen(); });
}

/// Before the next client is served, so that what he sends meets a world in which this one has gone.
void GameServer::endIfClosed(Connection& connection) {
    if (connection.isOpen() || (connection.endedWith.accountId == 0 && connection.endedWith.roleId == 0)) return;
    // Cleared before the work runs, because this is called several times in one look: the end is
    // handled once, even if it is refused.
    const Standing standing = std::exchange(connection.endedWith, {});
    const int result = attempt([&](World& world) {
        // A line that logged in but chose no role has nobody to announce, yet the close handlers
        // below still hear of it.
        if (standing.roleId != 0 && world.roleExists(standing.roleId))
            world.player(standing.roleId).announce(LeftGame{});
        for (const auto& handler : m_routes.closes) handler(world, standing);
        world.commit();
    });
    if (result != ResultCode::Success) engine::logWarning("server: the end of a line was refused with code %d", result);
}

void GameServer::serve(Connection& connection, const Incoming& request) {
    const Cmd command{request.header.command};
    const bool answered = std::ranges::count(kOneWay, command) == 0;
    const auto route = m_routes.requests.find(command);

    // Stands for a command that has no route; the other branches replace it.
    int result = ResultCode::ServerNotReady;
    // A failure staged for any command has no command of its own, so `value_or` makes it match
    // whatever comes. One-way messages neither meet it nor use it up.
    if (answered && m_failure && m_failure->command.value_or(command) == command) {
        result = std::exchange(m_failure, std::nullopt)->code;
    } else if (route != m_routes.requests.end()) {
        // The standing belongs to the connection and not to the world, so it has to be put back by
        // hand when the request fails.
        const Standing before = connection.standing;
        result = attempt([&](World& world) {
            Caller caller{world, connection, request.header.id};
            BodyReader in(request.body);
            BodyWriter reply = route->second(caller, in);
            // A handler can set a code without throwing: what it changed is still committed, but
            // the client gets the code with an empty body.
            if (world.result() != ResultCode::Success) reply = {};
            world.commit(&connection, answered ? framed(command, reply, world.result()) : "");
        });
        if (result != ResultCode::Success) connection.standing = before;
    } else if (answered) {
        engine::logWarning("server: request 0x%04x is not served", request.header.command);
    }
    // Only for requests that threw, met a staged failure or have no route; the others had their
    // reply handed to `commit`.
    if (answered && result != ResultCode::Success) connection.send(framed(command, {}, result));
}

std::optional<std::string> GameServer::serveWeb(const Routes::WebHandler& handler, const WebRequest& request) {
    const std::lock_guard lock(m_mutex);
    std::string content;
    // The content is filled before the commit but returned only after it succeeded, so no page
    // reports a change that was not saved.
    const int result = attempt([&](World& world) {
        content = handler(world, request);
        world.commit();
    });
    return result == ResultCode::Success ? std::optional(content) : std::nullopt;
}

// ---- The launcher's lines ----

std::string GameServer::obey(std::string_view line) {
    record(Traffic::Line, line);
    // Holds the form of the word being read, for the answer to a misuse; it starts with that of
    // the first word tried.
    std::string usage = "time UNIXSECONDS";
    try {
        Words words(line);
        if (words.take("time")) {
            const uint32_t before = now();
            // With a lead of 3600, "time 1000" sets the clock to 4600, so that time skipped by
            // staging is not lost at the launcher's next line.
            engine::Clock::drive(static_cast<double>(words.number() + m_clockLead));
            // The launcher's clock may lie before the one that the work was scheduled by, at the first start.
            if (now() < before)
                attempt([&](World& world) {
                    pullBackWork(world, m_routes.timed, now());
                    world.commit();
                });
            return "ok";
        }

        if (words.take("help")) {
            words.finish();
            std::string list = "help";
            for (const auto& [name, word] : m_routes.words) list += "; " + word.usage;
            return "ok " + list;
        }
        const auto known = m_routes.words.find(words.empty() ? "" : words.word());
        if (known == m_routes.words.end()) {
            usage = "help";
            for (const auto& [name, word] : m_routes.words) usage += "; " + word.usage;
            throw Words::Misuse{};
        }
        usage = known->second.usage;
        // Not through `attempt`, which would reduce a failure to a code: here its text becomes the
        // answer.
        World world(m_store, m_dice, m_listener, &m_roles);
        Staging staging{world, {}};
        known->second.handler(staging, words);
        // Before the commit, so that a line with words left over changes nothing in the world.
        words.finish();
        world.commit();
        return staging.answer.empty() ? "ok" : "ok " + staging.answer;
    } catch (const Words::Misuse&) {
        return "usage: " + usage;
    } catch (const Refusal& refusal) {
        return Utility::Format("refused with code %d", refusal.code);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

void GameServer::stageFailure(Words& words) {
    std::optional<Cmd> command;
    if (!words.empty() && !words.take("any")) command = static_cast<Cmd>(words.number(UINT16_MAX));
    const auto code = static_cast<int>(words.numberOr(ResultCode::Unknown));
    // A staged success would skip the handler and send no reply either, leaving the client
    // waiting.
    if (code == ResultCode::Success) throw Words::Misuse{};
    words.finish();
    // Set last, since no world undoes it. A second staging replaces one that has not been met yet.
    m_failure = {command, code};
}

void GameServer::moveClock(World& world, Words& words) {
    const int64_t before = now();
    // At 1000, "+60" gives a step of 60, "-200" one of -200, and "1500" one of 500.
    const int64_t step = words.newValue(before) - before;
    words.finish();
    // Kept besides the shift itself, because the next "time" line sets the clock outright and
    // would otherwise undo it.
    m_clockLead += step;
    engine::Clock::shift(static_cast<double>(step));
    for (const Connection& connection : m_listener.connections)
        if (connection.standing.roleId != 0) world.player(connection.standing.roleId).push(Cmd::ServerTime, now());
}

}  // namespace server
