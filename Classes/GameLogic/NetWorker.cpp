/*
 * Installs the role's delegate, then registers the reply handlers of the message families with the
 * socket engine.
 */
#include "NetWorker.h"

#include "CNetEngine.h"
#include "PlayerRoleDelegate.h"
#include "Requests.h"
#include "engine/Log.h"

NetWorker& NetWorker::GetSigleton() {
    static NetWorker worker;
    return worker;
}

int NetWorker::Initialize() {
    PlayerRoleDelegate::Install();
    const int result = _InitCallBacks();
    ENGINE_CHECK(result == 0);
    return result;
}

int NetWorker::_InitCallBacks() {
    bool allTaken = true;
    // The &= does not short-circuit: after one refused command the later ones are still
    // registered, and the result is 1.
    for (const auto& [command, handler] : Routes())
        allTaken &= KXNetWork::CNetEngine::GetSigleton().RegisterListener(static_cast<unsigned>(command), handler);
    return allTaken ? 0 : 1;
}

RequestResult NetWorker::SendSingleRequestCMD(Cmd command) {
    return net::Send(command);
}
