#include "NetworkWait.h"

#include <poll.h>

#include <chrono>

#include "CNetEngine.h"
#include "GameLogicInfo.h"
#include "KXMainGameStage.h"
#include "SEnterInfo.h"
#include "engine/Http.h"

namespace desktop {
namespace {

constexpr double kPatienceSeconds = 2;

/// Whether the socket has something to read within that many milliseconds.
bool readable(const KXNetWork::CNetEngine& net, int milliseconds) {
    pollfd socket{net.GetSocket(), POLLIN, 0};
    return poll(&socket, 1, milliseconds) > 0;
}

/// Once it has a role, game entry waits for the card listing, which is pushed and answers no request.
bool isEnteringGame() {
    return QXGame::Logic().enter().inGame &&
           KXAppFrameWork::MainGameStage::GetSigleton().GetCurrentStage() == KXAppFrameWork::StageId::EnterGame;
}

}  // namespace

double NetworkWait::beforeFrame(double frameSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto& net = KXNetWork::CNetEngine::GetSigleton();
    const auto awaitsHttp = [] { return engine::http().running() > 0; };
    const auto awaitsMessage = [&] {
        return net.IsConnected() && (net.IsReplyDue() || isEnteringGame()) && !readable(net, 0);
    };

    const bool certain = awaitsHttp() || net.IsReplyDue();
    const auto deadline =
        Clock::now() + std::chrono::duration<double>(certain && !m_peerIsSilent ? kPatienceSeconds : frameSeconds);
    while (awaitsHttp() || awaitsMessage()) {
        if (Clock::now() >= deadline) {
            m_peerIsSilent = certain;
            return frameSeconds;
        }
        awaitsMessage() ? readable(net, 1) : poll(nullptr, 0, 1);
    }
    m_peerIsSilent = false;
    return net.IsMessageHalfRead() ? 0 : frameSeconds;
}

}  // namespace desktop
