/*
 * Runs the server side of the campaign: walking tasks, throws on the gift board, sweeps, fights
 * and star rewards. Screens that wait read a word, eventWord or the gift board's, which is written
 * before EndWait ends the wait. Some replies do not repeat what was asked, so the request leaves a
 * note, askedItems or askedPassStars, that the handler picks up. Monster fights come as pushes
 * that build the fight, while rewards mostly go into a slot for the screen to collect.
 */
#include "NetCampaign.h"

#include <algorithm>
#include <utility>

#include "BeatBadManData.h"
#include "GameInfoCenter.h"
#include "MissionState.h"
#include "NetRewards.h"
#include "QXSaveGirlData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

// Squares are numbered from 0, so 11 is the last one and 12 is already refused by both gift
// handlers.
constexpr uint8_t kGiftSquares = 12;

/// The gift board's word is the server's code where that cannot be mistaken for one of its own values.
void EndGiftWait(int serverResult, int outcome) {
    // On failure a server code above kWordFailed is kept, and a lower one becomes kWordFailed.
    // That covers a reply which the server accepted but whose body was turned down here. The word
    // is written before the wait ends, so whoever was waiting finds it.
    Logic().giftBoard().word = outcome == net::kSuccess ? kWordDone : std::max<int>(serverResult, kWordFailed);
    net::EndWait(outcome);
}

// Turns two totals into an amount: 100 to 130 gives 30. When the total has fallen, 130 to 100, it
// gives 0, as the unsigned subtraction would wrap round to a huge number.
int Gain(uint32_t current, uint32_t next) {
    return next > current ? static_cast<int>(next - current) : 0;
}

/// The reply that follows this push starts the playback whatever came of it, and must not find the last fight there.
template <class Build>
void MonsterFightPush(int result, net::Body body, const Build& build) {
    Logic().fight().buildFailed = true;
    net::PushReply(result, body, [&](const fight_monster_out& fight) {
        // A monster id of 0 is reported under the handler's name and nothing is built, so
        // buildFailed stays true.
        if (engine::check(fight.monster_id != 0, body.handler)) build(fight);
    });
}

// A type other than kBadManVictory ends up with the rescue stars.
PassStars& StarsOf(VictoryTypeEnum type) {
    if (type == kBadManVictory) return Logic().badMan();
    return Logic().saveGirl();
}

}  // namespace

RequestResult NetCampaign::RequestPropelTask(uint32_t taskId) {
    return net::Send(Cmd::PropelTask, taskId);
}

// Sent as a fight request, as is RequestBeatMan, so the handlers of both replies begin with
// EndReqFight.
RequestResult NetCampaign::RequestPropelEvent(uint32_t taskId, uint16_t stepsWalked) {
    return net::SendFight(Cmd::PropelEvent, propel_event_req{taskId, stepsWalked});
}

RequestResult NetCampaign::RequestPropelClean(uint32_t taskId, uint8_t count) {
    const RequestResult result = net::Send(Cmd::PropelClean, propel_clean_req{kSweepItemId, taskId, count});
    // Noted only when the request went out, because _BeatCleanRewardCallBack uses this number to
    // take the items from the inventory. RequestBeatClean shares the field and the handler.
    if (result == kRequestSent) Logic().sweep.askedItems = count;
    return result;
}

RequestResult NetCampaign::RequestBuyGift(GiftOptType option, CostTypeEnum cost) {
    // The cost type is an int enum but travels as one byte, so its values must fit into 0 to 255.
    return net::Send(Cmd::BuyGift, buy_gift_req{option, static_cast<uint8_t>(cost)});
}

RequestResult NetCampaign::RequestBeatMan(uint16_t helperId, uint16_t badManId) {
    return net::SendFight(Cmd::BeatMan, beat_man_req{helperId, badManId});
}

RequestResult NetCampaign::RequestPassStar(VictoryTypeEnum type) {
    const RequestResult result = net::Send(Cmd::PassStar, type);
    // The reply does not say which stars it holds. The type is kept in the bad man data for rescue
    // stars too, and _GetPassStarCallBack reads it there.
    if (result == kRequestSent) Logic().badMan().askedPassStars = type;
    return result;
}

RequestResult NetCampaign::RequestBeatClean(uint16_t badManId, uint8_t count) {
    const RequestResult result = net::Send(Cmd::BeatClean, beat_clean_req{kSweepItemId, badManId, count});
    if (result == kRequestSent) Logic().sweep.askedItems = count;
    return result;
}

ReplyRoutes NetCampaign::Routes() {
    return {
        {Cmd::PropelTask, _PropelTaskCallBack},         {Cmd::PropelEvent, _PropelEventCallBack},
        {Cmd::PropelPass, _PropelPassCallBack},         {Cmd::MonsterFight, _MonsterFightCallBack},
        {Cmd::EnterGift, _EnterGiftCallBack},           {Cmd::BuyGift, _BuyGiftCallBack},
        {Cmd::PropelClean, _BeatCleanRewardCallBack},   {Cmd::BeatClean, _BeatCleanRewardCallBack},
        {Cmd::BeatHelpers, _BeatHelperCallBack},        {Cmd::BeatMan, _BeatMonsterCallBack},
        {Cmd::BeatFight, _BeatFightCallBack},           {Cmd::PassStar, _GetPassStarCallBack},
        {Cmd::PassStarReward, _PassStarRewardCallBack},
    };
}

void NetCampaign::_PropelTaskCallBack(int result, char* body, unsigned length) {
    // `result` is replaced by the outcome, so a task that SetStateWithData turns down fails just
    // like a refusal by the server. The word is then set from that, ahead of EndWait.
    result = net::SilentReply(result, {body, length}, [](const propel_task_info& task) {
        return Logic().propel().SetStateWithData(task) ? net::kSuccess : net::kBadBody;
    });
    Logic().propel().eventWord = result == net::kSuccess ? kWordDone : kWordFailed;
    net::EndWait(result);
}

void NetCampaign::_PropelEventCallBack(int result, char* body, unsigned length) {
    Logic().fight().EndReqFight();
    // A reward of no known kind grants nothing, but the walk goes on.
    result = net::SilentReply(result, {body, length, net::Surplus::Logged}, [](const CommonReward& reward) {
        ENGINE_CHECK(NetRewards::_GrantIntoEventSlot(reward));
    });
    int& word = Logic().propel().eventWord;
    word = result == net::kSuccess ? kWordDone : kWordFailed;
    // This one refusal keeps its own code in place of kWordFailed, so the walk can tell a lack of
    // strength from other failures.
    if (result == ResultCode::NotEnoughStrength) word = result;
    net::EndWait(result);
}

void NetCampaign::_PropelPassCallBack(int result, char* body, unsigned length) {
    result = net::PushReply(result, {body, length, net::Surplus::Logged}, [](const CommonReward& reward) {
        // Another kind of reward is refused before the progress is touched.
        if (reward.kind != kRewardTaskPass) return false;
        uint32_t& progress = Center().role().propelProgress;
        if (reward.value < progress)
            engine::logInfo("a pass of task %u again, below the progress %u", unsigned{reward.value}, progress);
        // Moves on only for the task that is next: at progress 5 a pass of 5 makes it 6, while 3
        // or 7 leaves it at 5. The reward is granted in each of these cases.
        if (reward.value == progress) ++progress;
        return NetRewards::_GrantIntoEventSlot(reward);
    });
    // The walk waits for this slot, so a refusal fills it too, with no cards.
    if (const SPropelMissionRTState* job = Logic().propel().GetCurrentJobState(); job && result != net::kSuccess)
        *Center().rewardSlot(kRewardTaskPass) = {.value = job->jobId};
}

void NetCampaign::_MonsterFightCallBack(int result, char* body, unsigned length) {
    // The null is the helper's place: the walk is fought without one, while _BeatFightCallBack
    // passes the chosen helper.
    MonsterFightPush(result, {body, length}, [](const fight_monster_out& fight) {
        ENGINE_CHECK(
            Role::getInstance()->BuildMonsterFight(Logic().propel().fightType, fight.monster_id, &fight, nullptr));
    });
}

void NetCampaign::_EnterGiftCallBack(int result, char* body, unsigned length) {
    // EndGiftWait needs the server's own result beside the outcome, since the outcome alone
    // doesn't keep the two apart.
    EndGiftWait(result, net::SilentReply(result, {body, length}, [](const enter_gift_res& entered) {
                    // Both squares are checked before the board is written, so a bad reply leaves
                    // the old board whole.
                    if (entered.current_square >= kGiftSquares || entered.target_square >= kGiftSquares) return false;
                    SGiftMissionRTState& board = Logic().giftBoard();
                    board.currentSquare = entered.current_square;
                    board.targetSquare = entered.target_square;
                    // The list must have its full length before the loop writes to it by index.
                    board.counterCards.resize(enter_gift_res::kCounterCount);
                    for (int i = 0; i < enter_gift_res::kCounterCount; ++i)
                        board.counterCards[i] = entered.counter_cards[i];
                    return true;
                }));
}

void NetCampaign::_BuyGiftCallBack(int result, char* body, unsigned length) {
    const int outcome = net::SilentReply(result, {body, length}, [](const buy_gift_res& thrown) {
        if (thrown.next_square >= kGiftSquares) return false;  // the walk would never arrive
        Logic().giftBoard().lastThrow = thrown;
        // The balances and a gift picked up are the role's from here on, though the board may be left before its
        // player has walked there.
        Role& role = *Role::getInstance();
        // These are new balances, not prices. Diamonds come with each throw, while `balance` means
        // coins or energy depending on cost_type and is left unused for other types.
        role.setDiamond(thrown.diamonds);
        if (thrown.cost_type == uint8_t(CostTypeEnum::Coins)) role.setCoin(thrown.balance);
        if (thrown.cost_type == uint8_t(CostTypeEnum::Energy)) role.setEnergy(thrown.balance);
        if (thrown.option == GiftOptType::PickUp) role.addCard(thrown.old_card, 1u, 0u);
        return true;
    });
    EndGiftWait(result, outcome);
}

void NetCampaign::_BeatCleanRewardCallBack(int result, char* body, unsigned length) {
    // Takes the count and resets it to 0 before the reply is examined, so a refused sweep can't
    // leave its number behind for a later one.
    const uint8_t spent = std::exchange(Logic().sweep.askedItems, 0);
    net::StandardReply(result, {body, length}, [spent](const CommonReward& reward) {
        // Tested first, so a reward of unknown kind uses up no items and changes no totals.
        if (!NetRewards::_HasValidKind(reward)) return false;
        // The items are used up, though the screen that asked may be closed by now.
        Role::getInstance()->inventory().consumeItemCard(kSweepItemId, spent);
        SweepReward& sweep = Logic().sweep;
        // The vitals hold new totals, so the gains must be worked out before _UpdateAttribute
        // applies them. With 500 coins held and 620 in the reply the gain is 120; afterwards the
        // old total would be gone.
        sweep.coins = Gain(Role::getInstance()->getCoin(), reward.vitals.coins);
        sweep.experience = Gain(Role::getInstance()->getExpr(), reward.vitals.experience);
        NetRewards::_UpdateAttribute(reward.vitals, NetRewards::kShown);
        NetRewards::_GrantInto(sweep.reward, reward);
        return true;
    });
}

void NetCampaign::_BeatHelperCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const helper_list& helpers) { Logic().badMan().UpdateHelper(helpers); });
}

void NetCampaign::_BeatMonsterCallBack(int result, char* body, unsigned length) {
    Logic().fight().EndReqFight();
    // The lambda returns nothing, so a reward that can't be granted is reported by ENGINE_CHECK
    // but does not turn the reply into a failure.
    net::StandardReply(result, {body, length, net::Surplus::Logged},
                       [](const CommonReward& reward) { ENGINE_CHECK(NetRewards::_GrantIntoEventSlot(reward)); });
}

void NetCampaign::_BeatFightCallBack(int result, char* body, unsigned length) {
    MonsterFightPush(result, {body, length}, [](const fight_monster_out& fight) {
        BeatBadManData& ladder = Logic().badMan();
        SFightInfo& record = Logic().fight();
        // Cleared before the new fight is built, so cards won in the previous fight are not
        // counted to this one.
        record.wonCards.clear();
        ENGINE_CHECK(Role::getInstance()->BuildMonsterFight(ladder.chosenFightType, fight.monster_id, &fight,
                                                            ladder.GetChosenHelper()));
        record.coinsWon = static_cast<int32_t>(fight.coins_won);
        record.experienceWon = static_cast<int32_t>(fight.experience_won);
        // Comes last, after the chosen fight type and helper have been used for the build.
        ladder.OnBeatManOver();
    });
}

void NetCampaign::_GetPassStarCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const res_victory_info& stars) {
        StarsOf(Logic().badMan().askedPassStars).UpdatePassStars(stars);
    });
}

void NetCampaign::_PassStarRewardCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length, net::Surplus::Logged}, [](const CommonReward& reward) {
        // Two kinds are accepted, and the kind decides which stars are changed, so nothing has to
        // be remembered from a request here.
        if (reward.kind != kRewardRescueStars && reward.kind != kRewardBadManStars) return false;
        PassStars& stars = StarsOf(reward.kind == kRewardBadManStars ? kBadManVictory : kRescueVictory);
        // `stage` is a copy, so the claimed mark takes effect only when SetPassStarByID writes it
        // back. The reward's value serves as the stage's id.
        victory_state stage = stars.GetPassStarByID(reward.value);
        stage.reward_taken = 1;
        stars.SetPassStarByID(reward.value, stage);
        return NetRewards::_GrantIntoEventSlot(reward);
    });
}
