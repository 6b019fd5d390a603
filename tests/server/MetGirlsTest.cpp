/*
 * Follows a met girl from the first offer until she is adopted, kept, pacified, let go or left
 * waiting again, with the client's own requests against a test server. Most of these requests
 * report only that they were sent; the outcome comes later through screen callbacks, which one
 * recording object receives for three screens. The fixture meets the first girl offered, and its
 * helpers send a request, let the answer arrive and return the error code. Re-entering after a
 * restart shows which results were saved, and the screens must then be registered again.
 */
#include "ActivityData.h"
#include "ClientBooks.h"
#include "GameLogicInfo.h"
#include "MeetGirlData.h"
#include "OthersDoings.h"
#include "RepGlmInfo.h"
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

/// The first girl of a first offer, who wants one each of these.
constexpr uint32_t kGirl = 11001;
constexpr uint32_t kWantedA = 200301, kWantedB = 200501;
/// Gifts that she does not want, worth an hour each.
constexpr uint32_t kDaisy = 200101, kRose = 200201;
constexpr uint32_t kHour = 3600;

// Keeps the last answer of each kind. Choosing an option and pacifying both write `option`, so a
// test must read it before its next request.
struct Answers : QXGame::ConnectGirlScreen, QXGame::GiftScreen, QXGame::PacifyScreen {
    void run(const pgirl_list& list) override { offer = list; }
    void runMeetGirlCB(const res_meet_pgirl& answer) override { met = answer; }
    void runOpenSlot(const opt_mgirl_res&) override {}
    void runEnterUI(size_t) override {}
    void runMGirlOpt(const opt_mgirl_res& answer) override { option = answer; }
    void runGirlReback(uint32_t girlId) override { reback = girlId; }
    void runPacify(const opt_mgirl_res& answer) override { option = answer; }
    void printError(int code) override { error = code; }

    pgirl_list offer{};
    res_meet_pgirl met{};
    opt_mgirl_res option{};
    // Unlike `error` and `option`, this is not cleared by resultOf, so a report that came during
    // any earlier wait can still be seen.
    uint32_t reback = 0;
    int error = 0;
};

class MetGirls : public test::ServerTest {
protected:
    MetGirls() {
        enterNewRole();
        stage("progress 3");  // two girls are rescued
        // The screens must be in place before the first request, because the offer and the
        // meeting's answer reach the test only through them.
        QXGame::UI().connectGirl = &told;
        QXGame::UI().gift = &told;
        resultOf(NetWorker::RequestEnterConnectGirl());
        EXPECT_EQ(resultOf(NetWorker::RequestMeetGirl({told.offer.girls.at(0).girl_id})), 0);
        girlId = told.met.girl_id;
    }
    ~MetGirls() override {
        // `told` dies with the fixture while the UI's pointers would remain, so they are cleared
        // first.
        QXGame::UI().connectGirl = nullptr;
        QXGame::UI().gift = nullptr;
        QXGame::UI().pacify = nullptr;
    }

    int resultOf(RequestResult request) {
        EXPECT_EQ(request, kRequestSent);
        // The request was already sent when this function was called. Clearing here relies on the
        // answer being delivered within settle(); an error of 0 afterwards means that no callback
        // reported one.
        told.error = 0;
        told.option = {};
        settle();
        return told.error;
    }
    int choose(MetGirlOperation option) { return resultOf(NetWorker::RequestMeetGirlOpt({option, girlId})); }
    int pacify(std::vector<card_num_info> gifts) {
        // The pacify screen is registered for this one request only. The wait lies within
        // resultOf, so the answer has come before the pointer is cleared.
        QXGame::UI().pacify = &told;
        pacify_mgirl request{.girl_id = girlId};
        request.gifts.assign(gifts.begin(), gifts.end());
        const int result = resultOf(NetWorker::RequestPacifyGift(request));
        QXGame::UI().pacify = nullptr;
        return result;
    }
    // Asks the server for the list anew, then looks her up in the client's book; null means that
    // she is no longer there. The request goes through resultOf and so wipes `told.option`.
    const mgirl_info* listed() {
        resultOf(NetWorker::RequestGetMeetGirlList());
        return logic.metGirls().getMGirlInfoPtr(girlId);
    }
    void reenter() {
        restart();
        enter();
        QXGame::UI().connectGirl = &told;
        QXGame::UI().gift = &told;
    }

    Answers told;
    uint32_t girlId = 0;
};

TEST_F(MetGirls, GiftsArePromisedWhenGivenAndUsedUpWhenSheIsAdopted) {
    EXPECT_EQ(choose(kGiveGirlGifts), ResultCode::NotEnoughItems);
    EXPECT_EQ(valueOf(listed()->state), mgirl_info::kStaying);

    stage("card 200301");
    stage("card 200501");
    ASSERT_EQ(choose(kGiveGirlGifts), 0);
    EXPECT_EQ(uint32_t{told.option.value}, kHour / 2);
    EXPECT_EQ(choose(kAdoptGirl), ResultCode::TooEarlyToCollect);
    EXPECT_EQ(choose(kGiveGirlGifts), ResultCode::GirlNotWaiting);
    EXPECT_EQ(valueOf(listed()->state), mgirl_info::kBeingAdopted);
    EXPECT_EQ(owned(kWantedA), 1u);  // only promised

    // A copy, since she leaves the list when she is adopted. The card is compared with it below,
    // after a restart.
    const RepGlmInfo attributes = listed()->attributes;
    stage("others quiet");  // nobody comes for her gifts while she waits
    passTime(kHour / 2);
    ASSERT_EQ(choose(kAdoptGirl), 0);
    const uint32_t cardId = told.option.value;

    reenter();
    EXPECT_EQ(owned(kWantedA), 0u);
    EXPECT_EQ(owned(kWantedB), 0u);
    const Equipment* adopted = role.inventory().getDCard(cardId);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->getTemplateId(), kGirl);
    const RepGlmInfo got = adopted->getRepGlm();
    EXPECT_EQ(valueOf(got.a_min), valueOf(attributes.a_min));
    EXPECT_EQ(valueOf(got.a_max), valueOf(attributes.a_max));
    EXPECT_EQ(valueOf(got.b_min), valueOf(attributes.b_min));
    EXPECT_EQ(adopted->getOrderMax(), valueOf(attributes.b_max));
    EXPECT_FALSE(listed());
}

TEST_F(MetGirls, GiftsTakenByAnotherPlayerLeaveHerWaitingAgain) {
    stage("card 200301");
    stage("card 200501");
    ASSERT_EQ(choose(kGiveGirlGifts), 0);
    stage("gifts-taken");
    EXPECT_EQ(valueOf(told.reback), girlId);
    // Read from the client's book without asking for the list, so the server's message alone must
    // have put her back to waiting.
    EXPECT_EQ(valueOf(logic.metGirls().getMGirlInfoPtr(girlId)->state), mgirl_info::kStaying);
    EXPECT_TRUE(logic.metGirls().givenGifts.empty());
    EXPECT_EQ(choose(kAdoptGirlForDiamonds), ResultCode::GirlNotWaiting);
}

TEST_F(MetGirls, AnotherWhoRobsAGiftPromisedToHerLeavesHerWaitingAgain) {
    stage("card 200301");
    stage("card 200501");
    ASSERT_EQ(choose(kGiveGirlGifts), 0);
    // The others come for her gifts first, and do not always win.
    for (int run = 0; run < 12 && told.reback == 0; ++run) {
        passTime(server::others::kRobHisGiftsEvery);
        settle();
    }
    ASSERT_EQ(valueOf(told.reback), girlId);
    // One of the two promised gifts is gone and the other is still his. The client's books must
    // show this without a new login.
    EXPECT_EQ(owned(kWantedA) + owned(kWantedB), 1u);
    EXPECT_EQ(serverBooks(), test::clientBooks());
    EXPECT_EQ(valueOf(logic.metGirls().getMGirlInfoPtr(girlId)->state), mgirl_info::kStaying);
    EXPECT_EQ(logic.activity().news.robbed, 1u);
    EXPECT_EQ(choose(kGiveGirlGifts), ResultCode::NotEnoughItems);
}

TEST_F(MetGirls, KeepingHerIsPaidAtTodaysPriceAndOnlyOnce) {
    stage("diamonds 19");
    EXPECT_EQ(choose(kKeepGirlLonger), ResultCode::NotEnoughDiamonds);
    EXPECT_LE(uint32_t{listed()->stay_seconds}, kHour);

    stage("diamonds 100");
    ASSERT_EQ(choose(kKeepGirlLonger), 0);
    // The answer carries the diamonds that are left: 100 less a price of 20, which is why 19 were
    // refused above.
    EXPECT_EQ(valueOf(told.option.diamonds), 80u);
    EXPECT_EQ(valueOf(told.option.buy_count), 1u);
    EXPECT_GT(valueOf(told.option.value), mgirl_info::kLongestTimedStay);
    EXPECT_EQ(choose(kKeepGirlLonger), ResultCode::GirlNotWaiting);

    // Two hours are more than the stay she had left, which was at most one hour, so a stay that
    // still ran down would have ended by now.
    passTime(2 * kHour);
    reenter();
    ASSERT_TRUE(listed());
    EXPECT_GT(valueOf(listed()->stay_seconds), mgirl_info::kLongestTimedStay);
    EXPECT_EQ(role.getDiamond(), 80u);
}

TEST_F(MetGirls, PacifyingTakesOnlyUnwantedGiftsThatAreOwned) {
    stage("card 200101 2");
    stage("card 200201");
    stage("card 200301");
    const uint32_t stay = listed()->stay_seconds;

    // The second case differs from the accepted request below only in its order, so gifts must
    // come by ascending id. The others are a wanted gift, more than he owns, a count of zero and
    // an empty list.
    const std::vector<std::pair<std::vector<card_num_info>, int>> refused = {
        {{{kWantedA, 1}}, ResultCode::NoGirlGift},
        {{{kRose, 1}, {kDaisy, 2}}, ResultCode::BodySizeMismatch},
        {{{kDaisy, 3}}, ResultCode::NotEnoughItems},
        {{{kDaisy, 0}}, ResultCode::BodySizeMismatch},
        {{}, ResultCode::NoGirlGift},
    };
    for (const auto& [gifts, code] : refused) EXPECT_EQ(pacify(gifts), code);
    EXPECT_EQ(owned(kDaisy), 2u);

    ASSERT_EQ(pacify({{kDaisy, 2}, {kRose, 1}}), 0);
    EXPECT_EQ(valueOf(told.option.operation), kPacifyGirl);
    // Three gifts at an hour each add 10800 seconds; one second is allowed for the time that
    // passes between the two readings.
    EXPECT_GE(uint32_t{told.option.value}, stay + 3 * kHour - 1);
    reenter();
    EXPECT_EQ(owned(kDaisy), 0u);
    EXPECT_EQ(owned(kRose), 0u);
    EXPECT_EQ(owned(kWantedA), 1u);
    EXPECT_GE(valueOf(listed()->stay_seconds), stay + 3 * kHour - 1);
}

TEST_F(MetGirls, ALetGoGirlLeavesHerSlot) {
    ASSERT_EQ(choose(kLetGirlGo), 0);
    EXPECT_EQ(choose(kLetGirlGo), ResultCode::NoSuchMetGirl);
    reenter();
    EXPECT_TRUE(logic.metGirls().metGirls.empty());
}

/// The card is the role's once the answer is read, though the screen that asked was closed before it came.
TEST_F(MetGirls, AGirlMetIsInTheClientsCardsWhenHerScreenIsGone) {
    const mgirl_info second = told.offer.girls.at(1);
    stage("coins 100000");
    QXGame::UI().connectGirl = nullptr;
    ASSERT_EQ(ask(NetWorker::RequestMeetGirl({second.girl_id})), 0);
    const Equipment* card = role.inventory().getDCard(second.girl_id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getTemplateId(), second.template_id);
    // These are copied as the client worked them out from the answer. After the restart they must
    // equal what the server saved.
    const uint32_t coins = role.getCoin(), reincarnations = uint32_t{card->getInfo().reincarnation_max};

    reenter();  // the cards are loaded anew, so the one above is gone
    ASSERT_NE(role.inventory().getDCard(second.girl_id), nullptr);
    EXPECT_EQ(role.inventory().getDCard(second.girl_id)->getInfo().reincarnation_max, reincarnations);
    EXPECT_EQ(role.getCoin(), coins);
}

}  // namespace
