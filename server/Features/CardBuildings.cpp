// The four card buildings: buying freshly rolled cards into a tray of at most fourteen, selling them back, picking
// them up, and raising a building's level. Every purchase pays rebate coupons.

#include "BuildingTables.h"
#include "CardShopRecords.h"
#include "CardTables.h"
#include "Feature.h"
#include "Proportion.h"

namespace server {
namespace {

// Runs the shops where coins buy rolled cards that wait in a tray until they are sold or adopted.
// enter must come first, since buy, sell and adopt work on the building entered, while raise is
// told its type. buy charges, rolls the cards and picks the price button lit for the next
// purchase. sell turns tray cards into coins, and adopt hands them to the player's package. The
// state keeps one tray for each building type, so cards stay there after leaving.
constexpr uint8_t kBuildingTypes = 4;
constexpr size_t kTraySize = 14;
constexpr uint8_t kPrices = 5;
constexpr uint8_t kFirstPrice = 1;
/// One coupon for this many coins spent.
constexpr uint32_t kCoinsPerCoupon = 100;
/// A card sells back for this share of what it cost.
constexpr uint32_t kRefundDivisor = 2;
/// After a purchase, one in this many lights another price button.
constexpr uint32_t kLightingOdds = 3;
/// The family of a card template is all but its star and number: FFSSNN.
constexpr uint32_t kStarStep = 100;

enum Type : uint8_t { kHouseInvest = 1, kLooksTalent = 2, kNationality = 3, kEducation = 4 };

// A card already rolled but not yet the player's. goodsId names it within the trays, and cardId is
// the id it keeps once adopted. paid is its share of the purchase price, from which the refund is
// worked out.
struct TrayCard {
    uint32_t goodsId = 0;
    uint32_t templateId = 0;
    uint32_t cardId = 0;
    uint32_t aMin = 0, aMax = 0, bMin = 0, bMax = 0;
    uint32_t paid = 0;
};

struct Building {
    std::vector<TrayCard> tray;
    // 0 until the building is first entered. kFirstPrice means that no further button is lit,
    // since the first can always be pressed.
    uint8_t lit = 0;
    WIRE_FIELDS(tray, lit)
};

struct CardBuildings {
    static constexpr auto kName = "card buildings";
    std::map<uint8_t, Building> byType;
    // The type of the building the player is in, or 0 for none.
    uint8_t entered = 0;
    // Shared by all four buildings, so that no two trays use the same goods id.
    uint32_t lastGoodsId = 0;
    WIRE_FIELDS(byType, entered, lastGoodsId)
};

// Must agree with the tables in levelRow: offerOf casts a row to the pair or the single record by
// this answer alone, with no check.
bool isPair(uint8_t type) {
    return type == kHouseInvest || type == kLooksTalent;
}

// Null for an unknown type or a level without a row; buy and raise turn that into a refusal
// through found.
const EquipRecord* levelRow(uint8_t type, uint8_t level) {
    switch (type) {
        case kHouseInvest: return QXHouseInvestTable::getInstance()->getData(level);
        case kLooksTalent: return QXLooksTalentTable::getInstance()->getData(level);
        case kNationality: return QXNationalityTable::getInstance()->getData(level);
        case kEducation: return QXEducationTable::getInstance()->getData(level);
        default: return nullptr;
    }
}

/// The cards of offer `index` (0..4) and the chance, in ten-thousandths, of each coming one star better.
struct Offer {
    std::vector<uint32_t> cards;
    uint32_t upgradeChance = 0;
};

Offer offerOf(uint8_t type, const EquipRecord& row, unsigned index) {
    if (isPair(type)) {
        // A pair row keeps its two cards at 1 and 2 and the chance at 3; a single row has its card
        // at 1 and the chance at 2.
        const auto& offer = static_cast<const EquipPairRecord&>(row).offers[index];
        return {{offer[1], offer[2]}, offer[3]};
    }
    const auto& offer = static_cast<const EquipSingleRecord&>(row).offers[index];
    return {{offer[1]}, offer[2]};
}

/// That template one star better or worse, if the table has it.
uint32_t withStar(uint32_t templateId, int stars) {
    const auto* table = QXCardTable::getInstance();
    const CardRecord* card = table->getData(templateId);
    if (!card) return templateId;
    // By FFSSNN, 110203 moved up one star is 110303. The sum is signed and 64 bits wide, so that a
    // step down from a small id goes below zero instead of wrapping to a large one.
    const int64_t moved = int64_t{templateId} + int64_t{stars} * kStarStep;
    // An unchanged id tells the caller that there is no such template; rollCard ends its descent
    // by that.
    return moved > 0 && table->getData(static_cast<uint32_t>(moved)) ? static_cast<uint32_t>(moved) : templateId;
}

uint32_t rollCard(Player& player, uint32_t templateId, uint32_t upgradeChance) {
    // The upgrade comes before the limit below, which may take it back again.
    if (player.dice().chance(upgradeChance, kWhole)) templateId = withStar(templateId, 1);
    // Never above what the role's star certificate lets it use.
    const int allowed = player.role().getStar() + 1;
    // A role with star 2 may get up to star 3, so a card of star 5 goes down to 4 and then to 3.
    // If the table has no lower one, the card stays as it is, and the break keeps the loop from
    // running on forever.
    while (QXCardTable::getInstance()->getStar(templateId) > allowed) {
        const uint32_t lower = withStar(templateId, -1);
        if (lower == templateId) break;
        templateId = lower;
    }
    return templateId;
}

// The card id and the price paid are not sent; the client names a tray card by its goods id.
ge_card_info wireOf(const TrayCard& card) {
    return {.goods_id = card.goodsId,
            .template_id = card.templateId,
            .reserved = {},
            .attributes = {card.aMin, card.aMax, card.bMin, card.bMax},
            .reserved_at_end = 0};
}

Counted<uint8_t, ge_card_info> wireOf(std::span<const TrayCard> cards) {
    Counted<uint8_t, ge_card_info> list;
    for (const TrayCard& card : cards) list.push_back(wireOf(card));
    return list;
}

Building& enteredBuilding(Player& player) {
    CardBuildings& buildings = player.state<CardBuildings>();
    require(buildings.entered != 0, ResultCode::CardShopNotLoaded);
    return buildings.byType[buildings.entered];
}

ge_card_list enter(Player& player, uint8_t type) {
    require(type >= 1 && type <= kBuildingTypes, ResultCode::CardShopTypeMismatch);
    CardBuildings& buildings = player.state<CardBuildings>();
    buildings.entered = type;
    Building& building = buildings.byType[type];
    if (building.lit == 0) building.lit = kFirstPrice;
    return {.building = type, .open_price = building.lit, .cards = wireOf(building.tray)};
}

void leave(Player& player, uint8_t type) {
    CardBuildings& buildings = player.state<CardBuildings>();
    // Leaving a building other than the one entered does nothing, so a late message cannot close
    // the one entered since.
    if (buildings.entered == type) buildings.entered = 0;
}

// The roll fixes the template, the id and the attributes now, but nothing goes into the package
// before adopt. The first goods id given out is 1.
TrayCard rolled(Player& player, uint32_t templateId, uint32_t paid) {
    const one_prop_reward card = player.roll(templateId);
    return {.goodsId = ++player.state<CardBuildings>().lastGoodsId,
            .templateId = card.template_id,
            .cardId = card.card_id,
            .aMin = card.attributes.a_min,
            .aMax = card.attributes.a_max,
            .bMin = card.attributes.b_min,
            .bMax = card.attributes.b_max,
            .paid = paid};
}

buy_action_res buy(Player& player, uint8_t button) {
    Building& building = enteredBuilding(player);
    const uint8_t type = player.state<CardBuildings>().entered;
    // The first button is open to every purchase, any other only while it is the one lit.
    require(button >= kFirstPrice && button <= kPrices && (button == kFirstPrice || button == building.lit),
            ResultCode::WrongCardShopIndex);
    // One free place is enough, even for a pair. It also makes count below at least 1, which the
    // division by it needs.
    require(building.tray.size() < kTraySize, ResultCode::TooManyCardsBought);
    const auto& row = found(levelRow(type, player.role().getGetEquipLevel(type)), ResultCode::WrongCardShopIndex);
    const uint32_t price = row.GetCost(button - 1);
    player.spend(CostTypeEnum::Coins, price);

    // A pair comes as far as the tray has room.
    const Offer offer = offerOf(type, row, button - 1);
    const size_t room = kTraySize - building.tray.size();
    const size_t count = std::min(room, offer.cards.size());
    const size_t first = building.tray.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t templateId = rollCard(player, offer.cards[i], offer.upgradeChance);
        // The full price is shared among the cards that really come: a pair for 1000 records 500
        // each, but with one place left a single card carries all 1000. A remainder of the
        // division is dropped.
        building.tray.push_back(rolled(player, templateId, price / static_cast<uint32_t>(count)));
    }

    const bool lights = player.dice().chance(1, kLightingOdds);
    // Every purchase sets this anew, so a lit button serves for one purchase at most, and buying
    // at the first price puts it out too.
    building.lit = lights ? static_cast<uint8_t>(player.dice().between(kFirstPrice + 1, kPrices)) : kFirstPrice;

    Role& role = player.role();
    // Coupons are rounded down for each purchase: 250 coins give 2, and the other 50 are not
    // carried over. The push below tells the new total, not the gain.
    const uint32_t coupons = role.getExchangePoint(ExchangePointTypeEnum::CardPoints) + price / kCoinsPerCoupon;
    role.setExchangePoint(ExchangePointTypeEnum::CardPoints, coupons);
    player.push(Cmd::CoinPoint, coupons);
    // Answers with the new cards only, those from position first on.
    return {
        .coins = role.getCoin(), .open_price = building.lit, .cards = wireOf(std::span(building.tray).subspan(first))};
}

/// The positions of the listed goods, each once.
std::vector<size_t> positionsOf(const Building& building, const GoodsIdList& goods) {
    std::vector<size_t> positions;
    for (const uint32_t goodsId : goods) {
        const auto card = std::ranges::find(building.tray, goodsId, &TrayCard::goodsId);
        // One unknown or repeated id refuses the whole request before sell or adopt has changed
        // anything. Without the check for repeats below, a card listed twice would be refunded or
        // granted twice.
        require(card != building.tray.end(), ResultCode::NoSuchCardShopCard);
        const size_t position = static_cast<size_t>(card - building.tray.begin());
        require(std::ranges::find(positions, position) == positions.end(), ResultCode::NoSuchCardShopCard);
        positions.push_back(position);
    }
    return positions;
}

void removeAt(Building& building, std::vector<size_t> positions) {
    // From the back, because an erase moves all later cards forward. For positions 1 and 3,
    // erasing 1 first would make 3 point at the card that stood at 4. The list is a copy, so the
    // caller's order is untouched.
    std::ranges::sort(positions, std::greater<>());
    for (const size_t position : positions) building.tray.erase(building.tray.begin() + static_cast<long>(position));
}

sale_action_res sell(Player& player, const GoodsIdList& goods) {
    Building& building = enteredBuilding(player);
    const std::vector<size_t> positions = positionsOf(building, goods);
    uint32_t refund = 0;
    // Each card is halved and rounded down by itself: two that cost 501 give 250 each. The sum has
    // to be made before removeAt, while the positions still hold.
    for (const size_t position : positions) refund += building.tray[position].paid / kRefundDivisor;
    removeAt(building, positions);
    player.role().setCoin(player.role().getCoin() + refund);
    return {player.role().getCoin()};
}

adopt_action_res adopt(Player& player, const GoodsIdList& goods) {
    Building& building = enteredBuilding(player);
    const std::vector<size_t> positions = positionsOf(building, goods);
    adopt_action_res adopted;
    for (const size_t position : positions) {
        const TrayCard& card = building.tray[position];
        // Grants the card with the id and attributes it had in the tray, without a new roll, so
        // the player gets what he was shown.
        player.grantRolled({card.templateId, card.cardId, {card.aMin, card.aMax, card.bMin, card.bMax}});
        adopted.push_back({card.cardId, card.goodsId});
    }
    // The cards are the package's now, and no reward list shows them again.
    player.takeRewards();
    // Only after the loop, since both the positions and the card reference point into the tray.
    removeAt(building, positions);
    return adopted;
}

building_uplevel_res raise(Player& player, uint8_t type) {
    require(type >= 1 && type <= kBuildingTypes, ResultCode::CardShopTypeMismatch);
    Role& role = player.role();
    // Works on the type in the request, so the player need not have entered that building. At the
    // top level there is no next row, and found refuses.
    const uint8_t level = role.getGetEquipLevel(type);
    const auto& next = found(levelRow(type, static_cast<uint8_t>(level + 1)), ResultCode::WrongCardShopIndex);
    require(role.getLevel() >= next.neededRoleLevel, ResultCode::RoleLevelTooLow);
    player.spend(CostTypeEnum::Coins, next.upgradeCoins);
    role.setGetEquipLevel(type, static_cast<uint8_t>(level + 1));
    return {type, static_cast<uint16_t>(level + 1), role.getCoin()};
}

/// `tray TYPE COUNT TEMPLATE` fills a building's tray past what buying allows, for tests of the screen.
void stageTray(Player& player, Words& words) {
    if (!words.take("tray")) throw Words::Misuse{};
    const auto type = static_cast<uint8_t>(words.number(kBuildingTypes));
    const uint32_t count = words.number(UINT8_MAX);
    const uint32_t templateId = words.number();
    // The bound on the number still lets 0 through, which is no building, so it is turned away
    // here.
    if (type == 0 || !QXCardTable::getInstance()->getData(templateId)) throw Words::Misuse{};
    Building& building = player.state<CardBuildings>().byType[type];
    // Takes the template as named, without upgrade or star limit. With 0 paid, these cards sell
    // for nothing.
    for (uint32_t i = 0; i < count; ++i) building.tray.push_back(rolled(player, templateId, 0));
}

const Feature cardBuildings([](Routes& routes) {
    routes.request(Cmd::EnterBuyEquip, enter);
    routes.request(Cmd::ExitBuyEquip, leave);
    routes.request(Cmd::BuyCard, buy);
    routes.request(Cmd::SaleCards, sell);
    routes.request(Cmd::AdoptCards, adopt);
    routes.request(Cmd::EquipHouseUpLevel, raise);
    routes.word("buildings", "tray TYPE COUNT TEMPLATE", stageTray);
});

}  // namespace
}  // namespace server
