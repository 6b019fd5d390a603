/*
 * Handles the festival, the gift exchange and the card collections: requests go out through
 * net::Send, and answers update the activity data or grant a reward through NetRewards. An
 * exchange also costs cards, which are taken from the inventory here once the server has answered.
 * For a gift the answer names the table row; for a collection the request itself is kept in the
 * activity data until its answer arrives.
 */
#include "NetFestival.h"

#include "ActivityData.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "NetRewards.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"

using namespace QXGame;

namespace {

/// The kind of common reward whose value is a row of the exchange-gift table.
constexpr uint8_t kRewardGiftExchange = 8;

void HandInGifts(uint32_t exchangeId) {
    const ExchangeGiftRecord* row = QXExchangeGiftTable::getInstance()->getData(exchangeId);
    // An exchange id without a row in the table takes nothing, though the reward has been granted
    // by then.
    if (!row) return;
    for (const card_num_info& need : row->needs)
        Role::getInstance()->inventory().consumeItemCard(need.template_id, need.count);
}

/// A collection of this type takes stacks by count; the others take copies, named by their card ids.
constexpr uint8_t kStackCollection = 4;
constexpr uint8_t kPaidInDiamonds = 2;

/// What an exchange that the server granted took: the cards handed in and its price in diamonds, which the answer does
/// not give as a total as it does the coins. Filed though the page that asked may be closed by now.
void HandInCollection(const collect_exchange_req& sent) {
    const ExchangeCollectRecord* row = QXExchangeCollectTable::getInstance()->getData(sent.exchange_id);
    if (!row) return;
    Role& role = *Role::getInstance();
    std::vector<uint32_t> copies;
    for (const card_num_info& card : sent.cards) {
        if (row->type == kStackCollection)
            role.inventory().consumeItemCard(card.template_id, card.count);
        else
            copies.push_back(uint32_t{card.template_id});
    }
    if (!copies.empty()) role.inventory().consumeCard(copies);
    if (row->costType == kPaidInDiamonds) role.costDiamond(row->price);
}

}  // namespace

RequestResult NetFestival::RequestExchangeGift(uint32_t exchangeId) {
    return net::Send(Cmd::ExchangeGift, exchangeId);
}

RequestResult NetFestival::RequestCollectExchange(uint32_t exchangeId, const std::vector<card_num_info>& cards) {
    collect_exchange_req request{exchangeId, cards};
    const RequestResult result = net::Send(Cmd::CollectExchange, request);
    // The request is moved into the activity data only after it has been sent, so a refused one
    // leaves the earlier request in place.
    if (result == kRequestSent) Logic().activity().collect.asked = std::move(request);
    return result;
}

ReplyRoutes NetFestival::Routes() {
    return {
        {Cmd::FestivalState, _ActivityFestivalStateCallBack},
        {Cmd::WeekFestival, _WeekFestivalCallBack},
        {Cmd::FestivalReward, _ActivityFestivalRewardCallBack},
        {Cmd::WeekFestivalReward, _ActivityFestivalRewardCallBack},
        {Cmd::ExchangeGift, _ActivityExchangeGiftCallBack},
        {Cmd::CollectList, _CollectListCallBack},
        {Cmd::CollectExchange, _CollectExchangeCallBack},
    };
}

void NetFestival::_ActivityFestivalStateCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const get_festival_rank_res& rank) { Logic().activity().festival.UpdateData(rank); });
}

void NetFestival::_WeekFestivalCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length},
                   [](const exchange_act_info& info) { Logic().activity().festival.UpdateInfo(info); });
}

void NetFestival::_ActivityFestivalRewardCallBack(int result, char* body, unsigned length) {
    net::PushReply(result, {body, length}, [](CommonReward reward) {
        // The strength in the answer is replaced by the role's current one before granting, which
        // is why the reward is taken by value.
        reward.vitals.strength = static_cast<uint8_t>(Role::getInstance()->getStrength());
        return NetRewards::_GrantIfValid(reward);
    });
}

void NetFestival::_ActivityExchangeGiftCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length}, [](const CommonReward& reward) {
        // The gifts are handed in only after the reward was accepted; an invalid one returns false
        // and costs no cards.
        if (!NetRewards::_GrantIfValid(reward)) return false;
        if (reward.kind == kRewardGiftExchange && reward.value != 0) HandInGifts(reward.value);
        return true;
    });
}

void NetFestival::_CollectListCallBack(int result, char* body, unsigned length) {
    net::StandardReply(result, {body, length},
                       [](const collect_list& list) { Logic().activity().collect.UpdateData(list); });
}

void NetFestival::_CollectExchangeCallBack(int result, char* body, unsigned length) {
    // Taken out whatever the result, so a refused exchange cannot charge its cards to a later
    // answer.
    const std::optional<collect_exchange_req> asked = std::exchange(Logic().activity().collect.asked, std::nullopt);
    net::StandardReply(result, {body, length}, [&asked](const CommonReward& reward) {
        // The kind is checked before anything is handed in, because the cards go first and the
        // reward is granted after them.
        if (!NetRewards::_HasValidKind(reward)) return false;
        if (asked) HandInCollection(*asked);
        return NetRewards::_GrantIfValid(reward);
    });
}
