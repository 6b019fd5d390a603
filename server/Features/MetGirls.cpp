// The met girls' slots: letting a girl go, keeping her for good, giving her the gifts that she wants and adopting her,
// and pacifying her with gifts that she does not want, which lengthen her stay.

#include "MetGirls.h"

#include <algorithm>
#include <map>

#include "CardTables.h"
#include "Feature.h"
#include "GirlTables.h"
#include "Shop.h"
#include "ShopTables.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr uint32_t kStaySeconds = kSecondsPerHour;
// Half an hour, 1800 seconds, from the promise of her gifts until she can be adopted without
// paying.
constexpr uint32_t kAdoptionSeconds = kSecondsPerHour / 2;
/// What a girl who stays for good is listed with: more than a day, which the client never counts down.
constexpr uint32_t kForGoodSeconds = 30 * kSecondsPerDay;
// The cap on bought slots: with 24 open one more can be bought, with 25 the request is refused.
constexpr uint8_t kMostSlots = 25;
// Both sales are priced by how many of them the player has already bought today, see buy().
constexpr uint32_t kKeepSale = 10004;
constexpr uint32_t kAdoptNowSale = 10005;
/// Girls of fewer stars are adopted at once for nothing.
constexpr uint16_t kFirstPaidAdoptionStar = 4;

using GirlList = Counted<uint8_t, mgirl_info>;

// The live list in the player's state, not a copy. Erasing from it or adding to it invalidates
// references to its girls, which the options below hold while they work.
std::vector<MetGirl>& girlsOf(Player& player) {
    return player.state<MetGirls>().girls;
}

// Only a waiting girl can run out of time. One being adopted stays however late it gets, and so
// does one kept for good. A stay that ends at second 5000 is already over at 5000.
bool hasLeft(const MetGirl& girl) {
    return girl.state == mgirl_info::kStaying && !girl.forGood && girl.leavesAt <= now();
}

// The seconds she is listed with. The order of the checks matters: a girl for good shows the fixed
// 30 days even during an adoption, and during an adoption the frozen remainder counts, since
// leavesAt is stale by then.
uint32_t stayOf(const MetGirl& girl) {
    if (girl.forGood) return kForGoodSeconds;
    if (girl.state == mgirl_info::kBeingAdopted) return girl.stayLeft;
    // The times are unsigned, so a plain subtraction after her time would wrap to a huge stay
    // instead of 0.
    return girl.leavesAt > now() ? girl.leavesAt - now() : 0;
}

// Finds a girl for an option, and refuses if she is not there. Girls whose stay is over are erased
// first, so that no option can reach one of them, and so that the returned reference is not moved
// by that erasure.
MetGirl& girlOf(Player& player, uint32_t girlId) {
    require(girlId != 0, ResultCode::MetGirlIdZero);
    std::erase_if(girlsOf(player), hasLeft);
    auto& girls = girlsOf(player);
    const auto found = std::ranges::find(girls, girlId, [](const MetGirl& girl) { return girl.girl.card_id; });
    require(found != girls.end(), ResultCode::NoSuchMetGirl);
    return *found;
}

// Does nothing if no girl has the id. The id is taken by value because callers may pass one read
// from the very girl who is erased here.
void letGo(Player& player, uint32_t girlId) {
    std::erase_if(girlsOf(player), [&](const MetGirl& girl) { return girl.girl.card_id == girlId; });
}

/// The gifts that she wants; none for a girl without a row.
std::vector<card_num_info> wantedBy(uint32_t templateId) {
    std::vector<card_num_info> wanted;
    if (const GiftRecord* row = QXGirlGiftTable::getInstance()->getData(templateId))
        std::ranges::copy_if(row->gifts, std::back_inserter(wanted),
                             [](const card_num_info& gift) { return gift.template_id != 0 && gift.count != 0; });
    return wanted;
}

/// Of a gift, what the girls being adopted have been promised.
uint32_t promised(Player& player, uint32_t giftId) {
    uint32_t total = 0;
    for (const MetGirl& girl : girlsOf(player))
        if (girl.state == mgirl_info::kBeingAdopted)
            for (const card_num_info& gift : wantedBy(girl.girl.template_id))
                if (gift.template_id == giftId) total += gift.count;
    return total;
}

uint32_t diamonds(Player& player) {
    return player.role().getDiamond();
}

/// A price of the shop's table at today's purchases, paid in diamonds; returns the new count of purchases.
uint8_t buy(Player& player, uint32_t saleId) {
    // The price is looked up before the purchase is noted: with 2 bought today it is the price at
    // count 2, and the noted count is what the client gets back.
    uint32_t price = 0;
    requireSuccess(QXShopTable::getInstance()->getPrice(saleId, boughtToday(player, saleId), price));
    player.spend(CostTypeEnum::Diamonds, price);
    return notePurchase(player, saleId);
}

// ---- The options ----

opt_mgirl_res keep(Player& player, MetGirl& girl) {
    require(girl.state == mgirl_info::kStaying && !girl.forGood, ResultCode::GirlNotWaiting);
    // Paying comes first, so a refusal for lack of diamonds leaves her stay timed.
    const uint8_t bought = buy(player, kKeepSale);
    girl.forGood = 1;
    return {kKeepGirlLonger, kForGoodSeconds, bought, diamonds(player)};
}

// Slots are priced by how many are open, not by today's purchases, so the price does not start
// over the next day. The reply carries the new number of slots, hence the increment before the
// value is used.
opt_mgirl_res openSlot(Player& player) {
    const uint8_t open = player.record().met_girl_slots;
    require(open < kMostSlots, ResultCode::OpenGirlSlotFailed);
    uint32_t price = 0;
    requireSuccess(QXShopTable::getInstance()->getPrice(kMetGirlSlotSale, open, price));
    player.spend(CostTypeEnum::Diamonds, price);
    return {kOpenGirlSlot, ++player.record().met_girl_slots, 0, diamonds(player)};
}

/// Promises her the gifts that she wants: they must be there, besides those promised to others.
opt_mgirl_res give(Player& player, MetGirl& girl) {
    require(girl.state == mgirl_info::kStaying, ResultCode::GirlNotWaiting);
    const std::vector<card_num_info> wanted = wantedBy(girl.girl.template_id);
    require(!wanted.empty(), ResultCode::NoGiftRecord);
    // She is still waiting here, so promised() counts the other girls only. If she wants 3 of a
    // gift and 2 are promised elsewhere, the player must own 5. Nothing is spent until the
    // adoption.
    for (const card_num_info& gift : wanted)
        require(player.role().getLeftSCardNum(gift.template_id) >= gift.count + promised(player, gift.template_id),
                ResultCode::NotEnoughItems);
    // Must come before the change of state, after which stayOf() would return the old stayLeft
    // instead of the time she really has.
    girl.stayLeft = stayOf(girl);
    girl.state = mgirl_info::kBeingAdopted;
    girl.adoptableAt = now() + kAdoptionSeconds;
    return {kGiveGirlGifts, kAdoptionSeconds, 0, diamonds(player)};
}

/// Her gifts are used up, and she joins the cards: a card of her own, with the attributes that she was met with.
uint32_t adopt(Player& player, const MetGirl& girl) {
    // The gifts are looked up again from her row and leave the player only now, although they were
    // promised earlier.
    for (const card_num_info& gift : wantedBy(girl.girl.template_id)) player.spendItems(gift.template_id, gift.count);
    one_prop_reward card = player.roll(girl.girl.template_id);
    // The roll supplies a new card id, but its random attributes are replaced by hers.
    card.attributes = girl.girl.attributes;
    player.grantRolled(card);
    // The girl passed in lies in the list that this erases from, so she must not be read
    // afterwards; the id returned comes from the local card.
    letGo(player, girl.girl.card_id);
    return card.card_id;
}

// Skips the wait. A VIP, or anyone adopting a girl of 3 stars or fewer, pays nothing and gets a
// purchase count of 0; from 4 stars on the others buy the sale first.
opt_mgirl_res adoptNow(Player& player, const MetGirl& girl) {
    require(girl.state == mgirl_info::kBeingAdopted, ResultCode::GirlNotWaiting);
    uint8_t bought = 0;
    const CardRecord& card = found(QXCardTable::getInstance()->getData(girl.girl.template_id), ResultCode::NotGirlCard);
    if (!player.role().isVipUser() && card.star >= kFirstPaidAdoptionStar) bought = buy(player, kAdoptNowSale);
    return {kAdoptGirlForDiamonds, adopt(player, girl), bought, diamonds(player)};
}

// The free way: allowed from the very second that adoptableAt names, and refused before it.
opt_mgirl_res adoptInTime(Player& player, const MetGirl& girl) {
    require(girl.state == mgirl_info::kBeingAdopted, ResultCode::GirlNotWaiting);
    require(girl.adoptableAt <= now(), ResultCode::TooEarlyToCollect);
    return {kAdoptGirl, adopt(player, girl), 0, diamonds(player)};
}

opt_mgirl_res choose(Player& player, const opt_mgirl& request) {
    // Opening a slot concerns no girl, so it is handled before the lookup, which would refuse a
    // request with girl id 0.
    if (request.operation == kOpenGirlSlot) return openSlot(player);
    MetGirl& girl = girlOf(player, request.girl_id);
    switch (request.operation) {
        case kLetGirlGo: letGo(player, request.girl_id); return {kLetGirlGo, 0, 0, diamonds(player)};
        case kKeepGirlLonger: return keep(player, girl);
        case kGiveGirlGifts: return give(player, girl);
        case kAdoptGirlForDiamonds: return adoptNow(player, girl);
        case kAdoptGirl: return adoptInTime(player, girl);
        default: refuse(ResultCode::NoGirlHandler);
    }
}

/// Gifts that she does not want, each of them owned, in ascending template id.
opt_mgirl_res pacify(Player& player, const pacify_mgirl& request) {
    MetGirl& girl = girlOf(player, request.girl_id);
    require(girl.state == mgirl_info::kStaying && !girl.forGood, ResultCode::GirlNotWaiting);
    require(!request.gifts.empty(), ResultCode::NoGirlGift);
    const std::vector<card_num_info> wanted = wantedBy(girl.girl.template_id);
    uint32_t previous = 0;
    // Wide, because seconds times count, summed over many gifts, could overflow 32 bits.
    uint64_t added = 0;
    for (const card_num_info& gift : request.gifts) {
        // Strictly ascending ids rule out a gift listed twice, and starting from 0 rules out id 0.
        require(gift.template_id > previous && gift.count != 0, ResultCode::BodySizeMismatch);
        previous = gift.template_id;
        const auto* record = QXCardTable::getInstance()->getAs<GiftCardRecord>(gift.template_id);
        require(record != nullptr, ResultCode::NoGirlGift);
        require(std::ranges::count_if(
                    wanted, [&](const card_num_info& want) { return want.template_id == gift.template_id; }) == 0,
                ResultCode::NoGirlGift);
        player.spendItems(gift.template_id, gift.count);
        added += uint64_t{record->staySeconds} * gift.count;
    }
    // The time is added to what is left, not to a full stay: 600 seconds left and two gifts of
    // 1800 give 4200. Beyond the longest timed stay she is kept for good, which also keeps the sum
    // within 32 bits.
    const uint64_t stay = stayOf(girl) + added;
    if (stay > mgirl_info::kLongestTimedStay)
        girl.forGood = 1;
    else
        girl.leavesAt = now() + static_cast<uint32_t>(stay);
    return {kPacifyGirl, stayOf(girl), 0, diamonds(player)};
}

// On entering, the client gets the list unasked, unless it is empty. This listing also removes the
// girls who left meanwhile, after showing them as gone.
void pushMetGirls(Player& player, const Entered&) {
    if (!girlsOf(player).empty()) player.push(Cmd::MeetGirlList, listMetGirls(player));
}

// Her clock resumes where the promise stopped it: with 1200 seconds left then, she leaves 1200
// seconds from now, however long the adoption had been running.
void waitAgain(Player& player, MetGirl& girl) {
    girl.state = mgirl_info::kStaying;
    girl.leavesAt = now() + girl.stayLeft;
    player.push(Cmd::GirlReback, uint32_t{girl.girl.card_id});
}

/// Another player takes the gifts promised to the first girl being adopted: she waits again.
void stageGiftsTaken(Player& player, Words& words) {
    words.finish();
    auto& girls = girlsOf(player);
    const auto taken = std::ranges::find(girls, uint8_t{mgirl_info::kBeingAdopted}, &MetGirl::state);
    require(taken != girls.end(), ResultCode::GirlNotWaiting);
    waitAgain(player, *taken);
}

const Feature metGirls([](Routes& routes) {
    routes.request(Cmd::MeetGirlList, listMetGirls);
    routes.request(Cmd::MeetGirlOpt, choose);
    routes.request(Cmd::PacifyGirl, pacify);
    routes.on(pushMetGirls);
    routes.word("gifts-taken", "", stageGiftsTaken);
});

}  // namespace

// A gift wanted by two of the girls appears twice, and counts are not given.
std::vector<uint32_t> promisedGifts(Player& player) {
    std::vector<uint32_t> gifts;
    for (const MetGirl& girl : girlsOf(player))
        if (girl.state == mgirl_info::kBeingAdopted)
            for (const card_num_info& gift : wantedBy(girl.girl.template_id)) gifts.push_back(gift.template_id);
    return gifts;
}

void takeBackUnkeptPromises(Player& player) {
    std::map<uint32_t, uint32_t> kept;  // of each gift, what the girls before still hold
    for (MetGirl& girl : girlsOf(player)) {
        if (girl.state != mgirl_info::kBeingAdopted) continue;
        const std::vector<card_num_info> wanted = wantedBy(girl.girl.template_id);
        // Girls are served in list order. With 5 of a gift owned and girls wanting 3, 3 and 2, the
        // first holds hers, the second needs 3 + 3 = 6 and waits again, and the third needs 3 + 2
        // = 5 and holds hers.
        const bool held = std::ranges::all_of(wanted, [&](const card_num_info& gift) {
            return player.role().getLeftSCardNum(gift.template_id) >= kept[gift.template_id] + gift.count;
        });
        if (!held) {
            waitAgain(player, girl);
            // Her gifts are not added to kept, which leaves them for the girls after her.
            continue;
        }
        for (const card_num_info& gift : wanted) kept[gift.template_id] += gift.count;
    }
}

// Counts without erasing, so that a girl whose stay is over can still be listed as gone.
size_t metGirlCount(Player& player) {
    return std::ranges::count_if(girlsOf(player), [](const MetGirl& girl) { return !hasLeft(girl); });
}

// Does not check for a free slot; the caller has to compare metGirlCount() with the role's slots
// first.
void welcomeGirl(Player& player, const one_prop_reward& girl) {
    girlsOf(player).push_back({.girl = girl, .leavesAt = now() + kStaySeconds});
}

GirlList listMetGirls(Player& player) {
    GirlList list;
    for (const MetGirl& girl : girlsOf(player)) {
        mgirl_info& info = list.emplace_back(mgirl_info{
            .girl_id = girl.girl.card_id, .template_id = girl.girl.template_id, .attributes = girl.girl.attributes});
        info.state = hasLeft(girl) ? uint8_t{mgirl_info::kGone} : girl.state;
        info.stay_seconds = stayOf(girl);
        if (girl.state == mgirl_info::kBeingAdopted)
            info.adoption_seconds = girl.adoptableAt > now() ? girl.adoptableAt - now() : 0;
    }
    // Erased only after the loop has copied them into the list, which is how each is reported as
    // gone.
    std::erase_if(girlsOf(player), hasLeft);
    return list;
}

}  // namespace server
