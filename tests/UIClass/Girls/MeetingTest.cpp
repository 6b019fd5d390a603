/*
 * Plays the server to the screen where girls are met: hand-built reply bodies go in, named nodes
 * are tapped, and the requests, girls on stage and role data are checked. Tests start with open()
 * or openInTutorial(), which connect, show the screen and answer its list request. Reading sent()
 * also empties it, so a test sees just the requests made since the last reading. Girl ids tie the
 * helpers together: offer() hands out 70 and up, and met() must name one of them to succeed.
 */
#include "GameLogicInfo.h"
#include "QXConnectGirlUI.h"
#include "QXGameGuider.h"
#include "QXGirlShow.h"
#include "QXGuidIndex.h"
#include "QXPropUseDialog.h"
#include "QXSayDialog.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using namespace test;

namespace {

constexpr auto kFreeRefreshes = FreeNumTypeEnum::GirlRefresh;
constexpr uint32_t kNewCard = 90001;

/// Girl n is of template 11001 + n and has the id 70 + n.
std::string offer(uint32_t balance, std::vector<uint8_t> slots = {0, 1, 2, 3}, uint32_t points = 0) {
    // The balance is read back as the role's free refreshes. Each 42-byte record is filled by
    // offset, with the slot at 33. Slots count from 0 and node names from 1, so slot 3 becomes
    // m_girl4.
    std::string body = u32(balance) + u8(0) + u32(points) + u8(slots.size());
    for (uint32_t n = 0; n < slots.size(); ++n)
        body += record(42, {{0, u32(70 + n) + u32(11001 + n)}, {16, u32(11) + u32(22)}, {33, u8(slots[n])}});
    return body;
}

std::string met(uint32_t girlId) {
    // Four numbers of four bytes: the girl, the id of the card she becomes, the role's coins
    // afterwards and the card's getOrderMax().
    return u32(girlId) + u32(kNewCard) + u32(1234) + u32(3);
}

class Meeting : public ScreenTest {
protected:
    void open(const std::string& list = offer(5)) {
        connect();
        role.SetVIPLevel(0);
        QXConnectGirlUI::ShowScene();
        wait(0.1);
        deliver(Cmd::EnterConnectGirl, 0, list);
        // Takes the list request out of sent(). A failed ASSERT leaves this helper but not the
        // test that called it.
        ASSERT_EQ(sent().size(), 1u);
    }
    void openInTutorial(const std::string& list) {
        for (const Card* girl : role.inventory().getAllCardInPackagebyType(kCardGirl))
            role.inventory().consumeCard(std::vector{girl->getId()});
        // The step has to stand before the screen opens, since open() shows the screen and feeds
        // it the list in one go.
        QXGame::Logic().guide.step = kGuidStepEquipGirl;
        open(list);
        // Taps the guide's talk away. The limit of 20 ends the test with a failure instead of a
        // hang if a dialog stays.
        for (int taps = 0; taps < 20 && find<QXGuidDialog>(); ++taps) tap({240, 160}), wait(0.2);
    }
    size_t girlsShown() { return findAll<QXGirlShow>().size(); }
};

TEST_F(Meeting, SkipsUnknownSlotsAndRefusesTooLongAList) {
    // Slot 4 lies past the last one, 3, so its record is dropped while the records before and
    // after it are kept.
    open(offer(5, {3, 4, 1}));
    EXPECT_TRUE(find("m_girl2") && find("m_girl4") && find("m_buttonConnect4"));
    EXPECT_FALSE(find("m_girl1") || find("m_buttonConnect1"));

    // Five girls are refused as a whole: the 9 refreshes are not taken over either, and the
    // earlier list stays on screen.
    deliver(Cmd::EnterConnectGirl, 0, offer(9, {0, 1, 2, 3, 0}));
    EXPECT_NE(takeErrors().find("connect girl num:5 is large than 4"), std::string::npos);
    EXPECT_EQ(girlsShown(), 2u);
    EXPECT_EQ(role.getFreeNum(kFreeRefreshes), 5);
}

TEST_F(Meeting, GivesHerCardAndAllowsNothingElseUntilHerSceneEnds) {
    open();
    tap("priceTag");  // the last girl's
    EXPECT_EQ(sent().at(0).body, u32(73));
    deliver(Cmd::MeetGirl, 0, met(73));  // with no list of met girls before it

    const Equipment* girl = role.inventory().getDCard(kNewCard);
    ASSERT_TRUE(girl);
    // She is n = 3, hence template 11004. The 22 is the second number at offset 16 of her record,
    // and the coins and 3 come from met().
    EXPECT_EQ(std::tuple(girl->getTemplateId(), girl->getRepGlm().a_max + 0, girl->getOrderMax(), role.getCoin()),
              std::tuple(11004, 22, 3, 1234));
    for (const char* button : {"priceTag", "m_buttonConnect1", "onFreeRefresh"}) tap(button);
    EXPECT_TRUE(sent().empty());

    wait(3.6);
    EXPECT_EQ(girlsShown(), 3u);
    tap("m_buttonConnect1");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(Meeting, AnUnknownGirlOrACutReplyFreesTheScreen) {
    open();
    // Id 99 was never offered, and 15 bytes are one short of a full reply. The second round's tap
    // gets through only if the first bad reply released the screen.
    for (const std::string& reply : {met(99), met(70).substr(0, 15)}) {
        tap("m_buttonConnect1");
        EXPECT_EQ(sent().size(), 1u);
        deliver(Cmd::MeetGirl, 0, reply);
    }
    takeErrors();
    EXPECT_FALSE(role.inventory().getDCard(kNewCard));
    tap("onFreeRefresh");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(Meeting, OnlyARefreshStartsTheCooldown) {
    open();
    wait(1.1);
    tap("onFreeRefresh");
    // The old girls go as soon as the refresh is asked for, before the reply comes.
    EXPECT_EQ(girlsShown(), 0u);
    deliver(Cmd::RefreshGirl, 0, offer(4));
    EXPECT_EQ(textOf("m_pFlashTime"), "0:5:0");
    EXPECT_FALSE(find("onFreeRefresh"));
}

TEST_F(Meeting, ARefusedPaidRefreshLeavesGirlsAndDiamondsAlone) {
    open(offer(0, {0, 2}));
    const uint32_t diamonds = role.getDiamond();
    ASSERT_TRUE(find<QXPropUseDialog>());
    wait(1);
    tap("onCancel");
    wait(0.5);
    tap("onNormalRefresh");
    wait(1);
    tap("onYes");
    EXPECT_EQ(sent().at(0).body, u8(0));
    deliver(Cmd::RefreshGirl, ResultCode::GirlDropFailed);
    EXPECT_EQ(girlsShown(), 2u);

    // A later list must not pass for the answer to the refused refresh, or the diamonds would be
    // charged here.
    deliver(Cmd::EnterConnectGirl, 0, offer(3));
    EXPECT_EQ(role.getDiamond(), diamonds);
    EXPECT_EQ(role.getFreeNum(kFreeRefreshes), 3);
}

TEST_F(Meeting, GirlsChatInTurn) {
    open();
    // The talk starts at the second girl and comes round to the first after the fourth.
    for (const char* speaker : {"m_girl2", "m_girl3", "m_girl4", "m_girl1"}) {
        wait(4.1);
        const auto bubbles = findAll<QXSayDialog>();
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_NEAR(bubbles[0]->position().x, find(speaker)->position().x, 15);
        EXPECT_LE(bubbles[0]->boxInWorld().right(), 480);
    }
}

TEST_F(Meeting, TheTutorialLeadsToTheFirstGirlAndOut) {
    openInTutorial(offer(5));
    EXPECT_EQ(girlsShown(), 1u);
    // The refresh button is dead in the tutorial: the single request found below is the one for
    // girl 70.
    tap("onFreeRefresh");
    tap("m_buttonConnect1");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, u32(70));

    deliver(Cmd::MeetGirl, 0, met(70));
    EXPECT_EQ(find<QXGuidIndex>()->position(), (engine::Point{458, 297})) << "her card can go on";
    tap({458, 297});
    wait(0.1);
    EXPECT_FALSE(find<QXConnectGirlUI>());
}

TEST_F(Meeting, TheTutorialEndsWithoutTheCoins) {
    role.setCoin(499);
    openInTutorial(offer(5));
    EXPECT_EQ(Guider().GetCurrentGuidStep(), kGuidStepNone);
    EXPECT_FALSE(find<QXGuidIndex>());
}

// An empty first cell asks no coins, so the hand points at its place all the same.
TEST_F(Meeting, TheTutorialGoesOnWithAnEmptyFirstCell) {
    openInTutorial(offer(5, {1, 2}));
    EXPECT_EQ(Guider().GetCurrentGuidStep(), kGuidStepEquipGirl);
    ASSERT_TRUE(find<QXGuidIndex>());
}

TEST_F(Meeting, WithNoGirlCardToPutOnTheTutorialPointsAtTheWayOut) {
    openInTutorial(offer(5));
    tap("m_buttonConnect1");
    // No card is gained and openInTutorial() used up the old ones, so the hand points to x 485 and
    // not to the 458 of the test with a new card.
    deliver(Cmd::MeetGirl, 0, met(99));  // nobody whom the screen offered
    ASSERT_TRUE(find<QXGuidIndex>());
    EXPECT_EQ(find<QXGuidIndex>()->position(), (engine::Point{485, 297}));
}

}  // namespace
