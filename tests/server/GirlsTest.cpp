/*
 * Covers meeting girls, refreshing the offer and births, with payment, chance and saving for each.
 * Answers and errors go to one object that plays both screens, and it is registered only while a
 * request is being settled. Meetings use the ids of the last offer received, so a test has to ask
 * for the offer first.
 */
#include <set>

#include "GameLogicInfo.h"
#include "MeetGirlData.h"
#include "ServerTest.h"

namespace {

constexpr uint32_t kMother = 11301;
constexpr uint32_t kProtection = 144201;
constexpr uint32_t kEugenics = 144301;

/// Stands in for both screens, and keeps what they were last told.
struct Answers : QXGame::ConnectGirlScreen, QXGame::BirthChildScreen {
    void run(const pgirl_list& list) override { offer = list; }
    void runMeetGirlCB(const res_meet_pgirl& answer) override { met = answer; }
    void runOpenSlot(const opt_mgirl_res& answer) override { slot = answer; }
    void run(const res_birth_child& answer) override { birth = answer; }
    void printError(int code) override { error = code; }

    pgirl_list offer{};
    res_meet_pgirl met{};
    opt_mgirl_res slot{};
    res_birth_child birth{};
    int error = 0;
};

class Girls : public test::ServerTest {
protected:
    Girls() {
        enterNewRole();
        stage("progress 5");  // the first chapter's four girls are rescued
    }

    // Takes the place of ask for requests whose errors go to a screen. The error is reset first,
    // so 0 means that printError was not called with a code. The screens are registered before
    // settle, in which the answer arrives, and taken away again after it.
    int resultOf(RequestResult request) {
        EXPECT_EQ(request, kRequestSent);
        told.error = 0;
        QXGame::UI().connectGirl = &told;
        QXGame::UI().birthChild = &told;
        settle();
        QXGame::UI().connectGirl = nullptr;
        QXGame::UI().birthChild = nullptr;
        return told.error;
    }
    // The entry counts within the offer last kept in told, and at throws if there is no such
    // entry.
    int meet(int entry) { return resultOf(NetWorker::RequestMeetGirl({told.offer.girls.at(entry).girl_id})); }
    int bear(req_birth_child request) { return resultOf(NetWorker::RequestBirthChild(request)); }
    void reenter() { restart(), enter(); }

    Answers told;
};

TEST_F(Girls, AMeetingIsPaidOnceAndHoldsASlotForHerStay) {
    ASSERT_EQ(resultOf(NetWorker::RequestEnterConnectGirl()), 0);
    ASSERT_EQ(told.offer.girls.size(), 4u);
    EXPECT_EQ(meet(0), 0);
    EXPECT_EQ(meet(0), ResultCode::WrongGirlId);
    EXPECT_EQ(meet(1), ResultCode::NotEnoughCoins);

    reenter();
    const Equipment* card = role.inventory().getDCard(told.met.card_id);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getTemplateId(), 11001u);
    // Adding 0 hands the macro a plain value instead of a reference to the field.
    EXPECT_EQ(card->getRepGlm().a_max + 0, told.offer.girls[0].attributes.a_max + 0);
    EXPECT_EQ(card->getOrderMax(), told.met.b_max + 0);
    EXPECT_EQ(logic.metGirls().metGirls.size(), 1u);

    stage("coins 50000");
    EXPECT_EQ(meet(1), 0);
    // The first two girls hold both slots, and the coins suffice, so only the missing slot refuses
    // the third.
    EXPECT_EQ(meet(2), ResultCode::NotEnoughGirlSlots);
    passTime(3600);
    EXPECT_EQ(meet(2), 0);
    // After an hour both stays have ended, and the girl just met is the only one left.
    EXPECT_EQ(logic.metGirls().metGirls.size(), 1u);
    // The list that the meeting pushed says goodbye for the two whose stay ran out, and the next one does not again.
    std::set<uint32_t> gone;
    for (const mgirl_info& girl : logic.metGirls().goneGirls) gone.insert(girl.girl_id + 0);
    EXPECT_EQ(gone, (std::set<uint32_t>{told.offer.girls[0].girl_id, told.offer.girls[1].girl_id}));
    // Cleared by hand, so that anything found after the next list must have come with that list.
    logic.metGirls().goneGirls.clear();
    ASSERT_EQ(resultOf(NetWorker::RequestGetMeetGirlList()), 0);
    EXPECT_TRUE(logic.metGirls().goneGirls.empty());
}

TEST_F(Girls, OnlyGirlsWhomTheCampaignRescuedAreOffered) {
    // A second account with a fresh role, because the fixture has already staged progress for the
    // first one.
    enterNewRole("小林", "newcomer");
    EXPECT_EQ(resultOf(NetWorker::RequestEnterConnectGirl()), ResultCode::NoGirlRescuedYet);
    EXPECT_EQ(resultOf(NetWorker::RequestRefreshGirl({req_refresh_pgirl::kFree})), ResultCode::NoGirlRescuedYet);

    stage("progress 4");  // 海遥, the girl of the fourth task, is still caged
    // Enough free refreshes for the thirty below.
    stage("girl-refreshes 40");
    ASSERT_EQ(resultOf(NetWorker::RequestEnterConnectGirl()), 0);
    EXPECT_EQ(told.offer.girls.at(0).template_id + 0, 11001u);
    // The offer is drawn by chance, so the girls of thirty refreshes are gathered. The set must
    // equal the three rescued ones, which catches a caged girl and also a rescued one who never
    // turns up.
    std::set<uint32_t> offered;
    for (int refresh = 0; refresh < 30; ++refresh) {
        ASSERT_EQ(resultOf(NetWorker::RequestRefreshGirl({req_refresh_pgirl::kFree})), 0);
        std::set<uint32_t> once;
        for (const mgirl_info& girl : told.offer.girls) once.insert(girl.template_id + 0);
        EXPECT_EQ(once.size(), told.offer.girls.size()) << "a girl is offered twice";
        offered.insert(once.begin(), once.end());
    }
    EXPECT_EQ(offered, (std::set<uint32_t>{11001, 11002, 11003}));
}

TEST_F(Girls, WhatCannotBePaidLeavesTheOfferAsItWas) {
    resultOf(NetWorker::RequestEnterConnectGirl());
    const uint32_t first = told.offer.girls.at(0).girl_id;
    stage("girl-refreshes 0");
    stage("diamonds 4");
    // A free refresh does not fall back on diamonds when no free ones are left.
    EXPECT_EQ(resultOf(NetWorker::RequestRefreshGirl({req_refresh_pgirl::kFree})), ResultCode::NoFreeTimesLeft);
    EXPECT_EQ(resultOf(NetWorker::RequestRefreshGirl({req_refresh_pgirl::kPaid})), ResultCode::NotEnoughDiamonds);
    EXPECT_EQ(resultOf(NetWorker::RequestMeetGirlOpt({kOpenGirlSlot, 0})), ResultCode::NotEnoughDiamonds);
    // Fetched again, so that the comparison is with the server's offer and not with the one still
    // kept in told.
    resultOf(NetWorker::RequestEnterConnectGirl());
    EXPECT_EQ(told.offer.girls.at(0).girl_id + 0, first);
}

TEST_F(Girls, AFailedBirthIsChargedAndARefusedOneIsNot) {
    EXPECT_EQ(bear({true, kMother, 0, 0}), ResultCode::NoGirlCard);
    EXPECT_EQ(bear({false, kMother, 0, 0}), ResultCode::NoSuchSeducedGirl);
    stage("card 11301");
    stage("card 144201 2");
    // The protection card is owned by now but stands in the last place, where it is not accepted;
    // the failed birth below uses it in the place before.
    EXPECT_EQ(bear({true, kMother, 0, kProtection}), ResultCode::NoSuchCard);
    // The second prop is not owned. The request is refused whole, so the protection card named
    // beside it is not used up either.
    EXPECT_EQ(bear({true, kMother, kProtection, kEugenics}), ResultCode::NotEnoughItems);
    stage("birth fails");
    EXPECT_EQ(bear({true, kMother, kProtection, 0}), ResultCode::BirthFailed);

    reenter();
    // A new role has 50 strength, so the one failed birth took 6 and the four refusals took none.
    // Of the two protection cards one is left.
    EXPECT_EQ(role.getStrength(), 44u);
    EXPECT_EQ(owned(kProtection), 1u);
}

TEST_F(Girls, SixFailuresAndAPropMakeABirthCertain) {
    stage("card 11301");
    stage("card 144201 8");
    for (int round = 0; round < 8; ++round) {
        // Seven births at 6 strength take 42, so the strength is filled up before each round.
        stage("strength 50");
        // The failure is staged anew before each birth. The seventh birth has none staged and must
        // succeed by the rule, and eight rounds make mere luck unlikely.
        for (int failure = 0; failure < 6; ++failure) stage("birth fails"), bear({true, kMother, 0, 0});
        ASSERT_EQ(bear({true, kMother, kProtection, 0}), 0);
    }
    reenter();
    EXPECT_TRUE(role.inventory().getDCard(told.birth.card_id));
}

TEST_F(Girls, TheLuckyGirlGivesOneTry) {
    stage("visitor 11001");
    EXPECT_EQ(bear({false, 11001, 0, 0}), 0);
    // The first try used up the visitor, though it was a success.
    EXPECT_EQ(bear({false, 11001, 0, 0}), ResultCode::NoSuchSeducedGirl);
}

}  // namespace
