/*
 * Plays the bar, where the player flirts with the girls of strangers, and the board where gifts
 * are grabbed from their holders, by hand and in the automatic loops. The fixtures Bar and Grab
 * connect, fill the opponents and open the screen; a test then asks for a fight, delivers the
 * server's answer as bytes and checks the screen, the log and the shared player data. Requests
 * pile up until sent() takes them, so tests drain it before they count. Waits matter too, as
 * dialogs and loops run on the clock.
 */
#include <algorithm>

#include "FlirtPlayerData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "GirlRecords.h"
#include "GrabGiftPlayerData.h"
#include "Markup.h"
#include "QXAutoFightDialog.h"
#include "QXAutoFlirtDialog.h"
#include "QXBarScene.h"
#include "QXBirthChildUI.h"
#include "QXCardRewardDialog.h"
#include "QXChatMsgCell.h"
#include "QXFlirtGirlDialog.h"
#include "QXFlirtGirlUI.h"
#include "QXFlirtOKDialog.h"
#include "QXGameGuider.h"
#include "QXGrabGiftUI.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXRichLabel.h"
#include "QXSaleDialog.h"
#include "QXSayDialog.h"
#include "ScreenTest.h"
#include "SocialBytes.h"
#include "Toolkit.h"

using namespace test;
using QXGame::Logic;

namespace {

constexpr uint32_t kGirl = 11304;
constexpr uint8_t kRewardSlotFound = 4;
constexpr uint32_t kChild = 1101, kChildCardId = 770001;
// A name that would turn into a coloured label if it were put into a log line unescaped.
constexpr const char* kHostileName = "<label color='#FFFF0000'>坏</label>";

/// `count` strangers with ids from 1, each with a girl, and the first with a name that is mark-up.
std::string strangersBytes(uint8_t count) {
    std::string bytes = u32(100) + u32(0) + u8(count);
    // Each record is 83 bytes long, with its fields placed by offset. The room seats eight, so 12
    // strangers leave four waiting and 8 leave nobody to take the place of a beaten one.
    for (uint32_t id = 1; id <= count; ++id)
        bytes += record(
            83, {{0, u32(id)}, {4, id == 1 ? std::string(kHostileName) : "路人"}, {50, u16(1)}, {70, u32(kGirl)}});
    return bytes;
}

uint32_t opponentOf(const SentMessage& fight) {
    return BodyReader(fight.body).read<player_fight_req>().opponent_id;
}

class Bar : public ScreenTest {
protected:
    QXFlirtGirlUI* openBar(uint8_t bar = 3, uint8_t strangers = 12) {
        connect();
        // With the flag set, the first-visit tutorial stays away and does not cover the buttons.
        Logic().guide.finishedFlags |= kGuidFlagFlirt;
        Logic().barLevel = bar;
        PushScene(QXFlirtGirlUI::scene());
        wait(0.1);
        deliver(Cmd::FlirtStrangers, 0, strangersBytes(strangers));
        wait(0.5);
        // Drops the requests made while opening, so that a test counts just its own.
        sent();
        return find<QXFlirtGirlUI>();
    }
    /// The role's totals as they stand, which the server sends after every flirt fight.
    std::string totalsBytes() {
        return u32(role.getLevel()) + u32(role.getExpr()) + u32(role.getCoin()) + u32(role.getDiamond()) +
               u32(role.getEnergy()) + u32(role.getStrength()) + zeros(12) + u8(role.getVipLevel());
    }
    int strengthShown() { return find<QXOneValuePannel>("m_pEnergyPannel")->GetValue(); }
    /// Starts the automatic flirt from the open bar, and lets its first fight go out; a stop may be asked at once.
    void startAutoFight(bool stopAsked) {
        // The first wait lets the dialog open and the second lets the loop begin. With the last
        // three seconds, 4.2 seconds pass after the start, by when the first fight is out. A stop
        // asked in between does not hold that fight back.
        tap("onAutoFight");
        wait(1.2);
        tap("m_pRightButton");
        wait(1.2);
        if (stopAsked) tap("m_pRightButton");
        wait(3);
    }
    /// The fight's reward slot naming the child that it found, with the role's vitals as they stand.
    std::string foundChildBytes() {
        const std::string vitals = u32(role.getExpr()) + u32(role.getCoin()) + u8(role.getStrength()) +
                                   u16(role.getEnergy()) + u8(role.getStar());
        // The child's id is what a log line later shows as card:1101, by which the tests recognise
        // it.
        return u8(kRewardSlotFound) + u32(0) + vitals + u8(1) + u32(kChild) + u32(kChildCardId) + zeros(16);
    }
    /// The lines of the log as they stand, from the top.
    std::vector<std::string> logShown() {
        std::vector<std::pair<float, std::string>> rows;
        // Labels outside the chat cells belong to other parts of the screen and are left out. The
        // height is negated so that an ascending sort runs from top to bottom: a line at 100
        // becomes -100 and comes before one at 80.
        for (const QXRichLabel* label : findAll<QXRichLabel>())
            if (dynamic_cast<const QXChatMsgCell*>(label->parent()))
                rows.emplace_back(-label->positionInWorld().y, label->markup());
        std::ranges::sort(rows);
        std::vector<std::string> lines;
        for (const auto& [height, markup] : rows) lines.push_back(markup);
        return lines;
    }
};

TEST_F(Bar, TheDistrictOpensTheBarsUpToTheStarAndTheHandPointsAtThatOne) {
    // Star 1 must leave bar 1 alone enabled, and star 9 the bars 1 to 9. In both rounds the hand
    // has to stand exactly on the button of the star's own bar.
    for (const int star : {1, 9}) {
        role.setStar(star);
        Guider().m_iGuidMissionId = 4;
        QXBarScene::CleanSceneRef();
        ASSERT_TRUE(QXBarScene::ShowScene());
        wait(0.5);
        for (int bar = 1; bar <= QXBarScene::kBars; ++bar)
            EXPECT_EQ(find<engine::Button>("bar" + std::to_string(bar))->isEnabled(), bar <= star) << star;
        const engine::Point own = find<engine::Button>("bar" + std::to_string(star))->positionInWorld();
        ASSERT_TRUE(find<QXGuidIndex>());
        EXPECT_EQ(find<QXGuidIndex>()->position(), own) << star;
        // Leaves the scene, so that the next round opens a new one under the other star.
        engine::director().popScene();
        wait(0.5);
    }
}

TEST_F(Bar, TheSameBarKeepsItsStrangersAndAnotherDropsThem) {
    connect();
    role.setStar(3);
    Logic().guide.finishedFlags |= kGuidFlagFlirt;
    QXBarScene::CleanSceneRef();
    QXBarScene::ShowScene();
    wait(0.5);
    const auto enter = [](int bar) {
        tap("bar" + std::to_string(bar));
        wait(0.5);
        EXPECT_EQ(Logic().barLevel, static_cast<uint32_t>(bar));
    };
    enter(2);
    deliver(Cmd::FlirtStrangers, 0, strangersBytes(12));
    wait(0.2);
    sent();
    tap("onClose");
    wait(0.5);
    enter(2);
    // Eight of the 12 took their seats and four wait. They are still there after leaving and
    // coming back, though no new list was delivered.
    EXPECT_EQ(Logic().flirt().strangers.waiting.size(), 4u) << "the same bar";
    tap("onClose");
    wait(0.5);
    enter(3);
    // Entering bar 3 empties the list at once, before any answer, and strangersBar records whose
    // strangers the list now stands for.
    EXPECT_TRUE(Logic().flirt().strangers.waiting.empty());
    EXPECT_EQ(Logic().flirt().strangersBar, 3u);
    takeErrors();
}

TEST_F(Bar, AWonSeduceOpensTheNurseryWithHerAndALostOneSaysSo) {
    connect();
    // The lost round comes first because the won one leaves the nursery open. An answer of 0 in
    // place of the girl's id means that she was lost.
    for (const bool won : {false, true}) {
        // Must be set again each round, since either answer clears it.
        role.setPendingWonGirl(kGirl);
        QXFlirtOKDialog::showDialog();
        wait(1.2);
        tap("onOK");
        wait(0.1);
        ASSERT_EQ(sent().size(), 1u);
        deliver(Cmd::SeduceGirl, 0, u32(0) + u32(won ? kGirl : 0));
        wait(0.5);
        EXPECT_EQ(role.getPendingWonGirl(), 0u);
        EXPECT_FALSE(find<QXFlirtOKDialog>());
        EXPECT_EQ(find<QXBirthChildUI>() != nullptr, won);
        if (!won) EXPECT_TRUE(shows("魅力太差"));
    }
    EXPECT_EQ(role.GetFortuneGirl(), kGirl);
}

TEST_F(Bar, TheFirstVisitTeachesTheBarOnce) {
    connect();
    // Opens the screen by hand because openBar() marks this tutorial as finished.
    Logic().barLevel = 1;
    PushScene(QXFlirtGirlUI::scene());
    wait(0.5);
    EXPECT_TRUE(Guider().IsFlagGuidFinish(kGuidFlagFlirt));
    EXPECT_EQ(Guider().GetCurrentGuidStep(), kGuidStepNone) << "it ends with its first hint";
    ASSERT_TRUE(find<QXGuidDialog>());
    // Taps through the talk, at most 20 times; the hand appears after it.
    for (int taps = 0; taps < 20 && find<QXGuidDialog>(); ++taps) tap({240, 160}), wait(0.2);
    ASSERT_TRUE(find<QXGuidIndex>());
    EXPECT_EQ(find<QXGuidIndex>()->position(), (engine::Point{55, 160}));
}

TEST_F(Bar, ARefusedFightPutsTheStrengthBackAndOffersMore) {
    openBar();
    ASSERT_TRUE(find<QXFlirtGirlUI>()->_requestFightWithIndex(2));
    // The screen takes the point off its own number right away, while the role's strength stays as
    // it was. A refusal therefore just has to show the role's number again.
    EXPECT_EQ(strengthShown(), static_cast<int>(role.getStrength()) - 1) << "shown before the answer";
    deliver(Cmd::FlirtFight, ResultCode::NotEnoughStrength);
    wait(0.5);
    EXPECT_EQ(strengthShown(), static_cast<int>(role.getStrength()));
    EXPECT_TRUE(find<QXPropUseDialog>() || find<QXSaleDialog>());
    takeErrors();
}

/// The bar's strength follows the role's while the screen stays open: what the clock gives back shows at once, and
/// the next fight's guess and answer start from it.
TEST_F(Bar, TheStrengthShownFollowsTheClock) {
    role.setStrength(20);
    openBar();
    EXPECT_EQ(strengthShown(), 20);
    role.addStrength(2);
    wait(0.1);
    EXPECT_EQ(strengthShown(), 22);

    ASSERT_TRUE(find<QXFlirtGirlUI>()->_requestFightWithIndex(2));
    // The role has 22 by now, so the guess is 21. It must also outlast the following frames: a
    // display that copied the role's strength each frame would jump back to 22 before the answer.
    EXPECT_EQ(strengthShown(), 21) << "shown before the answer";
    wait(0.5);
    EXPECT_EQ(strengthShown(), 21);
}

TEST_F(Bar, OnlyAPlaceOfTheRoomCanBeFoughtAndNotWhileRewardsAreDue) {
    QXFlirtGirlUI* screen = openBar();
    // The places run from 0 to 7, so these are the nearest indexes outside on either side. They
    // are refused before anything is sent.
    for (const int index : {-1, 8}) EXPECT_FALSE(screen->_requestFightWithIndex(index)) << index;
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(screen->_requestFightWithIndex(0));
    deliver(Cmd::FlirtFight, 0, fightBytes());
    wait(0.1);
    EXPECT_FALSE(screen->_requestFightWithIndex(1)) << "the fight is playing";
}

TEST_F(Bar, ATouchOfTheRoomAsTheBarComesBackLeavesTheBeatenOneToBeReplaced) {
    QXFlirtGirlUI* screen = openBar();
    // A reference, so it shows the list as it changes. The two pointers below remember who sat at
    // places 3 and 0, and are compared by identity at the end.
    const QXGame::HeldPlayers& shown = Logic().flirt().strangers.fighting;
    const QXGame::SPlayerInfo* beaten = shown.at(3);
    const QXGame::SPlayerInfo* other = shown.at(0);
    ASSERT_TRUE(screen->_requestFightWithIndex(3));
    deliver(Cmd::FlirtFight, 0, fightBytes());
    wait(1);
    // A beaten stranger is replaced after a won fight, so the rest of the test means nothing
    // without a win.
    ASSERT_TRUE(Logic().fight().won);
    engine::director().popScene();  // the fight, played to its end
    // One frame brings the bar back, and the drag then falls before the replacement is done. The
    // touch must not cancel it: place 3 gets a newcomer from the four waiting, and place 0 stays.
    frame();
    drag({240, 280}, {250, 280});  // the room, in the frame that the bar comes back
    wait(1);
    EXPECT_NE(shown.at(3), beaten);
    EXPECT_EQ(shown.at(0), other);
}

TEST_F(Bar, TheOpponentDialogTakesEveryTapAndFightsThePlayerThatItShows) {
    QXFlirtGirlUI* screen = openBar();
    // A copy, so that the id to compare with stays the one the dialog was given.
    const opponent_brief_info shown = *screen->opponentAt(3);
    QXFlirtGirlDialog::ShowDialog(shown, 3, screen);
    wait(1.5);
    EXPECT_TRUE(find<QXSayDialog>()) << "he taunts the player";
    tap({240, 16});  // the enemies tab lies under the dialog
    EXPECT_TRUE(sent().empty());
    tap("onOK");
    wait(0.1);
    const std::vector<SentMessage> fights = sent();
    ASSERT_EQ(fights.size(), 1u);
    // EXPECT_EQ takes its arguments by reference; adding 0 hands it a temporary value instead of
    // the struct's own field.
    EXPECT_EQ(opponentOf(fights[0]), shown.role_id + 0);
    EXPECT_FALSE(find<QXFlirtGirlDialog>());
}

TEST_F(Bar, AutoFlirtStopsAtARefusalWithItsTotalsAndShowsNamesAsTheyAre) {
    role.SetVIPLevel(2);
    QXFlirtGirlUI* screen = openBar();
    tap("onAutoFight");
    wait(1.2);
    ASSERT_TRUE(find<QXAutoFlirtDialog>());
    tap("m_pRightButton");
    wait(4.2);
    ASSERT_EQ(sent().size(), 1u);
    // The first fight is against stranger 1, whose name is mark-up. The line must hold it escaped,
    // so that the player reads the tags as text.
    EXPECT_NE(Logic().flirt().autoFightLog.back().find(Utility::EscapeMarkup(kHostileName)), std::string::npos);

    deliver(Cmd::FlirtFight, 0, fightBytes());
    deliver(Cmd::UpdateRoleData, 0, totalsBytes());
    wait(0.5);
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "30");
    wait(4.2);
    ASSERT_EQ(sent().size(), 1u);
    // Counted once the second fight is out, so the refusal may add exactly one line, and the 30
    // points of the first fight must stay unchanged.
    const size_t lines = Logic().flirt().autoFightLog.size();
    deliver(Cmd::FlirtFight, ResultCode::NotEnoughStrength);
    wait(0.5);

    const auto& log = Logic().flirt().autoFightLog;
    EXPECT_EQ(log.size(), lines + 1) << "only the stop: no fight to tell of";
    EXPECT_EQ(log.back(), Text2(481));
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "30");
    EXPECT_EQ(logShown().back(), Text2(481)) << "newest on the bottom line";
    EXPECT_FALSE(Logic().flirt().autoFight);
    EXPECT_FALSE(screen->isAutoFight());
    takeErrors();
}

/// A server that sends no totals after the fight: each cycle still ends with its answer, the next one fights, and a
/// stop ends the loop after the cycle under way.
TEST_F(Bar, AutoFlirtGoesOnAndStopsWithoutTheTotals) {
    role.SetVIPLevel(2);
    openBar();
    tap("onAutoFight");
    wait(1.2);
    tap("m_pRightButton");
    wait(4.2);
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::FlirtFight, 0, fightBytes());
    wait(0.5);
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "30");
    // No totals were delivered, yet the won line is already written: the answer alone ends the
    // cycle.
    EXPECT_EQ(Logic().flirt().autoFightLog.back(), Text2(474));

    wait(1.2);
    tap("m_pRightButton");
    wait(3);
    ASSERT_EQ(sent().size(), 1u) << "the cycle under way";
    deliver(Cmd::FlirtFight, 0, fightBytes());
    wait(0.5);
    // Each fight brings 30, so the second one, already out when the stop took effect, still
    // counts.
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "60");
    EXPECT_EQ(Logic().flirt().autoFightLog.back(), Text2(480));
    EXPECT_FALSE(Logic().flirt().autoFight);
    // Longer than the 4.2 seconds in which a running loop sends a fight, so silence shows that it
    // has ended.
    wait(5);
    EXPECT_TRUE(sent().empty());
}

/// The dialog's strength follows the role's: the fight's point is gone from it as the fight ends, also for the last
/// fight of a loop that a stop ends, and what the clock gives back shows while the dialog stands idle.
TEST_F(Bar, AutoFlirtStrengthFollowsTheFightsAndTheClock) {
    role.SetVIPLevel(2);
    role.setStrength(20);
    openBar();
    startAutoFight(true);
    ASSERT_EQ(sent().size(), 1u);
    // The fight is out, but nothing is taken off before its answer, unlike in a fight asked for
    // directly in the bar.
    EXPECT_EQ(strengthShown(), 20);

    deliver(Cmd::FlirtFight, 0, fightBytes());
    wait(0.5);
    EXPECT_EQ(Logic().flirt().autoFightLog.back(), Text2(480));
    // The fight's answer is the one message delivered since, so it alone brings the 20 down to 17.
    EXPECT_EQ(strengthShown(), 17);

    role.setStrength(18);
    wait(0.1);
    EXPECT_EQ(strengthShown(), 18);
}

/// The last stranger is beaten, so that the list is asked for again, and that fails: the fight is still told of, with
/// the child that it found after the answer, and the loop ends with the line of its cause.
class AutoFlirtRefreshRefused : public Bar, public testing::WithParamInterface<bool> {};

TEST_P(AutoFlirtRefreshRefused, StillTellsOfTheFightOnceItsMessagesAreIn) {
    const bool stopAsked = GetParam();
    role.SetVIPLevel(2);
    // Eight strangers fill the room and leave nobody waiting, so the first win already calls for a
    // new list.
    openBar(3, 8);
    startAutoFight(stopAsked);
    ASSERT_EQ(sent().size(), 1u);

    deliver(Cmd::FlirtFight, 0, fightBytes());
    wait(0.5);  // the cycle ends with the answer to the refresh, by when what the fight found is in
    // The total stays at 0 although the fight is won, because the cycle is held open until the
    // refresh is answered.
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "0");
    deliver(Cmd::PVPFightReward, 0, foundChildBytes());
    deliver(Cmd::UpdateRoleData, 0, totalsBytes());
    wait(0.5);
    const auto refresh = sent();
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].command, uint16_t(Cmd::FlirtStrangers));

    deliver(Cmd::FlirtStrangers, ResultCode::NoSuchOpponent);
    wait(0.5);
    const auto& log = Logic().flirt().autoFightLog;
    // Guards the indexes below, as size() - 4 would wrap around in a shorter log.
    ASSERT_GE(log.size(), 4u);
    // The refresh was logged when it was asked for, so it stands before the fight that caused it.
    // The win and the child follow once the cycle closes, and the reason for the end comes last:
    // 480 for a stop, 481 for a refusal.
    EXPECT_EQ(log[log.size() - 4], Text2(466)) << "the refresh was asked for";
    EXPECT_EQ(log[log.size() - 3], Text2(474));
    EXPECT_NE(log[log.size() - 2].find("card:1101"), std::string::npos) << log[log.size() - 2];
    EXPECT_EQ(log.back(), Text2(stopAsked ? 480 : 481));
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "30");
    EXPECT_FALSE(Logic().flirt().autoFight);
    takeErrors();
}

INSTANTIATE_TEST_SUITE_P(Bar, AutoFlirtRefreshRefused, testing::Bool());

/// A fight that finds a child, while strangers still wait, so that no refresh holds the cycle open: the child is told
/// of once, whether it comes before the answer or after it, and also after the cycle that a stop ends.
struct FoundChildOrder {
    // True if the child's message arrives before the fight's answer.
    bool childFirst;
    // True if the loop ends with this fight, so that a child told of late finds no cycle under
    // way.
    bool stopAsked;
};

class AutoFlirtFoundChild : public Bar, public testing::WithParamInterface<FoundChildOrder> {
protected:
    // Counts the lines that name the child, so both a missing and a doubled report show.
    static size_t childLines() {
        return std::ranges::count_if(Logic().flirt().autoFightLog, [](const std::string& line) {
            return line.find("card:1101") != std::string::npos;
        });
    }
};

TEST_P(AutoFlirtFoundChild, IsToldOnceWhicheverComesFirst) {
    const auto [childFirst, stopAsked] = GetParam();
    role.SetVIPLevel(2);
    openBar(3, 12);
    startAutoFight(stopAsked);
    ASSERT_EQ(sent().size(), 1u);

    if (childFirst) deliver(Cmd::PVPFightReward, 0, foundChildBytes());
    deliver(Cmd::FlirtFight, 0, fightBytes());
    if (!childFirst) deliver(Cmd::PVPFightReward, 0, foundChildBytes());
    deliver(Cmd::UpdateRoleData, 0, totalsBytes());
    wait(0.5);
    const auto& log = Logic().flirt().autoFightLog;
    EXPECT_EQ(childLines(), 1u);
    const auto won = std::ranges::find(log, Text2(474));
    const auto child =
        std::ranges::find_if(log, [](const std::string& line) { return line.find("card:1101") != std::string::npos; });
    // Both are positions in the same log, and the count of one above means that the child's was
    // found. Even when its message came first, its line must wait for that of the win.
    EXPECT_LT(won, child) << "after its fight";
    EXPECT_EQ(std::ranges::count(log, Text2(480)), stopAsked ? 1 : 0);
    // In the loop the child goes to the log, and no reward dialog may cover the screen.
    EXPECT_FALSE(find<QXCardRewardDialog>());
    // A stopped loop sends no further fight, so the rest applies to the running one.
    if (stopAsked) return;

    wait(4);
    ASSERT_EQ(sent().size(), 1u) << "the next cycle";
    deliver(Cmd::FlirtFight, 0, fightBytes());
    deliver(Cmd::UpdateRoleData, 0, totalsBytes());
    wait(0.5);
    // The second fight came without a child, so a report kept from the first cycle would show here
    // as a second line.
    EXPECT_EQ(childLines(), 1u) << "found by the first fight alone";
    EXPECT_EQ(find<engine::Label>("m_pExpNum")->text(), "60");
}

INSTANTIATE_TEST_SUITE_P(Bar, AutoFlirtFoundChild,
                         testing::Values(FoundChildOrder{true, false}, FoundChildOrder{false, false},
                                         FoundChildOrder{false, true}));

TEST_F(Bar, TheLogKeepsItsLast21LinesNewestFirst) {
    role.SetVIPLevel(2);
    openBar();
    for (int line = 0; line < 30; ++line)
        Logic().flirt().PushAutoFightInfo("<label>" + std::to_string(line) + "</label>");
    tap("onAutoFight");
    wait(1.2);
    const std::vector<std::string> shown = logShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "<label>29</label>") << "on the bottom line, which a full log shows";
    EXPECT_EQ(Logic().flirt().autoFightLog.size(), 21u);
    EXPECT_EQ(Logic().flirt().autoFightLog.front(), "<label>9</label>");
}

class Grab : public ScreenTest {
protected:
    QXGrabGiftUI* openGrab() {
        connect();
        QXGame::GrabGiftPlayerData& grab = Logic().grabGift();
        // Has to come first, because it fills the wanted gifts from which the gift is picked. The
        // opponents are then stored for that gift, under which the tests look them up again.
        grab.SetNeedsByMainCard(kGirl);
        gift = grab.wantedGifts.at(0).template_id;
        grab.currentGift = gift;
        grab.UpdateData(BodyReader(opponentListBytes(1, 4)).read<OpponentList>());
        PushScene(QXGrabGiftUI::scene());
        wait(1);
        return find<QXGrabGiftUI>();
    }
    /// The reward that comes when the last of the four is beaten: one more of the gift.
    std::string extraGiftBytes() const {
        return u8(9) + u32(gift) + std::string(12, '\0') + u8(1) + u32(gift) + std::string(20, '\0');
    }

    // Stays 0 until openGrab() picks the gift, so extraGiftBytes() is of use only after that.
    uint32_t gift = 0;
};

TEST_F(Grab, ABeatenHolderIsFoughtOnceAndTheLastBringsTheExtraGiftAndNewHolders) {
    QXGrabGiftUI* screen = openGrab();
    QXGame::SGiftPlayerInfo* set = Logic().grabGift().GetOpponentInfoForGift(gift);
    // Places 0 to 2 are beaten and place 3 is the last one left, so the next win completes the
    // set. Place 1 then serves to show that a beaten holder is refused with a message and without
    // a request.
    for (int i = 0; i < 3; ++i) set->SetPlayerState(i, QXGame::kGiftPlayerBeaten);
    EXPECT_FALSE(screen->_requestFightWithIndex(1));
    wait(0.1);
    EXPECT_TRUE(shows("已挑战过"));
    EXPECT_TRUE(sent().empty());

    const uint32_t owned = role.getLeftSCardNum(gift);
    ASSERT_TRUE(screen->_requestFightWithIndex(3));
    sent();
    // The extra gift arrives before the fight's answer and must not get lost while the fight
    // plays. Both are counted at the end, hence owned + 2.
    deliver(Cmd::GiftExtraReward, 0, extraGiftBytes());
    deliver(Cmd::GrabGift, 0, fightBytes());
    wait(0.2);
    engine::director().popScene();  // the fight, played to its end
    wait(1);
    EXPECT_EQ(role.getLeftSCardNum(gift), owned + 2) << "the one won, and the extra one";
    EXPECT_EQ(sent().size(), 1u) << "new holders are asked for";
    deliver(Cmd::GrabGiftOpponents, 0, opponentListBytes(11, 4));
    wait(0.5);
    // The new holders start unbeaten, so the set can be fought again.
    EXPECT_FALSE(Logic().grabGift().GetOpponentInfoForGift(gift)->IsAllFight());
    // Closes the reward dialogs one after another, with a limit in case one does not go away.
    for (int taps = 0; taps < 10 && find<QXCardRewardDialog>(); ++taps) tap({240, 160}), wait(0.5);
    EXPECT_TRUE(shows("你获得了一个额外礼物奖励"));
    takeErrors();
}

TEST_F(Grab, ATouchOfTheRoomAsTheBoardComesBackStillMarksTheHolderBeaten) {
    QXGrabGiftUI* screen = openGrab();
    ASSERT_TRUE(screen->_requestFightWithIndex(2));
    deliver(Cmd::GrabGift, 0, fightBytes());
    wait(1);
    engine::director().popScene();  // the fight, played to its end
    // The touch falls one frame after the board is back and before the beaten holder is marked. It
    // must not cancel the mark, which belongs to place 2 and no other.
    frame();
    drag({240, 280}, {250, 280});
    wait(1);
    const QXGame::SGiftPlayerInfo* set = Logic().grabGift().GetOpponentInfoForGift(gift);
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(set->GetPlayerState(place) == QXGame::kGiftPlayerBeaten, place == 2) << place;
    takeErrors();
}

TEST_F(Grab, ARefusedGrabPutsTheEnergyBackAndTheAutoDialogOpensOnce) {
    role.SetVIPLevel(2);
    QXGrabGiftUI* screen = openGrab();
    ASSERT_TRUE(screen->_requestFightWithIndex(0));
    ASSERT_EQ(sent().size(), 1u);
    deliver(Cmd::GrabGift, ResultCode::NotEnoughEnergy);
    wait(0.5);
    EXPECT_EQ(find<QXOneValuePannel>("m_pEnergyPannel")->GetValue(), static_cast<int>(role.getEnergy()));
    EXPECT_FALSE(screen->_requestFightWithIndex(-1));
    takeErrors();
    // The refusal may have brought up an offer of more energy, which would lie over the button
    // tapped next.
    for (auto* sale : findAll<QXSaleDialog>()) sale->removeFromParent();
    for (auto* use : findAll<QXPropUseDialog>()) use->removeFromParent();
    wait(0.5);

    tap("onAutoFight");
    wait(1.2);
    // The button still lies at its place under the open dialog, so a tap that got through would
    // open a second one.
    tap("onAutoFight");  // under the dialog
    wait(1.2);
    EXPECT_EQ(findAll<QXAutoFightDialog>().size(), 1u);
}

TEST_F(Grab, TheAutoGrabWantsVip2FightsAtItsThirdSecondAndStopsOnceTheGiftIsOwnedAsWanted) {
    role.SetVIPLevel(1);
    openGrab();
    tap("onAutoFight");
    wait(0.5);
    EXPECT_FALSE(find<QXAutoFightDialog>());
    EXPECT_TRUE(shows(Text2(473)));
    takeErrors();

    role.SetVIPLevel(2);
    QXGame::GrabGiftPlayerData& grab = Logic().grabGift();
    // Wanting one more than is owned makes a single win enough to end the loop.
    grab.wantedGifts.at(0).count = role.getLeftSCardNum(gift) + 1;
    tap("onAutoFight");
    wait(1.2);
    ASSERT_TRUE(find<QXAutoFightDialog>());
    tap("m_pRightButton");
    // After 2.5 seconds nothing may be sent, and after 3.5 there is one fight, which places it at
    // the third second.
    wait(2.5);
    EXPECT_TRUE(sent().empty()) << "the first two seconds only look for a holder";
    wait(1);
    ASSERT_EQ(sent().size(), 1u);

    deliver(Cmd::GrabGift, 0, fightBytes());
    wait(0.5);
    EXPECT_FALSE(grab.autoFight);
    EXPECT_EQ(grab.autoFightLog.back(), Text2(471)) << "the gift is owned as often as wanted";
    // More than the three seconds up to a fight, so a loop still running would have sent another.
    wait(4);
    EXPECT_TRUE(sent().empty());
    takeErrors();
}

}  // namespace
