/*
 * Runs from login to server list to idle, and hands back to the login screen either when the list
 * has come or when the login type is not the accepted one.
 */
#include "LServerStage.h"

#include "GameLogicInfo.h"
#include "NetLogin.h"
#include "QXUIWrapper.h"
#include "SEnterInfo.h"

namespace QXGame {

void LServerStage::OnEnter() {
    m_step = Step::Login;
    if (m_enter->loginWord != LoginWord::Idle) return Fail();
    Await(NetLogin::RequestGameLogin());
}

void LServerStage::OnLeave() {
    // EnterGameStage fails on entry unless the word is idle, and the hand-back leaves it pending.
    m_enter->loginWord = LoginWord::Idle;
}

void LServerStage::Update(float, float) {
    if (m_enter->loginFailed()) return Fail();
    if (m_enter->loginWord != LoginWord::Done || m_step == Step::Idle) return;
    if (m_step == Step::ServerList || m_enter->loginType != kLoginAccepted) return HandBackToLoginScreen();

    m_step = Step::ServerList;
    if (Await(NetLogin::RequestGameServerList())) Logic().Init();
}

void LServerStage::HandBackToLoginScreen() {
    m_step = Step::Idle;
    m_enter->loginWord = LoginWord::Pending;
    Screens().hideWaiting();
}

}  // namespace QXGame
