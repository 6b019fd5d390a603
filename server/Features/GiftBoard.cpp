// The gift board: a ring of twelve squares over seven gift counters. Each throw is paid with coins or energy and lands
// where the server said it would; on the square's counter the gift can be picked up, or its star raised at a chance.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "CampaignRecords.h"
#include "CardTables.h"
#include "Feature.h"
#include "GirlTables.h"
#include "QXCardType.h"
#include "ShopTables.h"

namespace server {
namespace {

constexpr uint8_t kSquares = 12;
constexpr size_t kCounters = enter_gift_res::kCounterCount;
constexpr uint32_t kEnergySale = 11001, kCoinSale = 12001;
/// Rates of the star-up table are in ten-thousandths.
constexpr uint32_t kRateScale = 10000;
constexpr uint16_t kFirstGiftType = 101, kGiftTypes = 6;
/// The lucky counter holds more often milk powder for the children, or now and then a special prop; otherwise a gift
/// of any kind, of two or three stars.
constexpr size_t kLuckyCounter = 3;
constexpr uint16_t kHighestStockedStar = 3;
constexpr uint32_t kMilkInTen = 5, kSpecialPropInTen = 2;
/// The star-up, protection and eugenic props, which the shop sells too.
constexpr std::array kSpecialPropTypes{int{kCardStarUpProp}, int{kCardProtectionProp}, int{kCardEugenicProp}};

std::vector<uint32_t> cardsOf(std::span<const int> types) {
    std::vector<uint32_t> ids;
    for (const CardRecord& card : QXCardTable::getInstance()->rows())
        if (std::ranges::find(types, card.type) != types.end()) ids.push_back(card.id);
    return ids;
}

const std::vector<uint32_t>& milkPowders() {
    static const std::vector<uint32_t> milk = cardsOf(std::array{int{kCardMilkProp}});
    return milk;
}

const std::vector<uint32_t>& specialProps() {
    static const std::vector<uint32_t> props = cardsOf(kSpecialPropTypes);
    return props;
}

struct Board {
    static constexpr auto kName = "giftBoard";
    std::array<uint32_t, kCounters> counters{};
    uint8_t current = 0;
    uint8_t target = 0;
};

/// Squares 0 to 6 stand on counters 0 to 6, and 7 to 11 walk back over counters 5 to 1.
size_t counterOf(uint8_t square) {
    return square < kCounters ? square : kSquares - square;
}

uint32_t giftOf(uint16_t type, uint16_t star) {
    uint32_t id = 0;
    require(QXCardTable::getInstance()->getCardIdByTypeStar(type, star, id), ResultCode::NoGiftTaskGift);
    return id;
}

/// Each counter other than the lucky one always holds the same kind of gift.
uint32_t stock(Player& player, size_t counter) {
    Dice& dice = player.dice();
    if (counter == kLuckyCounter) {
        const uint32_t kind = dice.between(1, 10);
        if (kind <= kMilkInTen && !milkPowders().empty()) return dice.pick(milkPowders());
        if (kind <= kMilkInTen + kSpecialPropInTen && !specialProps().empty()) return dice.pick(specialProps());
        const auto type = static_cast<uint16_t>(kFirstGiftType + dice.between(0, kGiftTypes - 1));
        return giftOf(type, static_cast<uint16_t>(dice.between(2, kHighestStockedStar)));
    }
    const auto type = static_cast<uint16_t>(kFirstGiftType + (counter > kLuckyCounter ? counter - 1 : counter));
    const uint32_t roll = dice.between(1, 10);
    return giftOf(type, roll <= 6 ? 1 : roll <= 9 ? 2 : 3);
}

uint8_t throwFrom(Player& player, uint8_t square) {
    return static_cast<uint8_t>((square + player.dice().between(1, 6)) % kSquares);
}

Board& boardOf(Player& player) {
    Board& board = player.state<Board>();
    // A new board, or one that a damaged save puts off the ring: it is laid anew.
    if (board.counters[0] == 0 || board.current >= kSquares || board.target >= kSquares) {
        for (size_t counter = 0; counter < kCounters; ++counter) board.counters[counter] = stock(player, counter);
        board.current = 0;
        board.target = throwFrom(player, 0);
    }
    return board;
}

enter_gift_res enter(Player& player) {
    const Board& board = boardOf(player);
    enter_gift_res entered{.current_square = board.current, .target_square = board.target};
    std::ranges::copy(board.counters, entered.counter_cards);
    return entered;
}

uint32_t price(uint32_t saleId) {
    uint32_t amount = 0;
    requireSuccess(QXShopTable::getInstance()->getPrice(saleId, 0, amount));
    return amount;
}

/// The throw that brought the player here; energy that is short is told with its own code.
uint32_t payTheThrow(Player& player, uint8_t costType) {
    Role& role = player.role();
    if (costType == uint8_t(CostTypeEnum::Coins)) {
        player.spend(CostTypeEnum::Coins, price(kCoinSale));
        return role.getCoin();
    }
    require(costType == uint8_t(CostTypeEnum::Energy), ResultCode::NoSuchCostType);
    const uint32_t energy = price(kEnergySale);
    require(role.getEnergy() >= energy, ResultCode::EnergySyncFailed);
    player.spend(CostTypeEnum::Energy, energy);
    return role.getEnergy();
}

/// The better card, or the same one if the chance fails or there is no better one.
uint32_t raiseStar(Player& player, uint32_t card, bool withDiamonds) {
    const CardRecord& record = found(QXCardTable::getInstance()->getData(card), ResultCode::NoGiftTaskGift);
    const BuyGiftRecord& row =
        found(QXBuyGiftTable::getInstance()->getData(static_cast<uint8_t>(record.star + 1)), ResultCode::BadDropStar);
    if (withDiamonds) player.spend(CostTypeEnum::Diamonds, row.diamondPrice);
    // The next star of its kind that there is: the milk powders skip a star.
    uint32_t better = 0;
    for (uint16_t star = record.star + 1; star <= QXCardType::getMaxCardStar() && better == 0; ++star)
        QXCardTable::getInstance()->getCardIdByTypeStar(record.type, star, better);
    if (better == 0) return card;
    const bool raised = player.dice().chance(withDiamonds ? row.diamondRate : row.plainRate, kRateScale);
    return raised ? better : card;
}

buy_gift_res buy(Player& player, const buy_gift_req& request) {
    Board& board = boardOf(player);
    const auto option = request.option;
    require(option == GiftOptType::PickUp || option == GiftOptType::StarUp || option == GiftOptType::PaidStarUp,
            ResultCode::NoSuchGiftTaskOperation);
    const uint32_t balance = payTheThrow(player, request.cost_type);

    uint32_t& counter = board.counters[counterOf(board.target)];
    const uint32_t oldCard = counter;
    if (option == GiftOptType::PickUp) {
        player.grant(oldCard);
        counter = stock(player, counterOf(board.target));
    } else {
        counter = raiseStar(player, oldCard, option == GiftOptType::PaidStarUp);
    }
    board.current = board.target;
    board.target = throwFrom(player, board.current);
    return {option, request.cost_type, balance, player.role().getDiamond(), oldCard, counter, board.target};
}

const Feature giftBoard([](Routes& routes) {
    routes.request(Cmd::EnterGift, enter);
    routes.request(Cmd::BuyGift, buy);
});

}  // namespace
}  // namespace server
