// The turn table: the prize of each draw is fixed when the draw before it ends, so that the client can run its light
// to it. A few draws a day are free, as many as the day of the festival week; the rest cost diamonds.

#include "TurnTable.h"

#include <algorithm>

#include "ActivityRecords.h"
#include "ChatNotices.h"
#include "Feature.h"
#include "QXCommonConfigTable.h"
#include "QXDropTable.h"
#include "TimeUnits.h"

namespace server {
namespace {

/// The eight prizes of the board, with their odds.
constexpr uint32_t kPrizeRule = 63;
constexpr uint32_t kFestivalWeekDays = 7;
/// A Monday, where the festival's weeks begin.
constexpr uint32_t kFirstFestivalDay = 1704067200;

struct Wheel {
    static constexpr auto kName = "turn table";
    uint32_t announced = 0;  ///< What the next draw gives.
};

std::vector<uint32_t> prizes() {
    std::vector<uint32_t> cards;
    QXDropTable::getInstance()->getDropCardIds(kPrizeRule, cards);
    require(cards.size() == kWheelSlots, ResultCode::NoLotteryRecord);
    return cards;
}

void announceNext(Player& player, Wheel& wheel) {
    wheel.announced = player.dice().drop(kPrizeRule);
}

/// The announced prize first, then the others of the board.
serial_open_res board(const Wheel& wheel, uint8_t operation) {
    serial_open_res reply{.operation = operation};
    std::vector<uint32_t> cards = prizes();
    const auto first = std::ranges::find(cards, wheel.announced);
    if (first != cards.end()) std::rotate(cards.begin(), first, first + 1);
    std::ranges::copy(cards, reply.prizes);
    return reply;
}

std::string winLine(Player& player, uint32_t card) {
    return nameLabel(player.record().name.view()) + plainLabel("抽中了") + cardLabel(card);
}

serial_open_res turn(Player& player, const serial_open_req& request) {
    Wheel& wheel = player.state<Wheel>();
    if (wheel.announced == 0) announceNext(player, wheel);
    if (request.operation != kWheelDraw) return board(wheel, kWheelEnter);

    require(request.template_id == wheel.announced, ResultCode::LotteryOutOfSync);
    role_base_info& record = player.record();
    if (record.free_lottery_used < record.free_lottery_allowed)
        ++record.free_lottery_used;
    else
        player.spend(CostTypeEnum::Diamonds, QXCommonConfigTable::getInstance()->getDValue(Setting::LotteryPrice));

    const one_prop_reward won = player.roll(wheel.announced);
    player.grantRolled(won);
    player.takeRewards();
    announce(player.world(), serverOf(player), kTurnTableWin, winLine(player, won.template_id));
    announceNext(player, wheel);
    serial_open_res reply = board(wheel, kWheelDraw);
    reply.granted = won;
    return reply;
}

void stageFreeDraws(Player& player, Words& words) {
    player.record().free_lottery_allowed = static_cast<uint8_t>(words.number(UINT8_MAX));
    player.record().free_lottery_used = words.empty() ? 0 : static_cast<uint8_t>(words.number(UINT8_MAX));
}

const Feature turnTable([](Routes& routes) {
    routes.request(Cmd::TurnTable, turn);
    routes.request(Cmd::TurnTableLeave, [](Player&) {});
    routes.word("free-draws", "ALLOWED [USED]", stageFreeDraws);
});

}  // namespace

uint32_t festivalStart() {
    return kFirstFestivalDay;
}

uint8_t festivalDay() {
    return static_cast<uint8_t>((now() - kFirstFestivalDay) / kSecondsPerDay % kFestivalWeekDays + 1);
}

}  // namespace server
