// Grabbing gifts: four other players hold the gift that the player wants, and each whom he beats, for energy, hands
// one over. Beating all four earns one more gift, and four new holders.

#include <algorithm>
#include <set>

#include "CardTables.h"
#include "Chat.h"
#include "ChatRecords.h"
#include "Duels.h"
#include "Feature.h"
#include "GirlRecords.h"
#include "GirlTables.h"
#include "Item.h"
#include "MetGirls.h"
#include "OthersDoings.h"
#include "Population.h"
#include "QXCardType.h"
#include "Relations.h"

namespace server {
namespace {

constexpr size_t kHolders = 4;
/// How far a holder may be from the worth that was wanted.
constexpr size_t kCandidates = 12;
/// The slot of the extra gift's reward.
constexpr uint8_t kExtraGiftReward = 9;

struct Grabbing {
    static constexpr auto kName = "grabbing";
    uint32_t gift = 0;
    std::vector<uint32_t> holders;
    std::set<uint32_t> beaten;
    WIRE_FIELDS(gift, holders, beaten)
};

const CardRecord& giftCard(uint32_t giftId) {
    const CardRecord* card = QXCardTable::getInstance()->getData(giftId);
    require(card && QXCardType::isGiftType(card->type), ResultCode::NoSuchCard);
    return *card;
}

uint32_t energyCost(uint32_t giftId) {
    const GiftGrabRecord* row = QXGrabGiftTable::getInstance()->getData(giftCard(giftId).star);
    return row ? row->energyCost : 1;
}

/// Each holder is the player nearest to one of the gift's worth ranges, which are shares of the player's own worth,
/// other than those who held it last. A refresh starts at another range.
void drawHolders(Player& player, Grabbing& grabbing, bool refresh) {
    World& world = player.world();
    const uint32_t serverId = serverOf(player);
    const uint32_t worth = worthOf(player);
    const GiftGrabRecord* row = QXGrabGiftTable::getInstance()->getData(giftCard(grabbing.gift).star);
    const size_t ranges = row ? row->opponentWorth.size() : 0;
    const size_t first = refresh && ranges > kHolders ? player.dice().between(0, ranges - kHolders) : 0;

    const std::vector<uint32_t> former = std::exchange(grabbing.holders, {});
    grabbing.beaten.clear();
    for (size_t i = 0; i < kHolders; ++i) {
        const Range share = row && first + i < ranges ? row->opponentWorth[first + i] : Range{100, 100};
        const uint32_t wanted = static_cast<uint32_t>(uint64_t{worth} * (share.low + share.high) / 2 / 100);
        for (const uint32_t id : playersNearWorth(world, serverId, wanted, kCandidates, player.id())) {
            if (!world.isComputerRun(id) || std::ranges::count(grabbing.holders, id) != 0 ||
                std::ranges::count(former, id) != 0)
                continue;
            grabbing.holders.push_back(id);
            break;
        }
    }
}

OpponentList listHolders(Player& player, const req_oppo_list_grab& request) {
    giftCard(request.gift_id);
    Grabbing& grabbing = player.state<Grabbing>();
    const bool allBeaten = grabbing.beaten.size() >= grabbing.holders.size();
    if (request.refresh != 0 || grabbing.gift != request.gift_id || allBeaten) {
        grabbing.gift = request.gift_id;
        drawHolders(player, grabbing, request.refresh != 0);
    }
    OpponentList list{};
    for (const uint32_t id : grabbing.holders) {
        opponent_brief_info holder = briefOf(player.world().player(id));
        if (grabbing.beaten.contains(id)) holder.flags |= req_oppo_list_grab::kFought | req_oppo_list_grab::kBeaten;
        list.entries.push_back(holder);
    }
    return list;
}

/// The gift itself is the client's to add; the extra one comes as a reward before the answer.
OpponentFight grab(Player& player, const player_fight_req& request) {
    Grabbing& grabbing = player.state<Grabbing>();
    require(request.fight_type == player_fight_req::kGrabGiftFight && request.kind == player_fight_req::kGrabGift,
            ResultCode::WrongPvpResult);
    require(request.target == grabbing.gift && grabbing.gift != 0, ResultCode::NoSuchCard);
    require(std::ranges::count(grabbing.holders, request.opponent_id) != 0, ResultCode::NoSuchOpponent);
    require(!grabbing.beaten.contains(uint32_t{request.opponent_id}), ResultCode::AlreadyGrabbed);

    player.spend(CostTypeEnum::Energy, energyCost(grabbing.gift));
    PlayerFight fight =
        fightPlayer(player, player.world().player(request.opponent_id), player_fight_req::kGrabGiftFight);
    if (fight.won) {
        grabbing.beaten.insert(uint32_t{request.opponent_id});
        player.grant(grabbing.gift);
        player.takeRewards();
        if (grabbing.beaten.size() >= grabbing.holders.size()) {
            player.grant(grabbing.gift);
            player.push(Cmd::GiftExtraReward, player.reward(kExtraGiftReward, grabbing.gift));
        }
    }
    fight.record.new_value = player.role().getEnergy();
    return fight.record;
}

// ---- What the others do by themselves ----

enum EventKind : uint8_t { kGiftRobbed = 128, kGiftDefended = 129 };

/// A gift that the player holds, those promised to his girls first: what another would come for.
std::optional<uint32_t> giftToRob(Player& player) {
    std::vector<uint32_t> held;
    for (const uint32_t gift : promisedGifts(player))
        if (player.role().getLeftSCardNum(gift) > 0) held.push_back(gift);
    if (held.empty())
        for (const Item* item : player.inventory().getAllSCards())
            if (QXCardType::isGiftType(item->getType())) held.push_back(item->getTemplateId());
    if (held.empty()) return std::nullopt;
    return player.dice().pick(held);
}

/// One who holds the same gift near the player's worth comes for one of his, by the grab's own fight: a win takes it,
/// and a girl who was promised it waits again; a loss is told as defended.
void othersRob(World& world) {
    others::onEachTarget(world, [&](Player& player) {
        const std::optional<uint32_t> gift = giftToRob(player);
        if (!gift) return;
        std::vector<uint32_t> robbers;
        for (const uint32_t id : playersNearWorth(world, serverOf(player), worthOf(player), kCandidates, player.id()))
            if (world.isComputerRun(id)) robbers.push_back(id);
        if (robbers.empty()) return;
        Player& robber = world.player(world.dice().pick(robbers));
        if (!fightPlayer(robber, player, player_fight_req::kGrabGiftFight).won)
            return sendEvent(player, kGiftDefended, &robber, 0, player.id());
        player.spendItems(*gift);
        noteDeed(player, robber.id(), kTookHisGift);
        // The flag tells the client to take the gift from the package.
        event_info event{.kind = kGiftRobbed, .actor_id = robber.id(), .flag = 1, .value = *gift};
        event.target_id = player.id();
        event.actor_name = robber.record().name;
        player.tell(Cmd::ChatPush, event);
        takeBackUnkeptPromises(player);
    });
}

const Feature grabGift([](Routes& routes) {
    routes.request(Cmd::GrabGiftOpponents, listHolders);
    routes.request(Cmd::GrabGift, grab);
    routes.othersEvery("others rob gifts", others::kRobHisGiftsEvery, othersRob);
});

}  // namespace
}  // namespace server
