/*
 * Answers the role's questions from the game state and passes its messages, requests and saves on
 * to the screens, the server and storage. It holds no state of its own, so each answer reflects
 * the game state at the moment of the call.
 */
#include "PlayerRoleDelegate.h"

#include <algorithm>

#include "ActivityData.h"
#include "GameInfoCenter.h"
#include "MeetGirlData.h"
#include "NetCards.h"
#include "PlayerFightRequest.h"
#include "QXShopData.h"
#include "QXUIWrapper.h"
#include "Role.h"

using QXGame::Logic;

void PlayerRoleDelegate::Install() {
    // Static, because the role is handed its address and goes on using it after this function has
    // returned.
    static PlayerRoleDelegate delegate;
    Role::getInstance()->setDelegate(&delegate);
}

void PlayerRoleDelegate::showValueFly(int value, EFlyTextType type) {
    QXGame::ShowValueFly(value, type);
}

void PlayerRoleDelegate::showErrorPop(const std::string& text) {
    QXGame::ShowToast(text, EPopMsgType::Error);
}

void PlayerRoleDelegate::showPop(const std::string& text) {
    QXGame::ShowToast(text, EPopMsgType::Success);
}

// A change of glamour must not fly across a fight that is about to be shown, or is being shown.
bool PlayerRoleDelegate::isGlamourFlySilenced() const {
    const QXGame::SFightInfo& fight = Logic().fight();
    return fight.requestPending || fight.sceneShown || Logic().playerFight().word == QXGame::kWordPending;
}

// Only kRequestNotSent counts as not connected; an already pending or busy request comes out as
// Failed.
RoleDelegate::Sending PlayerRoleDelegate::requestConsumeProp(const use_prop_req& request) {
    const RequestResult result = NetCards::RequestConsumePropCard(request);
    if (result == kRequestSent) return Sending::Sent;
    return result == kRequestNotSent ? Sending::NotConnected : Sending::Failed;
}

uint32_t PlayerRoleDelegate::committedItems(uint32_t templateId) const {
    const auto& given = Logic().metGirls().givenGifts;
    const auto found = given.find(templateId);
    // A negative count would become a huge unsigned number, so it is raised to 0: -1 gives 0, 3
    // gives 3, and an unknown template gives 0.
    return found != given.end() ? std::max(found->second, 0) : 0;
}

bool PlayerRoleDelegate::isSecondRechargeOffered() const {
    return !QXGame::QXShopData::IsOnHalfRecharge() &&
           !Logic().activity().IsActivityOver(QXGame::kSecondRechargeActivity);
}

uint32_t PlayerRoleDelegate::flashGirlStamp() const {
    return Logic().flashGirlStamp;
}

void PlayerRoleDelegate::saveFlashGirlStamp(uint32_t stamp) {
    Logic().flashGirlStamp = stamp;
    QXGame::Center().SaveGameLogicInfo(QXGame::ESaveDataFlag::Main);
}
