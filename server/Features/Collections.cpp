// The card collections: sets of cards and a price for a better card. Stack cards are handed in by count, slot cards one
// by one, each a fresh copy of the needed template that the role owns and names once.

#include <algorithm>
#include <set>

#include "Activities.h"
#include "ActivityRecords.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "Feature.h"

namespace server {
namespace {

// Rows of this type are paid by count; a row of another type goes to takeCopies.
constexpr uint8_t kStackTab = 4;
constexpr uint8_t kPaidInCoins = 1;
constexpr uint8_t kRewardCollection = 10;

// Outside the activity's run the reply is an empty list, not a refusal; exchange does refuse then.
collect_list listOpen(Player& player) {
    collect_list list;
    if (!isRunning(player.world(), kCollections)) return list;
    for (const ExchangeCollectRecord& row : QXExchangeCollectTable::getInstance()->rows())
        list.collection_ids.push_back(row.id);
    return list;
}

// The request has to mirror the row's needs line by line: same order, same templates, same counts.
// Spending waits for a second loop, so a bad last line is refused before the first stack is
// touched.
void takeStacks(Player& player, const ExchangeCollectRecord& row, const collect_exchange_req& request) {
    require(request.cards.size() == row.needs.size(), ResultCode::NotEnoughToExchange);
    for (size_t i = 0; i < row.needs.size(); ++i) {
        const card_num_info& need = row.needs[i];
        const card_num_info& given = request.cards[i];
        require(given.template_id == need.template_id && given.count == need.count, ResultCode::NotEnoughToExchange);
        require(player.role().getLeftSCardNum(need.template_id) >= need.count, ResultCode::NotEnoughToExchange);
    }
    for (const card_num_info& need : row.needs) player.spendItems(need.template_id, need.count);
}

// Here a request's template_id carries the id of one owned copy, not a template; the template is
// looked up from the copy.
void takeCopies(Player& player, const ExchangeCollectRecord& row, const collect_exchange_req& request) {
    std::set<uint32_t> named;
    std::vector<uint32_t> copies;
    for (const card_num_info& given : request.cards) {
        // The set turns away an id named twice, which would otherwise count one copy as two.
        require(given.count == 1 && named.insert(uint32_t{given.template_id}).second, ResultCode::NotEnoughToExchange);
        Equipment* copy = player.inventory().getDCard(given.template_id);
        require(copy && copy->getLocation() == 0, ResultCode::NotEnoughToExchange);
        copies.push_back(uint32_t{given.template_id});
    }
    for (const card_num_info& need : row.needs) {
        // The lookup needs no null check, since the loop above let through only ids that the
        // inventory knows.
        const auto handedIn = std::ranges::count_if(
            copies, [&](uint32_t id) { return player.inventory().getDCard(id)->getTemplateId() == need.template_id; });
        require(static_cast<uint32_t>(handedIn) == need.count, ResultCode::NotEnoughToExchange);
    }
    // The counts per template don't notice cards that no need asks for. With needs of 2 A and 1 B,
    // handing in 2 A, 1 B and 1 C passes the loop, but 4 copies against 3 needed is refused here.
    uint32_t needed = 0;
    for (const card_num_info& need : row.needs) needed += need.count;
    require(copies.size() == needed, ResultCode::NotEnoughToExchange);
    player.inventory().consumeCard(copies);
}

CommonReward exchange(Player& player, const collect_exchange_req& request) {
    require(isRunning(player.world(), kCollections), ResultCode::ActivityOver);
    const ExchangeCollectRecord& row =
        found(QXExchangeCollectTable::getInstance()->getData(request.exchange_id), ResultCode::NoSuchExchange);
    if (row.type == kStackTab)
        takeStacks(player, row, request);
    else
        takeCopies(player, row, request);
    // A cost type other than kPaidInCoins is charged in diamonds.
    player.spend(row.costType == kPaidInCoins ? CostTypeEnum::Coins : CostTypeEnum::Diamonds, row.price);
    player.grant(row.rewardCardId);
    return player.reward(kRewardCollection, row.id);
}

const Feature collections([](Routes& routes) {
    routes.request(Cmd::CollectList, listOpen);
    routes.request(Cmd::CollectExchange, exchange);
});

}  // namespace
}  // namespace server
