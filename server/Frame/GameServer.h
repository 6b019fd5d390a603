// The whole server: hands game requests, web requests and the launcher's lines to the features, one at a time.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "Feature.h"

namespace server {

class GameServer {
public:
    /// The tables must be loaded. Throws if it cannot start.
    GameServer(const std::filesystem::path& saveFile, uint32_t seed, const Patience& patience = {});

    const Routes& routes() const { return m_routes; }
    Listener& listener() { return m_listener; }

    /// Serves until `input` ends. Each of its lines is answered with one on standard output: "ok", or what is wrong.
    void run(int input);
    /// From any thread. Nothing if the handler refused.
    std::optional<std::string> serveWeb(const Routes::WebHandler& handler, const WebRequest& request);

    // The steps of `run`.
    /// Serves each line in turn, a message at a time, so that one that sends many holds up the others by one at most.
    void serveClients();
    std::string obey(std::string_view line);
    /// Runs, in order, whatever has fallen due on the server's clock.
    void runTimedWork();

private:
    struct StagedFailure {
        std::optional<Cmd> command;
        int code;
    };

    Routes gatherRoutes();
    void endIfClosed(Connection& connection);
    void serve(Connection& connection, const Incoming& request);

    /// Runs `work`, which commits, in a world of its own. Returns the result code.
    int attempt(const std::function<void(World&)>& work);

    void runDue(World& world, const DueWork& due);
    void stageFailure(Words& words);
    void moveClock(World& world, Words& words);

    std::mutex m_mutex;
    Store m_store;
    RoleDirectory m_roles;
    Dice m_dice;
    /// Timed work draws from its own, so that what a request draws does not depend on how often the clock ran it.
    Dice m_timedDice;
    Listener m_listener;
    Patience m_patience;
    std::optional<StagedFailure> m_failure;
    int64_t m_clockLead = 0;  ///< How far staging has moved the clock from the launcher's.
    Routes m_routes;
};

}  // namespace server
