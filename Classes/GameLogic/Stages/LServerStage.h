// Logs in at the login server and fetches the list of game servers, then idles while the player chooses one.
#pragma once

#include "LoginChainStage.h"

namespace QXGame {

class LServerStage final : public LoginChainStage {
public:
    void OnEnter() override;
    void OnLeave() override;
    void Update(float total, float delta) override;
    KXAppFrameWork::StageId GetSwitchState() override { return KXAppFrameWork::StageId::LoginServer; }

private:
    enum class Step { Login, ServerList, Idle };

    void HandBackToLoginScreen();

    Step m_step = Step::Idle;
};

}  // namespace QXGame
