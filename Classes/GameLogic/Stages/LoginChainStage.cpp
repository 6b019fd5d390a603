/*
 * Ties each request to the login word: one that went out makes it pending, and one that did not
 * fails the chain at once.
 */
#include "LoginChainStage.h"

#include "GameLogicInfo.h"
#include "QXUIWrapper.h"
#include "SEnterInfo.h"

namespace QXGame {

void LoginChainStage::Initialize() {
    m_enter = &Logic().enter();
}

bool LoginChainStage::Await(RequestResult request) {
    if (request == kRequestSent)
        m_enter->loginWord = LoginWord::Pending;
    else
        Fail();
    return request == kRequestSent;
}

void LoginChainStage::Fail() {
    ProcessError(Utility::ELoginErrorType::LoginServerFailed);
}

}  // namespace QXGame
