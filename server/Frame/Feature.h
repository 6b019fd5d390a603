// How a feature joins the server. Its file ends with
//
//     const Feature mail([](Routes& routes) {
//         routes.request(Cmd::AdoptMail, takeAttachments);
//         routes.word("mail", "TEXT", stageMail);
//     });
//
// Handlers run one at a time, and each is all or nothing: see Refusal.h.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Timetable.h"
#include "Words.h"
#include "World.h"

namespace server {

/// Whoever sent a request, with or without a role.
struct Caller {
    World& world;
    Connection& connection;
    uint32_t headerId;

    /// Refuses unless the request comes from a role in the game, in its own name.
    operator Player&() const;
};

/// The line's standing becomes `next`. A role that was in the game on it, and is not in `next`, hears `LeftGame`.
void changeStanding(World& world, Connection& connection, Standing next = {});

/// A staging line. Most act on the role that is in the game.
struct Staging {
    World& world;
    /// What the line answers besides "ok", on one line.
    std::string answer;

    operator World&() const { return world; }
    operator Player&() const;
};

struct WebRequest {
    std::vector<std::string> groups;  ///< What the groups of the path's pattern matched.
    std::multimap<std::string, std::string> query;
    std::string body;
    std::string from;  ///< The caller's address.
};

struct Routes {
    using RequestHandler = std::function<BodyWriter(Caller&, BodyReader&)>;
    /// Returns the response's body. A refusal is status 400.
    using WebHandler = std::function<std::string(World&, const WebRequest&)>;
    struct Word {
        std::string usage;
        std::function<void(Staging&, Words&)> handler;
    };

    /// `Reply handler(Player&, const Field&...)`. The further parameters are the body, which must be exactly these;
    /// a `BodyReader&` reads it itself. What is returned is the reply's body. Before there is a role, take a `Caller&`.
    template <class Handler>
    void request(Cmd command, Handler handler) {
        add(command, decoding(std::function(handler)));
    }

    /// The requests, served above, of a feature that opens at a role level: below it each is refused as the client's
    /// gate would, with `code`. The level is read at each request, from where the client's gate reads it.
    void openFrom(std::function<uint32_t()> level, std::initializer_list<Cmd> commands,
                  int code = ResultCode::LevelTooLow);

    /// The pattern is a regular expression for the whole path.
    void get(const std::string& pattern, WebHandler handler) { gets[pattern] = std::move(handler); }
    void post(const std::string& pattern, WebHandler handler) { posts[pattern] = std::move(handler); }

    /// A script's `server NAME ARGUMENTS`: `void handler(Player&, Words&)`, or with `World&` if it needs no role.
    void word(const std::string& name, const std::string& arguments, std::function<void(Staging&, Words&)> handler);

    // ---- Timed work: see Timetable.h. Names are unique across features. ----
    using TimedHandler = std::function<void(World&)>;
    using ErrandHandler = std::function<void(World&, const Errand&)>;
    using StartHandler = std::function<void(World&, uint32_t seed)>;

    /// At every start, before anything is served, in the start's own transaction: to make what must exist.
    void start(StartHandler handler) { starts.push_back(std::move(handler)); }

    /// Every so many seconds of the server's clock; the first run is one period after the first start.
    void every(const std::string& name, uint32_t seconds, TimedHandler handler);
    /// Once a day at this many seconds after local midnight.
    void daily(const std::string& name, uint32_t secondOfDay, TimedHandler handler);
    /// What the computer-run players do by themselves: `every`, but not while they are quiet, and after a jump of the
    /// clock only the last few runs (Timetable.h). Keep the period a bounded rate, 15 seconds or more.
    void othersEvery(const std::string& name, uint32_t seconds, TimedHandler handler);
    /// Runs the errands of this kind that `later` leaves.
    void errand(const std::string& kind, ErrandHandler handler);

    /// When a client's line has closed, with how far it had come; in a transaction of its own.
    using ClosedHandler = std::function<void(World&, const Standing&)>;
    void closed(ClosedHandler handler) { closes.push_back(std::move(handler)); }

    /// `void handler(Player&, const Event&)`; the events are in Player.h.
    /// A server that starts after another in the same process adds nothing, so that each event is heard once.
    template <class Event>
    void on(void (*handler)(Player&, const Event&)) {
        auto& listeners = listenersOf<Event>();
        if (std::ranges::find(listeners, handler) == listeners.end()) listeners.push_back(handler);
    }

    std::map<Cmd, RequestHandler> requests;
    std::map<std::string, WebHandler> gets;
    std::map<std::string, WebHandler> posts;
    std::map<std::string, Word> words;
    std::vector<StartHandler> starts;
    std::vector<TimedWork> timed;
    std::map<std::string, ErrandHandler> errands;
    std::vector<ClosedHandler> closes;

private:
    void addTimed(TimedWork work);

    void add(Cmd command, RequestHandler handler);

    template <class Field>
    using Decoded = std::conditional_t<std::is_same_v<Field, BodyReader&>, BodyReader&, std::decay_t<Field>>;

    template <class Field>
    static Decoded<Field> decode(BodyReader& in) {
        if constexpr (std::is_same_v<Field, BodyReader&>)
            return in;
        else
            return in.read<Decoded<Field>>();
    }

    template <class Reply, class Sender, class... Fields>
    static RequestHandler decoding(std::function<Reply(Sender&, Fields...)> handler) {
        return [handler](Caller& caller, BodyReader& in) {
            std::tuple<Sender&, Decoded<Fields>...> arguments{static_cast<Sender&>(caller), decode<Fields>(in)...};
            require(in.ok(), ResultCode::BodyTooShort);
            require(in.finished() || (std::is_same_v<Fields, BodyReader&> || ...), ResultCode::BodySizeMismatch);

            BodyWriter reply;
            if constexpr (std::is_void_v<Reply>)
                std::apply(handler, arguments);
            else
                reply.put(std::apply(handler, arguments));
            return reply;
        };
    }
};

class Feature {
public:
    using Registration = void (*)(Routes&);

    explicit Feature(Registration registration) { all().push_back(registration); }
    static std::vector<Registration>& all();
};

}  // namespace server
