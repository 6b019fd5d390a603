// The socket's framing and every reply handler behind it, with all screens waiting for an answer.

#include <poll.h>

#include "CNetEngine.h"
#include "ClientState.h"
#include "Messages.h"
#include "NetWorker.h"
#include "ServerEnd.h"
#include "WaitingScreens.h"

namespace fuzz {
namespace {

constexpr size_t kLongestPlainBody = 600;
constexpr size_t kRepliesASeed = 4;

class Replies : public Target {
public:
    Replies() {
        m_connection.Initialize();
        NetWorker::GetSigleton().Initialize();
    }

    std::vector<Pieces> seeds(const std::filesystem::path& recordings) override {
        std::vector<Pieces> seeds;
        for (const Pieces& traffic : trafficIn(recordings)) {
            for (size_t count = 0; const Piece& reply : repliesIn(traffic)) {
                if (count++ % kRepliesASeed == 0) seeds.emplace_back();
                seeds.back().push_back(reply);
            }
        }
        for (const auto& route : NetWorker::Routes()) {
            const auto [command, handler] = route;
            m_client.enter();
            const auto errorsOf = [&, handle = handler](std::string body) {
                awaitReply();
                errorsLogged = 0;
                handle(0, body.data(), body.size());
                return errorsLogged;
            };
            std::vector<std::string> bodies =
                plainBodies(kLongestPlainBody, [&](const std::string& body) { return errorsOf(body) == 0; });
            // A reply that only makes sense to a screen in some state (a mail opened, a fight begun) is never
            // taken whole here; it still gets the bodies that it refuses least, so that its reader is reached.
            if (bodies.empty()) bodies = leastRefused(kLongestPlainBody, errorsOf);
            for (const std::string& body : bodies) seeds.push_back({{Traffic::Replies, messageOf(command, body)}});
        }
        return seeds;
    }

    void run(const Pieces& input) override {
        m_client.enter();
        for (const Piece& piece : input) receive(piece.bytes);
        if (m_connection.IsReplyDue()) m_connection.CloseConnect();
        useWhatCame();
    }

    void mutate(Piece& piece, Random& random) override { mutateMessage(piece.bytes, random); }

private:
    void awaitReply() {
        m_client.screens.startWaiting();
        m_open.awaitEverything();
    }

    bool hasInput() const {
        pollfd socket{m_connection.GetSocket(), POLLIN, 0};
        return poll(&socket, 1, 0) > 0;
    }

    void receive(const std::string& bytes) {
        if (!m_connection.IsConnected()) require(m_connection.Connect(m_server.address()), "the client connects");
        m_server.discardRequests();
        m_server.send(bytes);
        while (hasInput()) {
            awaitReply();
            if (!m_connection.Update()) m_connection.CloseConnect();
        }
    }

    /// What the screens do next: they look at cards and rewards, and have everything saved.
    static void useWhatCame() {
        EquipProxy& inventory = Role::getInstance()->inventory();
        inventory.getRepGlm(EquipProxy::kWholeHousehold);
        for (int type = 0; type < QXCardType::getTypeNum(); ++type)
            for (const Card* card : inventory.getAllCardInPackagebyType(static_cast<CardSubTypeEnum>(type)))
                card->getStar();
        for (int kind = 1; kind <= QXGame::kRewardKindCount; ++kind)
            for (const Card* card : QXGame::Center().rewardSlot(kind)->cards) card->getStar();
        QXGame::Center().SaveAllData();
    }

    ClientState m_client;
    test::WaitingScreens m_open;
    test::ServerEnd m_server;
    KXNetWork::CNetEngine& m_connection = KXNetWork::CNetEngine::GetSigleton();
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Replies>();
}

}  // namespace fuzz
