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

/// A staging line. Most act on the role that is in the game.
struct Staging {
    World& world;

    operator World&() const { return world; }
    operator Player&() const;
};

struct WebRequest {
    std::vector<std::string> groups;  ///< What the groups of the path's pattern matched.
    std::multimap<std::string, std::string> query;
    std::string body;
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

    /// The pattern is a regular expression for the whole path.
    void get(const std::string& pattern, WebHandler handler) { gets[pattern] = std::move(handler); }
    void post(const std::string& pattern, WebHandler handler) { posts[pattern] = std::move(handler); }

    /// A script's `server NAME ARGUMENTS`: `void handler(Player&, Words&)`, or with `World&` if it needs no role.
    void word(const std::string& name, const std::string& arguments, std::function<void(Staging&, Words&)> handler);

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

private:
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
