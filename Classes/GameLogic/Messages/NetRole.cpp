/*
 * Sends the role's own requests and books the server's answers into the shared Role and into the
 * tutorial and activity state under Logic(). Routes() pairs each command with its handler. Apart
 * from the one for a tutorial save, the handlers pass their raw body to a net:: reply helper with
 * a lambda whose parameter type names the record expected. Tutorial progress changes locally first
 * and is then sent, while a reward claim is only booked when its reply arrives.
 */
#include "NetRole.h"

#include <algorithm>
#include <utility>

#include "ActivityData.h"
#include "FlirtPlayerData.h"
#include "GameLogicInfo.h"
#include "GuidMissionData.h"
#include "LoginRecords.h"
#include "NetRewards.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "RoleRecords.h"
#include "engine/Log.h"

using QXGame::Logic;

RequestResult NetRole::RequestSetChenHao(uint32_t titleId) {
    return net::Send(Cmd::SetChenHao, titleId);
}

RequestResult NetRole::RequestSetShowAvatar(uint8_t pictureCounter) {
    return net::Send(Cmd::SetShowAvatar, pictureCounter);
}

RequestResult NetRole::RequestAdopDayReward(uint32_t rewardId) {
    return net::Send(Cmd::DayReward, rewardId);
}

RequestResult NetRole::RequestSaveGuidStep() {
    // Flags and step travel together, so a change to either one also resends the other as it
    // stands.
    return net::Send(Cmd::SaveGuidData, guide_data{Logic().guide.finishedFlags, Logic().guide.step, 0});
}

RequestResult NetRole::RequestAdoptGuidReward(uint32_t rewardId, bool awaited) {
    const RequestResult result = net::Send(Cmd::AdoptGuidReward, rewardId);
    // Noted only once the request is out, because _AdoptGuidRewardCallBack reads it. A claim that
    // was not sent must not alter the flag of one still under way.
    if (result == kRequestSent) Logic().guide.rewardAwaited = awaited;
    return result;
}

void NetRole::SetGuidStep(uint32_t step) {
    // Stored before the save, which takes its values from Logic().guide rather than from an
    // argument.
    Logic().guide.step = step;
    RequestSaveGuidStep();
}

void NetRole::SetFlagGuidFinish(uint32_t flag) {
    // Flags are only ever added here: 0b0101 with flag 0b0010 becomes 0b0111. A flag that is
    // already set changes nothing but is still sent.
    Logic().guide.finishedFlags |= flag;
    RequestSaveGuidStep();
}

ReplyRoutes NetRole::Routes() {
    return {
        {Cmd::SetShowAvatar, _SetShowAvatarCallBack},
        {Cmd::RoleLevelUp, _RoleLevelUpCallBack},
        {Cmd::SwitchWorldMsg, _SwitchMsgCallBack},
        {Cmd::UpdateRoleData, _UpdateRoleDataCallBack},
        {Cmd::VIPFreeDataFresh, _VIPFreeDataFreshCallBack},
        {Cmd::DayReward, _ActivityDayRewardCallBack},
        {Cmd::NewInform, _NewInfoCallBack},
        {Cmd::SaveGuidData, _SetGuidDataCallBack},
        {Cmd::AdoptGuidReward, _AdoptGuidRewardCallBack},
        {Cmd::ServerTime, _SyncServerTimeCallBack},
        {Cmd::CoinPoint, _CoinPointCallBack},
    };
}

void NetRole::_SetShowAvatarCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [] {});
}

void NetRole::_RoleLevelUpCallBack(int result, char* body, unsigned length) {
    net::SilentReply(result, {body, length, net::Surplus::Logged}, [](const role_level_up& reached) {
        Role& role = *Role::getInstance();
        // A lower level is turned down before anything is written. An equal one passes, so
        // experience and household_sum can change without a level gained.
        if (reached.level < role.getLevel()) return false;
        role.setExpr(reached.experience);
        role.record().household_sum = reached.household_sum;
        // Takes the levels gained, not the level reached: from 12 to 14 it gets 2.
        role.UpdateUserLevel(reached.level - role.getLevel());
        return true;
    });
}

void NetRole::_SwitchMsgCallBack(int result, char* body, unsigned length) {
    // No error toast; the result is kept for whoever waits, and the waiting dialog goes.
    net::HideWaiting(net::SilentReply(result, {body, length},
                                      [](uint8_t closed) { Role::getInstance()->SetCloseWorldMsg(closed != 0); }));
}

void NetRole::_UpdateRoleDataCallBack(int result, char* body, unsigned length) {
    net::SilentReply(result, {body, length}, [](const role_totals& totals) {
        Role& role = *Role::getInstance();
        // Each value is a total that replaces the local one, not an amount to add.
        role.setCoin(totals.coins);
        role.setDiamond(totals.diamonds);
        role.setLevel(totals.level);
        role.setExpr(totals.experience);
        role.setStrength(totals.strength);
        role.setEnergy(totals.energy);
        role.SetVIPLevel(totals.vip_level);
    });
}

void NetRole::_VIPFreeDataFreshCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const role_free_uses& uses) {
        QXGame::RoleData& role = Role::getInstance()->data();
        // The copy takes its length from uses.counts alone, so free_uses needs at least as many
        // elements.
        std::ranges::copy(uses.counts, role.record.free_uses);
        ++role.changeCounter;
    });
}

void NetRole::_ActivityDayRewardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const CommonReward& reward) {
        if (!NetRewards::_HasValidKind(reward)) return false;
        NetRewards::_Grant(reward);
        return true;
    });
}

void NetRole::_NewInfoCallBack(int result, char* body, unsigned length) {
    net::SilentReply(result, {body, length},
                     [](const inform_notify& notice) { Logic().activity().notices.AddNewInfo(notice); });
}

void NetRole::_SetGuidDataCallBack(int result, char*, unsigned) {
    // The local guide was already changed before the save was sent, so there is nothing to book.
    net::ToastError(result);
}

void NetRole::_AdoptGuidRewardCallBack(int result, char* body, unsigned length) {
    // Read into a local first: if onClaimed sends another claim, the shared flag is rewritten
    // before the rewards below are handled.
    const bool awaited = Logic().guide.rewardAwaited;
    QXGame::GuidMissionData& missions = Logic().guideMissions();
    // Taken and cleared before the result is looked at, so a failed reply ends the claim too. Zero
    // means that no mission was being claimed, and then only the rewards are booked.
    const uint32_t mission = std::exchange(missions.claimUnderWay, 0);
    net::ReplyIfAwaited(awaited, result, {body, length}, [&](const RewardList& rewards) {
        if (mission != 0) {
            // This also sends the progress to the server. It comes before RecheckData so that the
            // recheck runs with the mission's flag set.
            SetFlagGuidFinish(missions.FinishFlag(mission));
            missions.RecheckData();
            // Before the rewards are shown, or the page's new buttons would take the touches meant for them.
            if (missions.onClaimed) missions.onClaimed();
        }
        NetRewards::_DoReward(rewards, awaited ? NetRewards::kQuietly : NetRewards::kShown);
    });
}

void NetRole::_SyncServerTimeCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](uint32_t serverTime) {
        Role& role = *Role::getInstance();
        Logic().activity().SetServerTime(serverTime);
        role.updateEnergy(serverTime);
        role.updateStrength(serverTime);
        ++role.data().changeCounter;
    });
}

void NetRole::_CoinPointCallBack(int result, char* body, unsigned length) {
    net::SilentReply(result, {body, length}, [](uint32_t points) {
        Role& role = *Role::getInstance();
        // Needs the old total and the new one, so it must run before the setter. With 30 held and
        // 50 reported it gets 30 and 50; afterwards it would get 50 twice.
        QXGame::ShowGainFly(role.getExchangePoint(ExchangePointTypeEnum::CardPoints), points, EFlyTextType::Vouchers);
        role.setExchangePoint(ExchangePointTypeEnum::CardPoints, points);
    });
}
