// Meeting girls, children, and the fights against other players.
#include "ClientTest.h"
#include "FightTables.h"
#include "GrabGiftPlayerData.h"
#include "Item.h"
#include "MeetGirlData.h"
#include "MissionState.h"
#include "PlayerFightRequest.h"
#include "SMakeMoneyData.h"
#include "SocialBytes.h"

using namespace QXGame;
using namespace test;

namespace {

using Calls = std::vector<std::string>;

// A space goes before each number, so the result can be appended directly to the name of a call.
std::string words(std::initializer_list<uint32_t> numbers) {
    std::string text;
    for (const uint32_t number : numbers) text += " " + std::to_string(number);
    return text;
}

/// Can stand in any girl screen's slot, and writes down what it is told.
class GirlScreen : public ConnectGirlScreen, public GiftScreen, public PacifyScreen, public BirthChildScreen {
public:
    void printError(int code) override { calls.push_back("error " + std::to_string(code)); }
    void run(const pgirl_list& list) override {
        // at(0) throws on an empty list, so a reply that loses its girl fails the test instead of
        // reading past the end.
        const mgirl_info& girl = list.girls.at(0);
        calls.push_back("offer" +
                        words({list.balance, list.girl_points, girl.girl_id, girl.attributes.b_max, girl.slot}));
    }
    void runMeetGirlCB(const res_meet_pgirl& met) override {
        calls.push_back("met" + words({met.girl_id, met.card_id, met.coins, met.b_max}));
    }
    void run(const res_birth_child& birth) override {
        const child_info& child = birth.child;
        calls.push_back("birth" + words({birth.strength, child.template_id, child.attributes.a_min, child.state,
                                         child.seconds_left, birth.card_id}));
    }
    void runOpenSlot(const opt_mgirl_res& answer) override { note("slot", answer); }
    void runMGirlOpt(const opt_mgirl_res& answer) override { note("operation", answer); }
    void runPacify(const opt_mgirl_res& answer) override { note("pacify", answer); }
    void runGirlReback(uint32_t girlId) override { calls.push_back("back" + words({girlId})); }
    void runEnterUI(size_t listed) override { calls.push_back("list" + words({static_cast<uint32_t>(listed)})); }

    Calls calls;

private:
    // Three callbacks share the same answer type, so the prefix is what tells them apart in the
    // record.
    void note(const std::string& call, const opt_mgirl_res& answer) {
        calls.push_back(call + words({answer.operation, answer.value, answer.buy_count, answer.diamonds}));
    }
};

// The four numbers differ from each other, so a field read from the wrong place shows up in the
// recorded call.
const std::string kOperationAnswer = u8(2) + u32(600) + u8(3) + u32(88);

class GirlRepliesTest : public ClientTest {
protected:
    GirlRepliesTest() {
        fillCards();
        // Backgrounds 12 and 13 tell the two fight types apart.
        fill<QXFightTypeTable>({"1002\t抢\t3\t12\t0", "1003\t撩\t3\t13\t0"});
    }

    void flirt() { NetWorker::RequestFlirtFight(Player{7, "阿明"}, 1003, 0, 16); }

    // The strength is the 9; a fight's own answer brings 17 instead, which shows whose value was
    // applied. Callers append the list of cards.
    static std::string totals(uint8_t kind, uint32_t experience) {
        return u8(kind) + u32(1) + u32(experience) + u32(500) + u8(9) + u16(8) + u8(1);
    }

    GirlScreen screen;
    const int& word = logic.playerFight().word;
};

TEST_F(GirlRepliesTest, AnswersReachTheOpenScreenWholeOrAsAnError) {
    // Only the fields that the screen writes down are set: id 7, b_max 4 and slot 2, the last
    // three numbers of the expected call.
    const std::string girl = record(42, {{0, u32(7)}, {28, u32(4)}, {33, u8(2)}});
    const std::string offer = u32(30) + u8(0) + u32(5) + u8(1) + girl;
    const std::string birth =
        record(47, {{0, u32(19)}, {8, u32(6001)}, {20, u32(11)}, {36, u8(2)}, {39, u32(60)}, {43, u32(70)}});
    const struct {
        uint16_t command;
        std::string body, call;
        bool endsWait;
    } cases[] = {
        {0x2610, offer, "offer 30 5 7 4 2", false},
        {0x2611, offer, "offer 30 5 7 4 2", false},
        {0x2612, u32(7) + u32(70) + u32(900) + u32(4), "met 7 70 900 4", true},
        {0x2617, kOperationAnswer, "pacify 2 600 3 88", true},
        {0x2618, kOperationAnswer, "operation 2 600 3 88", true},
        {0x1810, birth, "birth 19 6001 11 2 60 70", false},
    };
    // No screen is open yet, so these answers have nobody to go to and must still be handled.
    for (const auto& reply : cases) deliver(reply.command, 0, reply.body);

    UI().connectGirl = &screen;
    UI().pacify = &screen;
    UI().birthChild = &screen;
    // Each command is answered three times: whole, one byte short, and refused. The screen must
    // get the data once, then 3997 for the short body and the server's own 5003, with no toast
    // besides.
    for (const auto& [command, body, call, endsWait] : cases) {
        screen.calls.clear();
        answer(command, 0, body);
        EXPECT_EQ(seen.waitEnded.has_value(), endsWait) << call;
        deliver(command, 0, body.substr(0, body.size() - 1));
        deliver(command, 5003, "");
        EXPECT_EQ(screen.calls, (Calls{call, "error 3997", "error 5003"}));
        EXPECT_TRUE(seen.toasts.empty());
    }
}

TEST_F(GirlRepliesTest, WithoutThePacifyScreenAnOperationReachesBothOthers) {
    // The same object sits in two slots, so one answer is recorded twice, and the order of the
    // calls shows which screen is told first.
    UI().gift = &screen;
    UI().connectGirl = &screen;
    deliver(0x2618, 0, kOperationAnswer);
    EXPECT_EQ(screen.calls, (Calls{"operation 2 600 3 88", "slot 2 600 3 88"}));
}

TEST_F(GirlRepliesTest, AGirlWhoseGiftsWereGrabbedComesBack) {
    UI().gift = &screen;
    deliver(0x2616, 0, u8(1) + girlBytes(7, 3, 100, 50));
    // The girl was listed in state 3, and this push must bring her back to state 2 before or while
    // the screen is told.
    deliver(0x2624, 0, u32(7));
    EXPECT_EQ(logic.metGirls().getMGirlInfoPtr(7)->state, 2);
    EXPECT_EQ(screen.calls, (Calls{"list 1", "back 7"})) << "the open screen is built from the list";
}

TEST_F(GirlRepliesTest, AGrabCostsEnergyAndIsBuiltBeforeTheWaitEnds) {
    NetWorker::RequestFightOpponent(Player{7, "阿明"}, 1002, 301, 7);
    EXPECT_EQ(word, kWordPending);
    // The rewards arrive before the fight's answer. The card goes into the inventory at once, but
    // no reward view opens ahead of the fight.
    deliver(0x2627, 0, totals(1, 40) + u8(1) + u32(301) + zeros(20));
    EXPECT_EQ(logic.grabGift().extraRewardCard, 301u);
    EXPECT_EQ(role.inventory().getSCard(301)->getNum(), 1);
    EXPECT_TRUE(seen.rewardViews.empty());

    // This runs at the moment the wait ends. Whoever was waiting may read the fight then, so it
    // has to be complete already.
    screens.onWaitingEnd = [&] { EXPECT_EQ(word, kWordDone); };
    answer(0x2613, 0, fightBytes());
    EXPECT_EQ(seen.waitEnded, 0);
    // The answer's 17 is energy for a grab, while the strength keeps the 9 from the push. For a
    // flirt the same field is strength.
    EXPECT_EQ(role.getEnergy(), 17u);
    EXPECT_EQ(role.getStrength(), 9u);
    EXPECT_EQ(logic.playerFight().verdict, 1u);

    const SFightInfo& fight = logic.fight();
    EXPECT_FALSE(fight.requestPending);
    EXPECT_EQ(fight.background, 12u);
    EXPECT_EQ(fight.other.name, "阿明");
    EXPECT_EQ(fight.coinsWon, 250);
    EXPECT_EQ(fight.experienceWon, 30);
}

TEST_F(GirlRepliesTest, FlirtExperienceCountsOnce) {
    flirt();
    // Without a push before it, the answer itself adds the 30 experience.
    answer(0x2a0e, 0, fightBytes());
    EXPECT_EQ(role.getExpr(), 30u);
    EXPECT_EQ(role.getStrength(), 17u);

    flirt();
    // Here the push has already set the total to 60. If the answer added its 30 again, the role
    // would end up with 90.
    deliver(0x2a0c, 0, totals(4, 60) + u8(1) + u32(301) + zeros(20));
    answer(0x2a0e, 0, fightBytes());
    EXPECT_EQ(role.getExpr(), 60u);
    EXPECT_EQ(center.rewardSlot(4)->cards.size(), 1u);
    EXPECT_EQ(logic.propel().eventWord, kWordFailed);
}

TEST_F(GirlRepliesTest, AFightThatFailsLeavesItsReasonAndNeverPlaysTheLastOne) {
    // Result 2 and the locally found failures leave the word at 3, while the server's 5009 is
    // passed on as it is. A single byte too many makes a body invalid, and 4444 is not in the
    // fight type table.
    const struct {
        uint32_t fightType;
        int result;
        std::string body;
        int waitResult, word;
    } cases[] = {
        {1002, 2, "", 2, 3},
        {1002, 5009, "", 5009, 5009},
        {1002, 0, fightBytes() + "x", 3997, 3},
        {4444, 0, fightBytes(), 6004, 3},
    };
    // The three kinds of fight share this handling, so each failure is tried with each command.
    for (const uint16_t command : {0x2613, 0x2a03, 0x2a0e}) {
        for (const auto& failure : cases) {
            NetWorker::RequestFightOpponent(Player{7}, failure.fightType, 0, 8);
            answer(command, failure.result, failure.body);
            EXPECT_EQ(seen.waitEnded, failure.waitResult);
            EXPECT_EQ(word, failure.word);
            // A pending request left behind would keep the client waiting for an answer that has
            // already come.
            EXPECT_FALSE(logic.fight().requestPending);
        }
    }
}

TEST_F(GirlRepliesTest, AFailedSeductionSpendsThePropAndLeavesNoFortuneGirl) {
    role.addCard(900, 2, 0);
    role.SetFortuneGirl(5001);
    role.setPendingWonGirl(5002);
    // The answer names the prop that was spent and the girl won. Girl 0 means nobody, which clears
    // both the pending girl and an earlier fortune girl.
    answer(0x2a0f, 0, u32(900) + u32(0));
    EXPECT_EQ(role.inventory().getSCard(900)->getNum(), 1);
    EXPECT_EQ(role.getPendingWonGirl(), 0u);
    EXPECT_EQ(role.GetFortuneGirl(), 0u);
}

TEST_F(GirlRepliesTest, GirlsAndGardensStayWithTheirAccount) {
    deliver(0x2616, 0, u8(1) + girlBytes(7, 2, 100));
    logic.garden().AddUser(8);
    flirt();
    // Prop 0 with girl 5001 is a success that spends no prop.
    answer(0x2a0f, 0, u32(0) + u32(5001));
    EXPECT_EQ(role.GetFortuneGirl(), 5001u);

    // The data is cleared before the account changes and loaded after it, so what is read belongs
    // to the new account.
    center.ClearAllData();
    enterAs(kRoleId + 1);
    center.LoadAllData();
    EXPECT_TRUE(logic.metGirls().metGirls.empty());
    EXPECT_FALSE(logic.garden().IsUserOptIn(8));
    EXPECT_EQ(logic.flirtGirl().formerOwner, "");
    // Saving the second account must not overwrite what the first one stored.
    center.SaveAllData();

    center.ClearAllData();
    enterAs(kRoleId);
    center.LoadAllData();
    EXPECT_TRUE(logic.garden().IsUserOptIn(8));
    // The first account never called SaveAllData in this test, so the name can only come from a
    // save made while its messages were handled.
    EXPECT_EQ(logic.flirtGirl().formerOwner, "阿明") << "the answer saved it";
}

}  // namespace
