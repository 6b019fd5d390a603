// The local server with every feature, in this process: framing, game requests, web requests and its own save file.
// An input that begins with a login meets a new server; any other, one on which its sender is in the game and rich.
// Kept values in the input replace those in the save file before the server starts. A save that they damage may stop
// that start, as it would stop the real server; one that the server wrote itself never may, so after each input the
// server starts once more from what it left.

#include <arpa/inet.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>

#include "CardTables.h"
#include "Encoding.h"
#include "GameServer.h"
#include "Login.h"
#include "Messages.h"
#include "Player.h"
#include "Recharges.h"
#include "Store.h"
#include "TableLoader.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using server::GameServer;

constexpr uint32_t kJourneySeed = 1;
constexpr uint32_t kServerId = 1;
constexpr server::Standing kFirstPlayer{.loggedIn = true, .accountId = 10000001, .roleId = 100001};
constexpr std::array kRiches{"level 60",       "star 8",          "vip 6",
                             "coins 50000000", "diamonds 500000", "mail with 5001 1 礼物"};

constexpr auto kPaymentSecret = "the payment side's";
constexpr auto kLoginKey = "what the logins' tokens are digested with";
/// So that what an input does never depends on how fast it runs.
constexpr server::Patience kNoHurry{.login = std::chrono::hours(24), .silence = std::chrono::hours(24)};
constexpr size_t kLongestPlainBody = 120;
constexpr size_t kPiecesASeed = 4;

/// A value of the save file: its owner, the length of its name, its name, and the value.
constexpr char kKept = 'k';

struct Kept {
    uint32_t owner;
    std::string name;
    std::string value;
    auto operator<=>(const Kept&) const = default;
};

std::string pieceOf(const Kept& kept) {
    return BodyWriter()
        .put(kept.owner, static_cast<uint8_t>(kept.name.size()))
        .text(kept.name)
        .text(kept.value)
        .bytes();
}

Kept keptOf(std::string_view piece) {
    BodyReader in(piece);
    Kept kept{.owner = in.read<uint32_t>()};
    kept.name = in.text(in.read<uint8_t>());
    kept.value = in.text(in.remaining());
    return kept;
}

/// All values in a save file.
std::set<Kept> keptIn(const fs::path& saves) {
    std::set<Kept> values;
    sqlite3* database = nullptr;
    sqlite3_stmt* query = nullptr;
    sqlite3_open(saves.c_str(), &database);  // and not only to read, so that it leaves no log behind when it closes
    sqlite3_prepare_v2(database, "SELECT owner, name, value FROM state", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* value = static_cast<const char*>(sqlite3_column_blob(query, 2));
        values.insert({static_cast<uint32_t>(sqlite3_column_int64(query, 0)),
                       reinterpret_cast<const char*>(sqlite3_column_text(query, 1)),
                       {value, value + sqlite3_column_bytes(query, 2)}});
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return values;
}

bool isRequest(const Piece& piece, Cmd command) {
    return piece.is(Traffic::Request) && commandOf(piece.bytes) == command;
}

bool isTime(const Piece& piece) {
    return piece.is(Traffic::Line) && piece.bytes.starts_with("time ");
}

/// What went to the server, with one of each run of ticks.
Pieces inputOf(const Pieces& traffic) {
    Pieces input;
    for (const Piece& piece : traffic) {
        if (piece.is(Traffic::Replies) || piece.is(Traffic::WebResponse)) continue;
        if (isTime(piece) && !input.empty() && isTime(input.back())) input.pop_back();
        input.push_back(piece);
    }
    return input;
}

/// A server and one client.
class Visit {
public:
    Visit(const fs::path& saves, const server::Standing& standing) : m_server(saves, kJourneySeed, kNoHurry) {
        server::setPaymentSecret(kPaymentSecret);
        server::setLoginKey(kLoginKey);
        connect();
        m_server.listener().connections.back().standing = standing;
    }
    ~Visit() { close(m_socket); }

    const server::Routes& routes() const { return m_server.routes(); }
    std::string obey(const std::string& line) { return m_server.obey(line); }

    /// Returns the replies.
    Pieces send(std::string message) {
        if (m_server.listener().connections.empty()) connect();
        // Sessions are random, so a recorded one would never do.
        if (commandOf(message) == Cmd::SessionCheck && bodyOf(message).size() == m_session.size())
            message = messageOf(Cmd::SessionCheck, m_session);
        ::send(m_socket, message.data(), message.size(), MSG_NOSIGNAL);
        do m_server.serveClients();
        while (m_server.listener().anyWaiting());

        const Pieces replies = repliesIn({{Traffic::Replies, received()}});
        for (const Piece& reply : replies)
            if (commandOf(reply.bytes) == Cmd::GameLogin) m_session = bodyOf(reply.bytes);
        return replies;
    }

    /// Signed as the payment side signs: a recorded signature was made with another start's secret.
    void sendWeb(const std::string& request) {
        const size_t lineEnd = std::min(request.find('\n'), request.size());
        const std::string path = request.substr(0, std::min(request.find('?'), lineEnd));
        const std::string body = request.substr(std::min(lineEnd + 1, request.size()));
        const std::multimap<std::string, std::string> query{{"sign", Utility::HmacSha256Hex(kPaymentSecret, body)}};
        for (const auto& [pattern, handler] : body.empty() ? routes().gets : routes().posts)
            if (std::smatch match; std::regex_match(path, match, std::regex(pattern)))
                m_server.serveWeb(handler, {{match.begin() + 1, match.end()}, query, body, server::kLoopback});
    }

private:
    void connect() {
        close(m_socket);
        int ends[2];
        require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) == 0, "there is a socket");
        m_socket = ends[0];
        // From where the game's client comes, as the web requests do, so that its uploads can be taken.
        m_server.listener().connections.emplace_back(ends[1], inet_addr(server::kLoopback));
    }

    std::string received() const {
        std::string bytes;
        std::array<char, KXNetWork::kMaxMessageSize> chunk;
        for (ssize_t count; (count = read(m_socket, chunk.data(), chunk.size())) > 0;)
            bytes.append(chunk.data(), count);
        return bytes;
    }

    GameServer m_server;
    int m_socket = -1;
    std::string m_session;
};

class Server : public Target {
public:
    Server() {
        TableLoader::loadAll();
        QXStaticTableManager::loadTable(assetsDir() / "ConfigDoc");
        makeRichPlayer();
        m_richWorld = readFile(m_saves);
        m_richValues = keptIn(m_saves);
        m_entryListeners = server::listenersOf<server::Entered>().size();
    }

    std::vector<Pieces> seeds(const fs::path& recordings) override {
        std::vector<Pieces> seeds;
        for (const Pieces& traffic : trafficIn(recordings)) {
            Pieces input = inputOf(traffic);
            seeds.push_back(input);
            std::erase_if(input, isTime);
            for (size_t first = 0; first + kPiecesASeed <= input.size(); first += kPiecesASeed / 2)
                seeds.emplace_back(&input[first], &input[first] + kPiecesASeed);
        }
        for (size_t count = seeds.size(), seed = 0; seed < count; ++seed)
            if (Pieces kept = keptBy(seeds[seed]); !kept.empty()) seeds.push_back(kept);
        writeFile(m_saves, m_richWorld);
        Visit visit(m_saves, kFirstPlayer);
        for (const auto& route : visit.routes().requests) {
            const Cmd command = route.first;
            if (command == Cmd::GameLogin) continue;  // it would take the role out of the game
            const auto fits = [&](const std::string& body) {
                return std::ranges::none_of(visit.send(messageOf(command, body, kFirstPlayer.roleId)), isMisfit);
            };
            for (const std::string& body : plainBodies(kLongestPlainBody, fits))
                seeds.push_back({{Traffic::Request, messageOf(command, body, kFirstPlayer.roleId)}});
        }
        return seeds;
    }

    void run(const Pieces& input) override {
        const auto first = std::ranges::find_if(input, [](const Piece& piece) { return piece.is(Traffic::Request); });
        const bool isNew = first != input.end() && isRequest(*first, Cmd::GameLogin);
        if (!isNew) writeFile(m_saves, m_richWorld);
        const bool replaced = keep(input);

        std::optional<Visit> visit;
        try {
            visit.emplace(m_saves, isNew ? server::Standing{} : kFirstPlayer);
        } catch (const std::runtime_error&) {
            if (replaced) return;  // the server refused a save that the input made
            throw;
        }
        require(server::listenersOf<server::Entered>().size() == m_entryListeners, "each server hears an event once");
        for (const Piece& piece : input) {
            if (piece.is(Traffic::Request)) visit->send(piece.bytes);
            if (piece.is(Traffic::WebRequest)) visit->sendWeb(piece.bytes);
            if (piece.is(Traffic::Line)) visit->obey(piece.bytes);
        }
        visit.reset();
        const GameServer again(m_saves, kJourneySeed);
    }

    /// The launcher's lines only set the stage, and are no outsider's.
    void mutate(Piece& piece, Random& random) override {
        if (piece.is(Traffic::Request)) mutateMessage(piece.bytes, random);
        if (piece.is(Traffic::WebRequest)) mutateBytes(piece.bytes);
        if (piece.is(kKept)) {
            Kept kept = keptOf(piece.bytes);
            mutateBytes(kept.value, /*keepSize=*/random() % 2 == 0);
            piece.bytes = pieceOf(kept);
        }
    }

private:
    static bool isMisfit(const Piece& reply) {
        const int result = headerOf(reply.bytes).result;
        return result == ResultCode::BodyTooShort || result == ResultCode::BodySizeMismatch;
    }

    /// Returns whether the input replaced any value.
    bool keep(const Pieces& input) const {
        if (std::ranges::none_of(input, [](const Piece& piece) { return piece.is(kKept); })) return false;
        server::Store store(m_saves);
        for (const Piece& piece : input) {
            if (!piece.is(kKept)) continue;
            const Kept kept = keptOf(piece.bytes);
            store.write(kept.owner, kept.name, kept.value);
        }
        return true;
    }

    /// The values that a part of a journey changes on the rich world, as it leaves them, before that part: the part
    /// reads them again.
    Pieces keptBy(const Pieces& part) {
        if (std::ranges::any_of(part, [](const Piece& piece) { return isRequest(piece, Cmd::GameLogin); })) return {};
        run(part);
        Pieces seed;
        for (const Kept& kept : keptIn(m_saves))
            if (!m_richValues.contains(kept)) seed.emplace_back(kKept, pieceOf(kept));
        if (!seed.empty()) std::ranges::copy(part, std::back_inserter(seed));
        return seed;
    }

    void makeRichPlayer() const {
        Visit visit(m_saves, {.loggedIn = true, .accountId = kFirstPlayer.accountId});
        const std::string account = BodyWriter().put(kFirstPlayer.accountId).bytes();
        visit.obey("role 阿凯");
        visit.send(messageOf(Cmd::UserRoleList, account, kServerId));
        visit.send(messageOf(Cmd::UseRole, account, kFirstPlayer.roleId));
        for (const char* line : kRiches) require(visit.obey(line) == "ok", line);

        std::map<uint16_t, int> owned;
        for (const CardRecord& card : QXCardTable::getInstance()->rows())
            if (++owned[card.type] <= 2) visit.obey("card " + std::to_string(card.id));
    }

    const fs::path m_saves = scratchDir() / "world.sqlite";
    std::string m_richWorld;
    std::set<Kept> m_richValues;
    size_t m_entryListeners = 0;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Server>();
}

}  // namespace fuzz
