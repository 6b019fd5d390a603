/*
 * Keeps two events, speculate and circusee, and the role's coins in step with the server's
 * messages. Starts go through TakeEventState, which tells answers from unasked messages, while
 * rewards, the end and the girl are handled as pushes. Coins arrive as new totals, not as gains,
 * so they pass through CreditCoins, and a total that comes twice is credited once.
 */
#include "NetHouseEvents.h"

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "NetRewards.h"
#include "QXTextData.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"

using namespace QXGame;
using Utility::QXTextData;

namespace {

constexpr int kTextGirlWon = 193;
constexpr int kTextCoinsFell = 194;

/// The same message answers a request and comes unasked; only an answer ends the wait.
template <class Take>
void TakeEventState(int result, const net::Body& body, Take take) {
    // Stays true when no state could be read, so a failed reply ends the wait too.
    bool isAnswer = true;
    result = net::SilentReply(result, body, [&](const house_event_state& state) {
        take(state);
        isAnswer = state.is_answer != 0;
    });
    if (isAnswer) net::EndWait(result);
}

/// Returns the gain. A total that is no higher changes nothing.
uint32_t CreditCoins(uint32_t total) {
    // With 500 coins held, a total of 620 raises the rent by 120 and returns 120; the same total
    // again returns 0. The old balance is kept in a local because the gain is still worked out
    // from it after setCoin().
    const uint32_t coins = Role::getInstance()->getCoin();
    if (total <= coins) return 0;
    ShowGainFly(coins, total, EFlyTextType::Coins);
    Role::getInstance()->setCoin(total);
    Logic().invest().rent += total - coins;
    ++Logic().invest().changeCounter;
    return total - coins;
}

void TakeEventReward(HouseEventData& event, const house_event_reward& reward) {
    // Only the toast depends on a gain; the players are replaced even when the total brings no
    // coins.
    if (CreditCoins(reward.coins) > 0) ShowToast(QXTextData::GetString2(kTextCoinsFell), EPopMsgType::Success);
    event.SetPlayers(reward.players);
}

}  // namespace

RequestResult NetHouseEvents::RequestCircuseeRoll(uint8_t roll) {
    return net::Send(Cmd::CircuseeRoll, roll);
}

ReplyRoutes NetHouseEvents::Routes() {
    return {
        {Cmd::StartSpeculate, _StartSpeculateCallBack}, {Cmd::SpeculateReward, _SpeculateRewardCallBack},
        {Cmd::StartCircusee, _StartCircuseeCallBack},   {Cmd::CircuseeReward, _CircuseeRewardCallBack},
        {Cmd::CircuseeOver, _CircuseeOverCallBack},     {Cmd::CircuseeGirl, _CircuseeGirlCallBack},
    };
}

void NetHouseEvents::_StartSpeculateCallBack(int result, char* body, unsigned length) {
    TakeEventState(result, {body, length},
                   [](const house_event_state& state) { Logic().activity().speculate.Take(state); });
}

void NetHouseEvents::_SpeculateRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const house_event_reward& reward) { TakeEventReward(Logic().activity().speculate, reward); });
}

void NetHouseEvents::_StartCircuseeCallBack(int result, char* body, unsigned length) {
    TakeEventState(result, {body, length},
                   [](const house_event_state& state) { Logic().activity().circusee.Start(state); });
}

void NetHouseEvents::_CircuseeRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const house_event_reward& reward) { TakeEventReward(Logic().activity().circusee, reward); });
}

void NetHouseEvents::_CircuseeOverCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const circusee_over_info& over) {
        // With kNoReward the coins field is not looked at. With another outcome the gain can still
        // be 0, when the total is no higher than the coins held.
        const uint32_t gain = over.outcome == circusee_over_info::kNoReward ? 0 : CreditCoins(over.coins);
        Logic().activity().circusee.End(over, gain);
    });
}

void NetHouseEvents::_CircuseeGirlCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](const one_prop_reward& girl) {
        // A single reward is passed as a list of one, a pointer and a count of 1.
        NetRewards::_DoReward({&girl, 1}, NetRewards::kShown);
        ShowToast(QXTextData::GetString2(kTextGirlWon), EPopMsgType::Success);
    });
}
