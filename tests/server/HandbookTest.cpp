// The handbook, as the server keeps it: cards ever owned, groups activated once, and the bonus in the role's record.
#include "GameLogicInfo.h"
#include "HandBookData.h"
#include "NetCards.h"
#include "ServerTest.h"

using namespace test;

namespace {

constexpr uint32_t kTwoChildren = 4, kFiveChildren = 2, kNoGroup = 999;

class Handbook : public ServerTest {
protected:
    void SetUp() override { enterNewRole(); }
    void TearDown() override { EXPECT_EQ(log.errors(), ""); }

    int activate(uint32_t group) { return ask(NetCards::RequestHandBookActivation(group)); }
};

TEST_F(Handbook, AGroupIsActivatedOnceWhenEveryCardWasOwned) {
    EXPECT_EQ(activate(kNoGroup), ResultCode::WrongGroupId);
    stage("card 1701");
    EXPECT_EQ(activate(kTwoChildren), ResultCode::HandbookIncomplete);
    for (const char* card : {"card 1702", "card 1301", "card 1302", "card 1401"}) stage(card);
    EXPECT_EQ(activate(kFiveChildren), ResultCode::HandbookIncomplete);

    ASSERT_EQ(activate(kTwoChildren), 0);
    EXPECT_EQ(int{role.getHandbookHP()}, 5);
    EXPECT_EQ(activate(kTwoChildren), ResultCode::HandbookAlreadyActive);

    restart();
    enter();
    EXPECT_EQ(int{role.getHandbookHP()}, 5);
    EXPECT_EQ(int{role.getHandbookAttack()}, 0);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::HandbookList)), 0);
    EXPECT_TRUE(QXGame::Logic().handbook().IsCardCunZai(1702));
    ASSERT_EQ(ask(NetCards::RequestHandbookClaimedGroups(true)), 0);
    EXPECT_EQ(QXGame::Logic().handbook().claimedGroups, std::vector<uint32_t>{kTwoChildren});
}

TEST_F(Handbook, TheCardsOwnedBeforeCountToo) {
    // The girl every role starts with is there from the first look.
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::HandbookList)), 0);
    EXPECT_TRUE(QXGame::Logic().handbook().IsCardCunZai(5001));
}

}  // namespace
