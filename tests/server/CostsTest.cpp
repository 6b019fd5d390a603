// What a crowd of roles costs each request, and what strangers can take from a player: a search, a mailbox, the
// tyrant's card.
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>

#include "EmailData.h"
#include "KeyValueText.h"
#include "MailRecords.h"
#include "RawClient.h"
#include "ServerTest.h"
#include "Store.h"
#include "TestPaths.h"
#include "engine/Clock.h"

using namespace test;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string gameAddressOf(desktop::LocalServer& server) {
    const auto announce = httplib::Client(server.endpoint()).Get("/config/upgrade.php?platform_id=5");
    return announce ? Utility::ParseKeyValues(announce->body)["login_server"] : "";
}

double median(std::vector<double> times) {
    if (times.empty()) return 0;
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

/// A search of the friends' screen: by name when one is given, else the suggestions.
std::string searchBody(const std::string& name) {
    return record(55, {{0, u8(name.empty() ? 1 : 2)}, {9, name}});
}

/// The ids that a search finds, or its refusal's code as a negative number.
std::vector<int64_t> found(RawClient& client, uint32_t searcher, const std::string& name) {
    const RawClient::Reply reply = client.ask(0x2689, searcher, searchBody(name));
    if (reply.result != 0) return {-reply.result};
    std::vector<int64_t> ids;
    constexpr size_t kBrief = 83;
    for (size_t at = 1; at + kBrief <= reply.body.size(); at += kBrief)
        ids.push_back(BodyReader(reply.body.substr(at, 4)).read<uint32_t>());
    return ids;
}

std::string mailBody(uint32_t writer, uint32_t receiver, const std::string& name) {
    return record(243, {{4, u8(mail_info::kFromPlayer)},
                        {5, u32(receiver)},
                        {9, u32(writer)},
                        {13, name},
                        {105, "海风很大，记得添衣。"},
                        {241, u8(mail_info::kNew)}});
}

/// Cards and stacked items that the books list.
uint32_t heldCards(const std::string& books) {
    uint32_t held = 0;
    for (size_t start = 0, end = 0; start < books.size(); start = end + 2) {
        end = std::min(books.find("; ", start), books.size());
        const std::string line = books.substr(start, end - start);
        if (line.starts_with("card ")) ++held;
        if (const size_t of = line.find(" of template "); of != std::string::npos)
            held += std::stoul(line.substr(0, of));
    }
    return held;
}

/// Every request that the game sends and waits an answer for, as the protocol's list of commands names them.
std::vector<std::pair<std::string, uint16_t>> answeredCommands() {
    std::ifstream list(sourceDir() / "Classes/Wire/Commands.h");
    const std::regex entry(R"(^\s*(\w+) = 0x([0-9a-fA-F]{4}),\s*(//.*)?$)");
    std::vector<std::pair<std::string, uint16_t>> commands;
    for (std::string line; std::getline(list, line);) {
        std::smatch parts;
        if (!std::regex_match(line, parts, entry)) continue;
        const std::string note = parts[3];
        if (note.find("push") != std::string::npos || note.find("one-way") != std::string::npos) continue;
        commands.emplace_back(parts[1], static_cast<uint16_t>(std::stoul(parts[2], nullptr, 16)));
    }
    return commands;
}

/// Those that choose an account or a role, and so would take the measuring line out of its game; logins are measured
/// in the crowd's tests, and the rest on lines of their own.
bool entersOrLogsIn(uint16_t command) {
    return command >= 0x8200 || command == 0x2001 || command == 0x2003 || command == 0x2005;
}

/// A player on a server of its own, with the means to ask for anything.
struct Side {
    explicit Side(const std::filesystem::path& saves) : server({.dataDir = saves, .seed = 1}) {}

    void makeRoles(int count) {
        RawClient maker(gameAddressOf(server));
        for (int made = 0; made < count; ++made)
            ASSERT_NE(maker.newRole("resident " + std::to_string(made), "岛民" + std::to_string(made)), 0u) << made;
    }
    void enter() {
        client = std::make_unique<RawClient>(gameAddressOf(server));
        roleId = client->newRole("measurer", "量尺");
        ASSERT_NE(roleId, 0u);
        for (const char* words : {"others quiet", "level 60", "vip 10", "diamonds 100000", "coins 10000000",
                                  "energy 1000", "strength 1000", "others name 800005 海边画家",
                                  // A round that the timed work of one server would begin apart from the other's.
                                  "contest running"})
            server.tell(words);  // throws unless it is done
    }
    /// Milliseconds.
    double timed(uint16_t command, const std::string& body, int* result = nullptr) {
        const auto start = Clock::now();
        const int answer = client->ask(command, roleId, body).result;
        const double took = millisecondsSince(start);
        client->waiting();  // pushes that came after the reply
        if (result) *result = answer;
        return took;
    }

    desktop::LocalServer server;
    std::unique_ptr<RawClient> client;
    uint32_t roleId = 0;
};

class Costs : public ServerTest {};

TEST_F(Costs, EveryRequestCostsAsMuchOnAServerOfTwoThousandRolesAsOnANewOne) {
    constexpr int kRoles = 2000, kRounds = 15;
    Side fresh(scratchDir() / "fresh"), crowded(scratchDir() / "crowded");
    crowded.makeRoles(kRoles);
    Side* sides[] = {&fresh, &crowded};
    for (Side* side : sides) side->enter();

    // What the game sends where a body of zeros would stop at its first check; the rest get the shortest body of
    // zeros that the server reads, found on the new server.
    const auto bodyFor = [](uint16_t command, uint32_t speaker) -> std::optional<std::string> {
        const std::string line = "<label>早上好</label>";
        switch (command) {
            case 0x2689: return searchBody("无人知晓");
            case 0x2444: return mailBody(speaker, 0, "海边画家");
            case 0x2645: return zeros(4) + u8(25) + u32(0) + u32(speaker) + zeros(51) + u32(line.size()) + line;
            default: return std::nullopt;
        }
    };
    constexpr size_t kLongestBody = 320;
    struct Measured {
        std::string name;
        uint16_t command;
        std::string body;
        int result = 0;
        std::vector<double> times[2];
    };
    std::vector<Measured> measured;
    for (const auto& [name, command] : answeredCommands()) {
        if (entersOrLogsIn(command)) continue;
        Measured request{name, command, {}, 0, {}};
        if (const auto known = bodyFor(command, fresh.roleId)) {
            request.body = *known;
            fresh.timed(command, request.body, &request.result);
        } else {
            for (size_t length = 0; length <= kLongestBody; ++length) {
                fresh.timed(command, zeros(length), &request.result);
                if (request.result != ResultCode::BodySizeMismatch && request.result != ResultCode::BodyTooShort) {
                    request.body = zeros(length);
                    break;
                }
            }
        }
        if (request.result == ResultCode::ServerNotReady) continue;  // not served, which is not measured here
        measured.push_back(request);
    }
    ASSERT_GT(measured.size(), 100u);

    // Measured the same way, on a line of its own each round: an account's list of roles, a new role, and its entry.
    Measured listed{"UserRoleList", 0x2001, {}, 0, {}}, created{"CreateRole", 0x2003, {}, 0, {}},
        entered{"UseRole", 0x2005, {}, 0, {}};
    const std::array<Measured*, 3> onLinesOfTheirOwn{&listed, &created, &entered};
    const auto overBound = [&] {
        std::vector<const Measured*> over;
        for (const Measured& request : measured)
            // A tenth of a millisecond is what two lines' turns alone may differ by.
            if (median(request.times[1]) >= 2 * median(request.times[0]) + 0.1) over.push_back(&request);
        for (const Measured* request : onLinesOfTheirOwn)
            if (median(request->times[1]) >= 2 * median(request->times[0]) + 0.1) over.push_back(request);
        return over;
    };
    // A busy machine can make one median jump, so rounds are measured afresh, up to three times, before a request
    // is found to cost more; a cost that grows with the roles is over its bound every time.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        for (Measured& request : measured) request.times[0].clear(), request.times[1].clear();
        for (Measured* request : onLinesOfTheirOwn) request->times[0].clear(), request->times[1].clear();

        // Side by side, so that whatever else the machine does falls on both alike. Each round is a minute and more
        // of the server's clock, so that what comes at a person's pace passes in each.
        for (int round = 0; round < kRounds; ++round) {
            engine::Clock::advance(61);
            for (Side* side : sides) side->server.tell("time " + std::to_string(engine::Clock::unixTime()));
            for (Measured& request : measured)
                for (int side = 0; side < 2; ++side) {
                    const std::string body = bodyFor(request.command, sides[side]->roleId).value_or(request.body);
                    request.times[side].push_back(sides[side]->timed(request.command, body));
                }
        }
        for (int round = 0; round < kRounds; ++round)
            for (int side = 0; side < 2; ++side) {
                RawClient line(gameAddressOf(sides[side]->server));
                const std::string name = std::to_string(attempt) + "-" + std::to_string(round);
                const std::string account = line.signIn("newcomer " + name);
                const auto timed = [&](Measured& request, uint32_t id, const std::string& body) {
                    const auto start = Clock::now();
                    const RawClient::Reply reply = line.ask(request.command, id, body);
                    request.times[side].push_back(millisecondsSince(start));
                    request.result = reply.result;
                    EXPECT_EQ(reply.result, 0) << request.name;
                    return reply.body;
                };
                timed(listed, 1, account);
                const std::string made =
                    timed(created, 1, record(69, {{0, account}, {16, u16(13)}, {19, "新人" + name}}));
                ASSERT_GE(made.size(), 4u);
                timed(entered, BodyReader(made).read<uint32_t>(), account);
            }
        if (overBound().empty()) break;
    }
    for (const Measured* request : onLinesOfTheirOwn) measured.push_back(*request);

    std::printf("| request | result | new server, ms | %d roles, ms | x |\n|---|---|---|---|---|\n", kRoles);
    for (const Measured& request : measured) {
        const double before = median(request.times[0]), after = median(request.times[1]);
        std::printf("| %s 0x%04x | %d | %.2f | %.2f | %.2f |\n", request.name.c_str(), request.command, request.result,
                    before, after, after / before);
    }
    // Eight lines that search as fast as they can, and another player who asks the time behind them.
    constexpr int kSearchers = 8, kSearchesEach = 40;
    std::vector<std::unique_ptr<RawClient>> searchers;
    std::vector<std::string> floods;
    for (int line = 0; line < kSearchers; ++line) {
        searchers.push_back(std::make_unique<RawClient>(gameAddressOf(crowded.server)));
        const uint32_t id =
            searchers.back()->newRole("searcher " + std::to_string(line), "寻人" + std::to_string(line));
        ASSERT_NE(id, 0u);
        floods.emplace_back();
        for (int search = 0; search < kSearchesEach; ++search)
            floods.back() += RawClient::message(0x2689, id, searchBody("无人知晓"));
    }
    for (int line = 0; line < kSearchers; ++line) searchers[line]->send(floods[line]);
    usleep(20'000);  // so that the server is at the searches when the player asks
    int told = 0;
    const double behind = crowded.timed(0x2012, "", &told);
    EXPECT_EQ(told, 0);
    std::printf("the server's time, behind %d lines of %d searches each: %.1f ms\n", kSearchers, kSearchesEach, behind);
    EXPECT_LT(behind, 100);

    for (const Measured& request : measured) {
        const double before = median(request.times[0]), after = median(request.times[1]);
        EXPECT_LT(after, 2 * before + 0.1) << request.name << " 0x" << std::hex << request.command;
    }
}

/// A save from before the directory: its roles in one list, and no listings.
TEST_F(Costs, ASaveFromBeforeTheDirectoryStillHasItsRolesAndFindsThemByName) {
    const auto saves = scratchDir() / "older";
    uint32_t reader = 0;
    {
        desktop::LocalServer older({.dataDir = saves, .seed = 1});
        RawClient client(gameAddressOf(older));
        reader = client.newRole("reader", "老读者");
        ASSERT_NE(reader, 0u);
    }
    std::map<uint32_t, std::string> entries;  // by place
    {
        server::Store store(saves / "server/world.sqlite");
        const auto listings = store.readAll(0, "role listing ");
        EXPECT_EQ(listings.size(), 41u) << "one for each role, the computer-run ones too";
        for (const auto& [name, value] : listings) store.erase(0, name);
        for (const auto& [name, value] : store.readAll(0, "roles/")) {
            ASSERT_EQ(value.size(), 16u) << name;
            BodyReader in(value);
            const auto place = in.read<uint32_t>();
            entries[place] = u32(std::stoul(name.substr(6))) + value.substr(4);
            store.erase(0, name);
        }
        ASSERT_EQ(entries.size(), 41u);
        std::string list = u32(entries.size());
        for (const auto& [place, entry] : entries) list += entry;
        store.write(0, "roles", list);
    }
    {
        desktop::LocalServer older({.dataDir = saves, .seed = 1});
        RawClient client(gameAddressOf(older));
        const uint32_t searcher = client.newRole("searcher", "阿寻");
        ASSERT_NE(searcher, 0u);
        EXPECT_EQ(found(client, searcher, "读者"), std::vector<int64_t>{reader});
        EXPECT_EQ(client.newRole("another", "老读者"), 0u) << "the name is taken";
    }
    server::Store store(saves / "server/world.sqlite");
    EXPECT_EQ(store.read(0, "roles"), "") << "the list has moved";
    EXPECT_EQ(store.readAll(0, "roles/").size(), 42u);
    EXPECT_EQ(store.readAll(0, "role listing ").size(), 42u);
}

/// A player in the game, and strangers who come on lines of their own.
class Strangers : public ServerTest {
protected:
    void SetUp() override {
        enterNewRole();
        address = announced("login_server");
        stage("others quiet");
    }

    std::string address;
};

TEST_F(Strangers, ASearchFindsPartOfANameOnItsOwnGameServerAtAPersonsPace) {
    stage("servers 4 4");
    RawClient elsewhere(address);
    ASSERT_NE(elsewhere.newRole("far away", "阿凯凯", 2), 0u);
    RawClient client(address);
    const uint32_t searcher = client.newRole("searcher", "阿寻");
    ASSERT_NE(searcher, 0u);
    const int64_t player = role.GetRoleID();

    EXPECT_EQ(found(client, searcher, "阿凯"), std::vector{player}) << "not the one of another game server";
    EXPECT_EQ(found(client, searcher, "凯"), std::vector{player}) << "a part of the name";
    EXPECT_EQ(found(client, searcher, "阿寻"), std::vector<int64_t>{}) << "not himself";
    EXPECT_EQ(found(client, searcher, "无人知晓"), std::vector<int64_t>{});
    EXPECT_EQ(found(client, searcher, "").size(), 10u) << "the suggestions";
    EXPECT_EQ(found(client, searcher, "阿凯"), std::vector{-int64_t{ResultCode::ChatTooFast}}) << "a sixth in the span";
    passTime(30);
    EXPECT_EQ(found(client, searcher, "阿凯"), std::vector{player}) << "a person's pace passes";
}

TEST_F(Strangers, TheCampsCardGoesOnlyToOneWhoIsStillInTheScene) {
    const std::vector<std::string> ways{"stays", "closes his line", "logs in anew on it"};
    for (size_t way = 0; way < ways.size(); ++way) {
        const std::string account = "hitter " + std::to_string(way);
        auto hitter = std::make_unique<RawClient>(address);
        const uint32_t id = hitter->newRole(account, std::vector{"阿明", "阿亮", "阿强"}.at(way));
        ASSERT_NE(id, 0u);
        stage("level 45");
        stage("tyrant open");
        ASSERT_EQ(hitter->ask(0x3011, id).result, 0) << ways[way];
        ASSERT_EQ(hitter->ask(0x3013, id, u8(0)).result, 0) << ways[way];
        stage("tyrant life 1");  // so that his camp wins, with him as its best, whoever takes the last of it
        const uint32_t before = heldCards(stage("books"));

        if (way == 1) {
            hitter.reset();
            usleep(100'000);
        } else if (way == 2) {
            hitter->ask(0x8203, 0, RawClient::loginBody("token of " + account));
        }
        stage("tyrant kill");
        settle();

        RawClient back(address);
        ASSERT_EQ(back.ask(0x2005, id, back.signIn(account)).result, 0);
        EXPECT_EQ(heldCards(stage("books")), before + (way == 0 ? 1 : 0)) << ways[way];
    }
}

TEST_F(Strangers, StrangersFillNoMoreThanHalfABoxAndAFriendsMailFindsRoom) {
    const uint32_t player = role.GetRoleID();
    RawClient friendLine(address);
    const uint32_t friendId = friendLine.newRole("friend", "阿友");
    ASSERT_NE(friendId, 0u);
    constexpr int kStrangers = 12, kMailsEach = 10, kAMinute = 4;
    std::vector<std::unique_ptr<RawClient>> strangers;
    std::vector<uint32_t> strangerIds;
    for (int made = 0; made < kStrangers; ++made) {
        strangers.push_back(std::make_unique<RawClient>(address));
        strangerIds.push_back(
            strangers.back()->newRole("stranger " + std::to_string(made), "路人" + std::to_string(made)));
        ASSERT_NE(strangerIds.back(), 0u);
    }
    enter();  // the staging's role is the latest in the game
    stage("relation " + std::to_string(friendId) + " 1");

    // Ten each, over three minutes of the server's clock.
    int taken = 0, tooMany = 0;
    for (int sent = 0; sent < kMailsEach; sent += kAMinute) {
        for (int stranger = 0; stranger < kStrangers; ++stranger)
            for (int mail = sent; mail < std::min(sent + kAMinute, kMailsEach); ++mail) {
                const int result = strangers[stranger]
                                       ->ask(0x2444, strangerIds[stranger], mailBody(strangerIds[stranger], player, ""))
                                       .result;
                taken += result == 0;
                tooMany += result == ResultCode::ChatTooMuch;
            }
        passTime(61);
    }
    EXPECT_EQ(taken, 50) << "half the box";
    EXPECT_EQ(tooMany, kStrangers * kMailsEach - 50);
    EXPECT_EQ(friendLine.ask(0x2444, friendId, mailBody(friendId, player, "")).result, 0);

    stage("mail copies 60 with 141201 1 渔港的礼物");  // gifts not taken, which no clearing drops
    EXPECT_EQ(friendLine.ask(0x2444, friendId, mailBody(friendId, player, "")).result, 0) << "beyond a full box";
    EXPECT_EQ(strangers[5]->ask(0x2444, strangerIds[5], mailBody(strangerIds[5], player, "")).result,
              ResultCode::ChatTooMuch);
    logic.mail().ResetData();
    enter();
    EXPECT_EQ(logic.mail().playerMails.size(), 52u);
    EXPECT_EQ(logic.mail().systemMails.size(), 60u);
}

}  // namespace
