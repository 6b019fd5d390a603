/*
 * Gathers the answer afresh at each call from the network engine, the entry state and the stage
 * machine.
 */
#include "GameWait.h"

#include "CNetEngine.h"
#include "GameLogicInfo.h"
#include "KXMainGameStage.h"
#include "SEnterInfo.h"

namespace entry {

Awaited WhatGameAwaits() {
    const auto& net = KXNetWork::CNetEngine::GetSigleton();
    const QXGame::SEnterInfo& enter = QXGame::Logic().enter();
    const bool serverList = !enter.inGame && enter.servers.empty();
    // Without a connection only the server list can be awaited; the other fields keep their
    // defaults, with the socket at -1.
    if (!net.IsConnected()) return {.serverList = serverList};
    return {.socket = net.GetSocket(),
            .reply = net.IsReplyDue(),
            .listing = enter.inGame && KXAppFrameWork::MainGameStage::GetSigleton().GetCurrentStage() ==
                                           KXAppFrameWork::StageId::EnterGame,
            .halfRead = net.IsMessageHalfRead(),
            .serverList = serverList};
}

}  // namespace entry
