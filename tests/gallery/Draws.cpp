/*
 * Draws the activity centre's draws and exchanges: the turntable, the lottery, the collections,
 * and the child draw in its own dialog. Most entries go through openCentre, which announces the
 * activities, opens the page and shows its tabs. The page's data is then filled as a reply would
 * fill it, and a short wait lets the picture settle.
 */
#include "ActivityData.h"
#include "Format.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "QXActivityChildLuckDraw.h"
#include "QXActivityFrameUI.h"

using QXGame::Logic;

namespace {

constexpr uint32_t kPrizes[kWheelSlots] = {141202, 141201, 141501, 141401, 141301, 143101, 148101, 141302};

void openCentre(uint32_t activityId) {
    Role::getInstance()->record().level = 30;
    // Collecting and the lottery are announced with 86400 seconds, one day, each. This happens
    // before the dialog is opened.
    Logic().activity().UpdateActvityState({{{{QXGame::kCollectActivity, 86400}, {QXGame::kLotteryActivity, 86400}}}});
    QXActivityFrameUI::ShowDialog(activityId);
    // One frame runs between opening the dialog and looking it up to show its tabs.
    test::SampleGame::frame();
    test::SampleGame::find<QXActivityFrameUI>()->showTabs();
}

// Both arguments are C strings because they fill %s places; the colours set the winner and the
// prize apart from the words between them.
std::string winLine(const char* name, const char* card) {
    return Utility::Format(
        "<label color='#FFFFD060'>%s</label><label>抽中了</label>"
        "<label color='#FFFF66CC'>%s</label>",
        name, card);
}

}  // namespace

GALLERY(Draws, TurnTable) {
    // Three free turns with one used leaves two.
    role.record().free_lottery_allowed = 3;
    role.record().free_lottery_used = 1;
    openCentre(QXGame::kTurnTableActivity);
    QXGame::STurnTableData& wheel = Logic().activity().turnTable;
    // Naming std::pair in the first element fixes the type of the list, so the later ones can be
    // bare braces.
    for (const auto& [name, card] : {std::pair{"夏语冰", "大钻石"}, {"欧阳长风", "大钱袋"}, {"小满", "星尘"}})
        wheel.broadcasts.Push(winLine(name, card));
    serial_open_res reply{};
    std::copy(std::begin(kPrizes), std::end(kPrizes), reply.prizes);
    wheel.UpdateData(reply);
    wait(0.3);
}

GALLERY(Draws, TurnTablePaid) {
    // Used equals allowed, so no free turn is left.
    role.record().free_lottery_allowed = role.record().free_lottery_used = 2;
    openCentre(QXGame::kTurnTableActivity);
    serial_open_res reply{};
    std::copy(std::begin(kPrizes), std::end(kPrizes), reply.prizes);
    Logic().activity().turnTable.UpdateData(reply);
    wait(0.3);
}

GALLERY(Draws, Lottery) {
    role.setCoin(123456);
    openCentre(QXGame::kLotteryActivity);
    // The last value repeats the coins given to the role above, so keep the two equal.
    Logic().activity().lottery = {2, 0, kLotteryCoins, 123456};
    // The counter goes up after the fields are written, so whoever notices the change finds them
    // complete.
    ++Logic().activity().lotteryChanges;
    wait(0.3);
}

GALLERY(Draws, LotteryDiamonds) {
    role.setDiamond(888);
    openCentre(QXGame::kLotteryActivity);
    Logic().activity().lottery = {6, 0, kLotteryDiamonds, 888};
    ++Logic().activity().lotteryChanges;
    wait(0.3);
}

GALLERY(Draws, ChildLuckDraw) {
    // The time is 262800 seconds: three days and one hour.
    Logic().activity().UpdateActvityState({{{{QXGame::kChildLuckActivity, 3 * 86400 + 3600}}}});
    QXActivityChildLuckDraw::ShowDialog();
    frame();
    QXGame::SChildLuckDrawData& draw = Logic().activity().childLuck;
    for (const auto& [name, card] : {std::pair{"夏语冰", "贝贝的拼图"}, {"小满", "大钻石"}})
        draw.broadcasts.Push(winLine(name, card));
    draw_lucky_child_res reply{.operation = kWheelEnter, .free_draws = 2, .price = 25};
    const uint32_t prizes[kWheelSlots] = {148201, 148202, 148203, 141201, 141501, 141301, 143101, 141302};
    std::copy(std::begin(prizes), std::end(prizes), reply.prizes);
    // The three exchanges use the first three prizes of the wheel, at 10 pieces each, so the wheel
    // and the exchange list agree.
    reply.exchanges = {{148201, 10, 1201}, {148202, 10, 1301}, {148203, 10, 1401}};
    // The same reply is passed to OnceData and then to UpdateData, so it must be complete before
    // the first call.
    draw.OnceData(reply);
    draw.UpdateData(reply);
    wait(0.3);
}

GALLERY(Draws, GiftExchange) {
    openCentre(QXGame::kExchangeGiftActivity);
}

GALLERY(Draws, Collections) {
    openCentre(QXGame::kCollectActivity);
    Logic().activity().collect.UpdateData({{1, 2}});
    wait(0.3);
}

GALLERY(Draws, CollectionItems) {
    openCentre(QXGame::kCollectActivity);
    // The tab is preset before UpdateData, so it is already there when the new data is taken in.
    Logic().activity().collect.presetTab = 3;
    Logic().activity().collect.UpdateData({{9, 10}});
    wait(0.3);
}
