/*
 * Shows the wheels, the lottery, the collections and the ball event with fixed results in place of
 * random ones. Cases on a page of the centre mostly open it first and then put data into
 * Logic().activity(), as a reply would arrive, and wait a moment for the page to take it up. The
 * ball event works the other way round: its data must be complete before its dialog opens.
 */
#include "ActivityData.h"
#include "ChatData.h"
#include "Countdown.h"
#include "Format.h"
#include "Gallery.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "QXActivityChildLuckDraw.h"
#include "QXActivityFrameUI.h"
#include "QXActivityGirlChooseDialog.h"
#include "QXActivityHydrangea.h"
#include "QXHealHydrangeaDialog.h"
#include "QXHydrangeaData.h"

using QXGame::Logic;

namespace {

// One prize for each slot. With fewer slots this would not compile, and with more the rest would
// be card 0.
constexpr uint32_t kPrizes[kWheelSlots] = {141202, 141201, 141501, 141401, 141301, 143101, 148101, 141302};

// Level 30 and a day (86400 seconds) left for the two timed activities are set before the page
// opens. Any case that wants another level has to set it after this call.
void openCentre(uint32_t activityId) {
    Role::getInstance()->record().level = 30;
    Logic().activity().UpdateActvityState({{{{QXGame::kCollectActivity, 86400}, {QXGame::kLotteryActivity, 86400}}}});
    QXActivityFrameUI::ShowDialog(activityId);
    test::SampleGame::frame();
    test::SampleGame::find<QXActivityFrameUI>()->showTabs();
}

std::string winLine(const char* name, const char* card) {
    return Utility::Format(
        "<label color='#FFFFD060'>%s</label><label>抽中了</label>"
        "<label color='#FFFF66CC'>%s</label>",
        name, card);
}

}  // namespace

GALLERY(Draws, TurnTable) {
    // 3 allowed less 1 used leaves 2 free turns.
    role.record().free_lottery_allowed = 3;
    role.record().free_lottery_used = 1;
    openCentre(QXGame::kTurnTableActivity);
    QXGame::STurnTableData& wheel = Logic().activity().turnTable;
    // Only the first pair names its type; the list takes its element type from it, and the others
    // follow.
    for (const auto& [name, card] : {std::pair{"夏语冰", "大钻石"}, {"欧阳长风", "大钱袋"}, {"小满", "星尘"}})
        wheel.broadcasts.Push(winLine(name, card));
    serial_open_res reply{};
    std::copy(std::begin(kPrizes), std::end(kPrizes), reply.prizes);
    wheel.UpdateData(reply);
    wait(0.3);
}

GALLERY(Draws, TurnTablePaid) {
    // As many used as allowed leaves no free turn, so the next one has to be paid for.
    role.record().free_lottery_allowed = role.record().free_lottery_used = 2;
    openCentre(QXGame::kTurnTableActivity);
    QXGame::STurnTableData& wheel = Logic().activity().turnTable;
    for (const auto& [name, card] : {std::pair{"顾南星", "暮歌音符"}, {"白露", "碎钻"}})
        wheel.broadcasts.Push(winLine(name, card));
    serial_open_res reply{};
    std::copy(std::begin(kPrizes), std::end(kPrizes), reply.prizes);
    wheel.UpdateData(reply);
    wait(0.3);
}

GALLERY(Draws, Lottery) {
    role.setCoin(123456);
    openCentre(QXGame::kLotteryActivity);
    // The last value repeats the coins given to the role above, so both places show the same sum.
    Logic().activity().lottery = {2, 0, kLotteryCoins, 123456};
    // The fields were written directly, so the change counter is raised by hand to go with them.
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
    Logic().activity().UpdateActvityState({{{{QXGame::kChildLuckActivity, 3 * 86400 + 3600}}}});
    QXActivityChildLuckDraw::ShowDialog();
    frame();
    QXGame::SChildLuckDrawData& draw = Logic().activity().childLuck;
    for (const auto& [name, card] : {std::pair{"夏语冰", "贝贝的拼图"}, {"小满", "大钻石"}})
        draw.broadcasts.Push(winLine(name, card));
    draw_lucky_child_res reply{.operation = kWheelEnter, .free_draws = 2, .price = 25};
    const uint32_t prizes[kWheelSlots] = {148201, 148202, 148203, 141201, 141501, 141301, 143101, 141302};
    std::copy(std::begin(prizes), std::end(prizes), reply.prizes);
    // The three exchanges name the same cards as the first three prizes, so these ids must be
    // changed together.
    reply.exchanges = {{148201, 10, 1201}, {148202, 10, 1301}, {148203, 10, 1401}};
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
    // Chosen before the data goes in, so that the tab is already set when the page takes up the
    // update.
    Logic().activity().collect.presetTab = 3;
    Logic().activity().collect.UpdateData({{9, 10}});
    wait(0.3);
}

namespace {

// An owner of 0 means that nobody holds the ball, and the name is then stored as given. The
// opening time is 421 seconds, or 7 minutes and 1 second, ahead of the server's clock.
db_hydrangea_struct Ball(uint32_t id, uint8_t grade, uint32_t card, uint16_t hp, uint32_t owner, const char* name) {
    db_hydrangea_struct ball{};
    ball.ball_id = id;
    ball.grade = grade;
    ball.template_id = card;
    ball.hp = hp;
    ball.owner_id = owner;
    ball.owner_name.fill(owner == 0 ? name : test::SampleGame::nameOf(name, static_cast<int>(id)));
    ball.open_time = Logic().activity().GetServerTime() + 421;
    return ball;
}

void fillBalls() {
    QXGame::QXHydrangeaData& event = Logic().hydrangea();
    // Clears what an earlier case left; it has to come before the values below, which it could
    // otherwise wipe.
    event.ResetData();
    event.ballsLeftToday = 2;
    // The four balls come in no order of id, and number 15 has neither owner nor hp.
    event.Update(std::vector{Ball(12, 3, 150702, 1000, 800003, "欧阳长风"), Ball(7, 2, 141302, 300, 800011, "小满"),
                             Ball(15, 1, 141202, 0, 0, ""), Ball(9, 1, 141501, 620, 800020, "夏语冰")});
    event.nextThrowTime = Logic().activity().GetServerTime() + 180;
}

}  // namespace

GALLERY(Draws, Hydrangea) {
    fillBalls();
    Logic().hydrangea().grabFought = true;  // as on the way back from a fight, so that nothing is asked for
    QXActivityHydrangea::ShowDialog(0);
    frame();
}

GALLERY(Draws, HydrangeaOwnBall) {
    fillBalls();
    // The player's ball is held twice, as ownBall and in the list, both with the role's own id as
    // owner. The dialog below is opened by the ball's id, 21.
    Logic().hydrangea().ownBall = Ball(21, 2, 13001, 995, role.GetRoleID(), "阿凯");
    Logic().hydrangea().balls.push_back(Logic().hydrangea().ownBall);
    QXActivityHydrangea::ShowDialog(0);
    frame();
    QXHealHydrangeaDialog::ShowDialog(21);
}

GALLERY(Draws, CircuseeGirl) {
    setBackdrop("bg_home.png");
    QXGame::SCircuseeData& war = Logic().activity().circusee;
    war.result = {circusee_over_info::kWonWithGirl, 12000, 13002, 47};
    // The end is stamped with the present moment, so the war has only just finished when the
    // dialog opens.
    war.endStamp = QXGame::LocalNow();
    QXGame::Center().chat().PushMsg(QXGame::EMsgType::GuildBroadcasts,
                                    "<label color='#FFFFD060'>欧阳长风</label><label>：这一仗打得漂亮！</label>");
    QXActivityGirlChooseDialog::ShowDialog();
}
