/*
 * Sends the claims for activity rewards and applies the answers. A request packs its arguments
 * into a command and returns what net::Send says; the answer arrives later in the handler that
 * Routes pairs with that command. The handlers pass the raw body to a reply helper together with a
 * lambda that receives it as a typed record. The lambdas store state under Logic().activity(), pay
 * rewards out through NetRewards, and mark claims on the role or in the activity's own data.
 */
#include "NetActivity.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "NetRewards.h"
#include "NetRole.h"
#include "Replies.h"
#include "Requests.h"
#include "RewardTiers.h"
#include "Role.h"

using namespace QXGame;

namespace {

// A single bit (bit 29). CheckStart tests and sets this same value, which is what limits the free
// VIP time to one start.
constexpr uint32_t kGuideFlagFreeVipUsed = 0x20000000;

/// What the task reward dialog is to show.
enum TierDialog { kRebateDialog = 6, kRechargeDialog = 10 };

// Applies the vitals, fills the slot, and only then asks for the dialog, so whatever the dialog
// reads from the slot is already this reward. Slot and dialog number are separate arguments, and
// the caller has to pass a pair that belongs together.
void GrantTier(SRewardTemplateData& slot, const CommonReward& reward, TierDialog dialog) {
    NetRewards::_UpdateAttribute(reward.vitals, NetRewards::kShown);
    NetRewards::_GrantInto(slot, reward);
    Screens().showTaskReward(dialog, reward.value);
}

}  // namespace

// Returns true when the free VIP time starts with this call. Once the guide flag is reported as
// finished, later calls return false at the first line and leave startTime alone.
bool SFreeVIPData::CheckStart() {
    if (Logic().guide.IsFlagGuidFinish(kGuideFlagFreeVipUsed)) return false;
    // Set before the VIP test, so a player who is VIP already uses up the free start as well and
    // is not offered it when that VIP time is over.
    NetRole::SetFlagGuidFinish(kGuideFlagFreeVipUsed);
    if (Role::getInstance()->isVipUser()) {
        startTime = 0;
        return false;
    }
    // Counted from the device's local time, as returned by LocalNow, and not from a value in a
    // reply.
    _SetStartTime(LocalNow());
    return true;
}

RequestResult NetActivity::RequestAdoptImpact(uint8_t star) {
    return net::Send(Cmd::ImpactAdopt, star);
}

// The tier need not be remembered here, because the reply names it again as tier.index.
RequestResult NetActivity::RequestActnessAdopt(uint8_t tier) {
    return net::Send(Cmd::ActnessAdopt, tier);
}

// The kind travels with the code and comes back in the reply, where _AdoptCodeCallBack uses it to
// choose the flag to set.
RequestResult NetActivity::RequestAdoptCode(CodeKind kind, uint64_t code) {
    return net::Send(Cmd::AdoptCode, adopt_code_req{kind, code});
}

RequestResult NetActivity::RequestAdoptInvite(uint8_t row) {
    return net::Send(Cmd::AdoptInvite, row);
}

// Ties a command to the handler of its reply. A handler that is declared but not listed here is
// not reached through these routes, so a new command needs both.
ReplyRoutes NetActivity::Routes() {
    return {
        {Cmd::ActivityState, _ActivityStateCallBack},
        {Cmd::ActnessList, _ActnessListCallBack},
        {Cmd::ActnessAdopt, _ActnessAdoptCallBack},
        {Cmd::VIPReward, _VIPRewardCallBack},
        {Cmd::EnterSignIn, _EnterSignInCallBack},
        {Cmd::DoSignIn, _DoSignInCallBack},
        {Cmd::ImpactGet, _ImpactGetCallBack},
        {Cmd::ImpactAdopt, _ImpactAdoptCallBack},
        {Cmd::FirstRecharge, _ActivityFirstRechargeCallBack},
        {Cmd::AdoptCode, _AdoptCodeCallBack},
        {Cmd::InviteKeyInfo, _InviteKeyInfoCallBack},
        {Cmd::AdoptInvite, _AdoptInviteCallBack},
        {Cmd::EnterRechargeReward, _EnterRechageRewardCallBack},
        {Cmd::RechargeRewardList, _RechageRewradListCallBack},
        {Cmd::RechargeReward, _RechageRewardCallBack},
        {Cmd::EnterRebate, _EnterRebateRewardCallBack},
        {Cmd::RebateRewardList, _RebateRewradListCallBack},
        {Cmd::RebateReward, _RebateRewardCallBack},
    };
}

// This handler and _EnterSignInCallBack pass an `interactive` member to ReplyIfAwaited, where the
// others use StandardReply or PushReply. Each has to pass the member that belongs to its own data.
void NetActivity::_ActivityStateCallBack(int result, char* body, unsigned length) {
    net::ReplyIfAwaited(Logic().activity().interactive, result, {body, length},
                        [](const act_state_list& list) { Logic().activity().UpdateActvityState(list); });
}

// ---- Daily rewards ----

void NetActivity::_ActnessListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const actness_record_list& progress) { Logic().activity().actness.UpdateStates(progress); });
}

void NetActivity::_ActnessAdoptCallBack(int result, char* body, unsigned length) {
    // The flag is set before UpdateRewardState runs. That call gets no argument, so it can take
    // the new claim into account only if the role already holds it.
    net::StandardReply(result, {body, length}, [](const indexed_reward_list& tier) {
        NetRewards::_DoReward(tier.rewards, NetRewards::kShown);
        Role::getInstance()->setUserFlag(SActnessData::RewardFlag(tier.index), true);
        Logic().activity().actness.UpdateRewardState();
    });
}

void NetActivity::_VIPRewardCallBack(int result, char* body, unsigned length) {
    // The body is a bare number, given to _GainDiamonds as an amount gained and not to setDiamond
    // as a new balance.
    net::StandardReply(result, {body, length}, [](uint32_t diamonds) {
        NetRewards::_GainDiamonds(diamonds);
        Role::getInstance()->setUserFlag(kFlagDailyVipReward, true);
    });
}

void NetActivity::_EnterSignInCallBack(int result, char* body, unsigned length) {
    net::ReplyIfAwaited(Logic().activity().signIn.interactive, result, {body, length},
                        [](const sign_in_info& info) { Logic().activity().signIn.info = info; });
}

void NetActivity::_DoSignInCallBack(int result, char* body, unsigned length) {
    // The reply holds the reward but no new sign_in_info, so the stored copy is moved on by hand:
    // with available 1 and days_signed 4 it becomes 0 and 5. The copy itself comes from
    // _EnterSignInCallBack.
    net::StandardReply(result, {body, length}, [](const CommonReward& reward) {
        NetRewards::_Grant(reward);
        sign_in_info& info = Logic().activity().signIn.info;
        info.available = 0;
        ++info.days_signed;
    });
}

// ---- Milestones ----

void NetActivity::_ImpactGetCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const impact_record_list& list) { Logic().activity().impactStar.UpdateState(list); });
}

void NetActivity::_ImpactAdoptCallBack(int result, char* body, unsigned length) {
    // The milestone is recorded before the reward is shown, so the star data is up to date by the
    // time the player sees the reward.
    net::StandardReply(result, {body, length}, [](const adopt_impact_reward_res& milestone) {
        Logic().activity().impactStar.AdoptImpact(milestone);
        NetRewards::_DoReward(milestone.rewards, NetRewards::kShown);
    });
}

void NetActivity::_ActivityFirstRechargeCallBack(int result, char* body, unsigned length) {
    // The first recharge is marked as finished whatever the list holds, an empty list included.
    net::StandardReply(result, {body, length}, [](const RewardList& rewards) {
        NetRewards::_DoReward(rewards, NetRewards::kShown);
        Role::getInstance()->SetFirstRechargeFinish();
    });
}

// ---- Codes ----

void NetActivity::_AdoptCodeCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const adopt_code_res& code) {
        NetRewards::_DoReward(code.rewards, NetRewards::kShown);
        // The two kinds have separate flags, so redeeming one leaves the other open. A code of
        // another kind still pays its rewards but sets neither flag.
        if (code.kind == kInviteCode) Role::getInstance()->setUserFlag(kFlagFriendCodeRedeemed, true);
        if (code.kind == kGiftCode) Role::getInstance()->setUserFlag(kFlagGiftCodeRedeemed, true);
    });
}

void NetActivity::_InviteKeyInfoCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const invite_key_info& info) { Logic().activity().inviteKey = info; });
}

void NetActivity::_AdoptInviteCallBack(int result, char* body, unsigned length) {
    // The reply carries rewards alone, so inviteKey stays as _InviteKeyInfoCallBack last stored
    // it.
    net::StandardReply(result, {body, length},
                       [](const RewardList& rewards) { NetRewards::_DoReward(rewards, NetRewards::kShown); });
}

// ---- Recharge and rebate tiers ----

void NetActivity::_EnterRechageRewardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const acu_recharge_list& list) { Logic().activity().rechargeRanking = list; });
}

void NetActivity::_RechageRewradListCallBack(int result, char* body, unsigned length) {
    // The words are handed on as they came; their layout is a matter for loadAcuRechargeReward.
    // The rebate list goes the same way to its own manager.
    net::StandardReply(result, {body, length}, [](const reward_tier_list& list) {
        AcuRechargeRewardManager::getInstance()->loadAcuRechargeReward(list.words);
    });
}

void NetActivity::_RechageRewardCallBack(int result, char* body, unsigned length) {
    // Handled as a push, with no request for it in this class. The slot rechargeReward goes with
    // kRechargeDialog, as rebateReward goes with kRebateDialog below; a mixed pair would open one
    // dialog over the other's reward.
    net::PushReply(result, {body, length}, [](const CommonReward& reward) {
        GrantTier(Logic().activity().rechargeReward, reward, kRechargeDialog);
    });
}

void NetActivity::_EnterRebateRewardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const rebate_state& state) { Logic().activity().rebate = state; });
}

void NetActivity::_RebateRewradListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const reward_tier_list& list) {
        RebateManager::getInstance()->loadRebateRecord(list.words);
    });
}

void NetActivity::_RebateRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const CommonReward& reward) {
        GrantTier(Logic().activity().rebateReward, reward, kRebateDialog);
    });
}
