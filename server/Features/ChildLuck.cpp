// The child lucky draw: like the turn table, each draw gives the prize that the one before announced. A few draws a day
// are free and the rest cost the draw's own price. Its puzzle pieces are traded for children.

#include <algorithm>

#include "Activities.h"
#include "ActivityRecords.h"
#include "ChatNotices.h"
#include "Feature.h"
#include "QXDropTable.h"

namespace server {
namespace {

constexpr uint32_t kPrizeRule = 64;
constexpr uint8_t kDailyFreeDraws = 2;
/// Deliberately not the turn table's price, which the client checks against before it asks.
constexpr uint32_t kDrawPrice = 25;
constexpr uint8_t kRewardChildExchange = 9;

/// Which children the pieces make.
constexpr lucky_child_info kExchanges[] = {{148201, 10, 1201}, {148202, 10, 1301}, {148203, 10, 1401}};

// announced is the template id of the prize that the next draw gives, or 0 before the first visit.
// It is kept with the player, so entering again shows the same prize.
struct ChildWheel {
    static constexpr auto kName = "child lucky draw";
    uint32_t announced = 0;
    uint8_t freeDraws = kDailyFreeDraws;
};

bool isPiece(uint32_t card) {
    return std::ranges::any_of(kExchanges, [card](const lucky_child_info& entry) { return entry.piece_id == card; });
}

// Lays out the wheel with the announced prize in the first slot.
draw_lucky_child_res board(const ChildWheel& wheel, uint8_t operation) {
    std::vector<uint32_t> cards;
    QXDropTable::getInstance()->getDropCardIds(kPrizeRule, cards);
    // The reply's prize array is filled from this list, so the rule must have exactly one card for
    // each slot.
    require(cards.size() == kWheelSlots, ResultCode::BadLuckyChildConfig);
    const auto first = std::ranges::find(cards, wheel.announced);
    // Moves the announced card to the front and keeps the others in order: A B C D with C
    // announced becomes C A B D.
    if (first != cards.end()) std::rotate(cards.begin(), first, first + 1);

    draw_lucky_child_res reply{.operation = operation, .free_draws = wheel.freeDraws, .price = kDrawPrice};
    std::ranges::copy(cards, reply.prizes);
    // The trades are the same for everyone and go out on entering only.
    if (operation != kWheelDraw) reply.exchanges.assign(std::begin(kExchanges), std::end(kExchanges));
    return reply;
}

draw_lucky_child_res draw(Player& player, const draw_lucky_child_req& request) {
    require(isRunning(player.world(), kChildLuck), ResultCode::ActivityOver);
    ChildWheel& wheel = player.state<ChildWheel>();
    if (wheel.announced == 0) wheel.announced = player.dice().drop(kPrizeRule);
    // Every operation other than a draw is answered as an entry, which costs nothing and keeps the
    // announced prize.
    if (request.operation != kWheelDraw) return board(wheel, kWheelEnter);

    // The client names the prize it was shown. This is checked before anything is paid, so a
    // client with an outdated board loses neither a free draw nor diamonds.
    require(request.template_id == wheel.announced, ResultCode::LuckyChildMismatch);
    if (wheel.freeDraws > 0)
        --wheel.freeDraws;
    else
        player.spend(CostTypeEnum::Diamonds, kDrawPrice);

    const one_prop_reward won = player.roll(wheel.announced);
    player.grantRolled(won);
    // The won card travels in the reply's granted field, so the collected rewards are not used.
    player.takeRewards();
    const std::string line = nameLabel(player.record().name.view()) + plainLabel("抽中了") + cardLabel(won.template_id);
    // Puzzle pieces are announced as the ordinary win, any other prize as the big one.
    announce(player.world(), serverOf(player), isPiece(won.template_id) ? kChildLuckWin : kChildLuckBigWin, line);
    // The next prize must be chosen before the board is built: the reply shows it in the first
    // slot, while granted holds the one just won.
    wheel.announced = player.dice().drop(kPrizeRule);

    draw_lucky_child_res reply = board(wheel, kWheelDraw);
    reply.granted = won;
    return reply;
}

CommonReward exchange(Player& player, const lucky_child_info& wanted) {
    // The client sends a whole row back, and all three values must match: piece 148201 with 5
    // needed finds nothing, as that row asks for 10.
    const auto listed = std::ranges::find_if(kExchanges, [&wanted](const lucky_child_info& entry) {
        return entry.piece_id == wanted.piece_id && entry.pieces_needed == wanted.pieces_needed &&
               entry.child_id == wanted.child_id;
    });
    require(listed != std::end(kExchanges), ResultCode::ChildExchangeMismatch);
    // The pieces are counted before any are taken, so a player who has 9 of 10 keeps them.
    require(player.role().getLeftSCardNum(wanted.piece_id) >= wanted.pieces_needed, ResultCode::NotEnoughToExchange);
    player.spendItems(wanted.piece_id, wanted.pieces_needed);
    player.grant(wanted.child_id);
    return player.reward(kRewardChildExchange, wanted.child_id);
}

// Sets the count rather than adding to it, so unused free draws do not carry over.
void renewFreeDraws(Player& player, const NewDay&) {
    player.state<ChildWheel>().freeDraws = kDailyFreeDraws;
}

const Feature childLuck([](Routes& routes) {
    routes.request(Cmd::ChildLuck, draw);
    routes.request(Cmd::ChildExchange, exchange);
    routes.on(renewFreeDraws);
});

}  // namespace
}  // namespace server
