/*
 * Drives a running server from the client's own side: requests leave through the client's handlers
 * and stages, settle() runs frames until nothing more is due, and tests read the outcome from
 * seen, heard, role and logic. The client's singletons outlive both a login and a server, so
 * logOut() clears them before the next one. Staging lines and web requests reach the server beside
 * the game connection.
 */
#include "ServerTest.h"

#include <httplib.h>
#include <sys/socket.h>
#include <algorithm>

#include "Encoding.h"
#include "Format.h"
#include "KeyValueText.h"
#include "NetBase.h"
#include "QXShopData.h"
#include "QXUserAccountCenter.h"
#include "TestPaths.h"

using namespace QXGame;

namespace test {
namespace {

constexpr int kPatienceMs = 10'000;
constexpr int kAvatar = 13;
/// A stage may take a few frames to send its next request.
constexpr int kQuietFrames = 4;

std::string outcomeOf(const httplib::Result& response) {
    if (!response) return "no response";
    return response->status == 200 ? response->body : std::to_string(response->status);
}

}  // namespace

ServerTest::ServerTest() {
    TableLoader::loadAll();
    connection.Initialize();
    NetWorker::GetSigleton().Initialize();
    m_loginStage.Initialize();
    m_entryStage.Initialize();
    start();
}

void ServerTest::start() {
    server.emplace(desktop::Options{.dataDir = scratchDir(), .seed = 1});
    // Advances nothing, but tells the new server the client's time, which earlier passTime() calls
    // may have moved ahead.
    passTime(0);
}

void ServerTest::restart() {
    logOut();
    server.reset();
    start();
}

void ServerTest::logOut() {
    connection.CloseConnect();
    m_stage = nullptr;
    if (logic.enter().inGame) center.SaveAllData();
    center.ClearAllData();
    // An error left in seen would keep frame() from updating the next stage and make settle()
    // close the new connection.
    seen = {};
    heard.clear();
}

void ServerTest::logIn(const std::string& account) {
    logOut();
    QXUserAccountCenter::GetSigleton().OnLoginEnd(account, "token of " + account, "");
    logic.enter().loginServer = announced("login_server");
    screens.startWaiting();
    m_stage = &m_loginStage;
    m_stage->OnEnter();
    settle();
}

void ServerTest::chooseServer(int index) {
    m_loginStage.OnLeave();
    logic.enter().selectedServerIndex = index;
    m_stage = &m_entryStage;
    m_stage->OnEnter();
    settle();
}

int ServerTest::createRole(const std::string& name) {
    // Fires inside ask(), when the wait ends, so that the same settle() also carries the entry on.
    // A refused name has another waitResult and leaves the stage alone.
    screens.onWaitingEnd = [this] {
        if (seen.waitResult == 0) m_entryStage.onCreateRoleOK(true);
    };
    m_entryStage.SendCreateRoleRequest(kAvatar, name);
    const int result = ask(kRequestSent);
    // Otherwise a later wait that ends with 0 would run onCreateRoleOK() again.
    screens.onWaitingEnd = nullptr;
    return result;
}

void ServerTest::enter(const std::string& account) {
    logIn(account);
    chooseServer();
}

void ServerTest::enterNewRole(const std::string& name, const std::string& account) {
    stage("role " + name);
    enter(account);
    ASSERT_EQ(role.getName(), name);
    heard.clear();
}

void ServerTest::enterAStrongRole() {
    enterNewRole();
    stage("level 40");
    stage("star 7");
    stage("equip 11504 201");
    stage("equip 1702 1");
    stage("star 3");
    restart();
    enter();
}

/// What the stage machine does.
void ServerTest::frame() {
    // Peeking leaves the header for Update(). An empty socket gives -1 and a half-arrived header a
    // smaller size, so neither is recorded.
    KXNetWork::MessageHeader next;
    if (recv(connection.GetSocket(), &next, sizeof next, MSG_PEEK | MSG_DONTWAIT) == sizeof next)
        heard.push_back(next.command);
    if (!connection.Update()) return ProcessError(Utility::ELoginErrorType::ConnectionLost);
    // When the first call sends its request, && skips the second in this frame; the mark goes back
    // once neither of them sends.
    if (NetWorker::RequestGetDCard() != kRequestSent && NetWorker::RequestGetSCard() != kRequestSent)
        logic.enter().cardFetch = CardFetchWord::NothingStarted;
    if (m_stage && seen.errors.empty()) m_stage->Update(0, 0);
}

void ServerTest::settle() {
    // An arrival sets quiet to 0 and ++ makes it 1, so three silent frames must follow the last
    // message; without any message four run.
    for (int quiet = 0; quiet < kQuietFrames && connection.IsConnected(); ++quiet) {
        const bool due = connection.IsReplyDue();
        const bool arrived = net_socket_read_wait(connection.GetSocket(), due ? kPatienceMs : 0) > 0;
        ASSERT_TRUE(arrived || !due) << "the server does not answer";
        if (arrived) quiet = 0;
        frame();
        if (!seen.errors.empty()) connection.CloseConnect();
    }
}

int ServerTest::ask(RequestResult request) {
    EXPECT_EQ(request, kRequestSent);
    screens.startWaiting();
    settle();
    return seen.waitEnded.value_or(-1);
}

std::string ServerTest::stage(const std::string& words) {
    std::string answer = server->tell(words);
    settle();
    return answer;
}

// Runs no frames: what the server sends because of the new time is taken by the next settle() or
// ask().
void ServerTest::passTime(uint32_t seconds) {
    engine::Clock::advance(seconds);
    server->tell("time " + std::to_string(engine::Clock::unixTime()));
}

std::string ServerTest::get(const std::string& path) {
    return outcomeOf(httplib::Client(server->endpoint()).Get(path));
}

std::string ServerTest::post(const std::string& path, const std::string& body) {
    return outcomeOf(httplib::Client(server->endpoint()).Post(path, body, "application/x-www-form-urlencoded"));
}

std::string ServerTest::recharge(uint32_t goods) {
    logic.shop().pendingBill = {goods, 0, 0};
    if (ask(NetWorker::RequestBillRechange(goods)) != 0) return "no order";
    const std::string report = Utility::Format(R"({"p":5, "a":1, "r":%u, "b":%u, "s":3})", role.GetRoleID(),
                                               logic.shop().pendingBill.order_number);
    return reportPaid(Utility::Base64Encode(report));
}

// The signature covers the body as posted, which for a payment report is the Base64 text and not
// the JSON inside it.
std::string ServerTest::reportPaid(const std::string& body) {
    return post("/pay?sign=" + Utility::HmacSha256Hex(server->paymentSecret(), body), body);
}

std::set<std::string> ServerTest::serverBooks() {
    std::set<std::string> lines;
    const std::string all = stage("books");
    // For "a; b" the first end is 1 and the next start 3; there find() fails and min() makes end
    // the size, 4, so the last line needs no separator.
    for (size_t start = 0, end = 0; start < all.size(); start = end + 2) {
        end = std::min(all.find("; ", start), all.size());
        const std::string line = all.substr(start, end - start);
        if (line.starts_with("card ") || line.find(" of template ") != std::string::npos ||
            line.find(" coins, ") != std::string::npos)
            lines.insert(line);
    }
    return lines;
}

std::string ServerTest::announced(const std::string& key) {
    return Utility::ParseKeyValues(get("/config/upgrade.php?platform_id=5"))[key];
}

// A stack's number wins; without a stack the cards of this template are counted, so an unowned
// template gives 0.
uint32_t ServerTest::owned(uint32_t templateId) const {
    const auto isOne = [templateId](const Equipment* card) { return card->getTemplateId() == templateId; };
    const Item* stack = role.inventory().getSCard(templateId);
    return stack ? stack->getNum() : std::ranges::count_if(role.inventory().getAllDCards(), isOne);
}

}  // namespace test
