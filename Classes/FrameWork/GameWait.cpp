#include "GameWait.h"

#include "CNetEngine.h"
#include "GameLogicInfo.h"
#include "KXMainGameStage.h"
#include "SEnterInfo.h"

namespace entry {

Awaited WhatGameAwaits() {
    const auto& net = KXNetWork::CNetEngine::GetSigleton();
    if (!net.IsConnected()) return {};
    return {
        .socket = net.GetSocket(),
        .reply = net.IsReplyDue(),
        .listing = QXGame::Logic().enter().inGame &&
                   KXAppFrameWork::MainGameStage::GetSigleton().GetCurrentStage() == KXAppFrameWork::StageId::EnterGame,
        .halfRead = net.IsMessageHalfRead()};
}

}  // namespace entry
