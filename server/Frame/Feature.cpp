/*
 * Collects what features register into the tables of Routes, and turns a request's caller or a
 * staging line into the player it acts for. A second registration under a taken command, word,
 * errand or timed name throws. openFrom wraps handlers already in the request table, so a feature
 * must add its requests first.
 */
#include "Feature.h"

#include <stdexcept>

#include "Format.h"

namespace server {

Caller::operator Player&() const {
    require(connection.standing.roleId != 0, ResultCode::RoleNotAuthenticated);
    require(connection.standing.roleId == headerId, ResultCode::RoleNotOfAccount);
    return world.player(headerId);
}

Staging::operator Player&() const {
    // New lines are appended to the list, so the search from its end finds the role on the most
    // recently accepted line.
    const std::list<Connection>& connections = world.listener().connections;
    for (auto latest = connections.rbegin(); latest != connections.rend(); ++latest)
        if (latest->standing.roleId != 0) return world.player(latest->standing.roleId);
    throw std::runtime_error("no role is in the game");
}

void changeStanding(World& world, Connection& connection, Standing next) {
    // The new standing is in place before LeftGame is announced, so listeners no longer find the
    // role on this line. Going from role 7 to role 7 announces nothing.
    const uint32_t before = std::exchange(connection.standing, next).roleId;
    if (before != 0 && before != next.roleId && world.roleExists(before)) world.player(before).announce(LeftGame{});
}

void Routes::openFrom(std::function<uint32_t()> level, std::initializer_list<Cmd> commands, int code) {
    for (const Cmd command : commands) {
        const auto served = requests.find(command);
        if (served == requests.end())
            throw std::logic_error(Utility::Format("0x%x opens at a level but is not served", command));
        // The old handler moves into the wrapper, which then takes its slot. The level is checked
        // before the body is decoded, so a role below it gets this code even for a malformed body.
        served->second = [level, code, handler = std::move(served->second)](Caller& caller, BodyReader& in) {
            Player& player = caller;
            require(player.role().getLevel() >= level(), code);
            return handler(caller, in);
        };
    }
}

void Routes::add(Cmd command, RequestHandler handler) {
    if (!requests.emplace(command, std::move(handler)).second)
        throw std::logic_error(Utility::Format("two features serve 0x%x", command));
}

void Routes::word(const std::string& name, const std::string& arguments,
                  std::function<void(Staging&, Words&)> handler) {
    const std::string usage = arguments.empty() ? name : name + " " + arguments;
    if (!words.emplace(name, Word{usage, std::move(handler)}).second)
        throw std::logic_error("two features have the word " + name);
}

void Routes::every(const std::string& name, uint32_t seconds, TimedHandler handler) {
    addTimed({name, TimedWork::Kind::Every, seconds, false, std::move(handler)});
}

void Routes::daily(const std::string& name, uint32_t secondOfDay, TimedHandler handler) {
    addTimed({name, TimedWork::Kind::Daily, secondOfDay, false, std::move(handler)});
}

void Routes::othersEvery(const std::string& name, uint32_t seconds, TimedHandler handler) {
    addTimed({name, TimedWork::Kind::Every, seconds, true, std::move(handler)});
}

void Routes::addTimed(TimedWork work) {
    if (std::ranges::count(timed, work.name, &TimedWork::name) != 0)
        throw std::logic_error("two features have the timed work " + work.name);
    timed.push_back(std::move(work));
}

void Routes::errand(const std::string& kind, ErrandHandler handler) {
    if (!errands.emplace(kind, std::move(handler)).second)
        throw std::logic_error("two features have the errand " + kind);
}

std::vector<Feature::Registration>& Feature::all() {
    // A local static is built on first use, so Feature objects in other source files can register
    // during static initialization in whatever order they are constructed.
    static std::vector<Registration> registrations;
    return registrations;
}

}  // namespace server
