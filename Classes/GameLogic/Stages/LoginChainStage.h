// What the two stages of logging in share: one request at a time, each awaited through the login-chain word.
#pragma once

#include "GameStage.h"
#include "RequestResult.h"

namespace QXGame {

struct SEnterInfo;

class LoginChainStage : public KXAppFrameWork::GameStage {
public:
    void Initialize() override;
    void UnInitialize() override { m_enter = nullptr; }

protected:
    /// Waits for the answer to a request that went out; otherwise fails, and says so.
    bool Await(RequestResult request);
    /// Resets the whole game state: the caller must do nothing more.
    static void Fail();

    SEnterInfo* m_enter = nullptr;
};

}  // namespace QXGame
