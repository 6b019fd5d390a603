/*
 * Checks the list of girls a player has met: its order and size, the gifts counted for adoptions,
 * goodbyes and countdowns, and also how the handbook groups its rows. Tests build server records
 * with girlBytes, load them through receive and then change single girls or let seconds pass.
 */
#include "HandBookData.h"
#include "MeetGirlData.h"
#include "SocialBytes.h"
#include "StateTest.h"
#include "TitleTables.h"

using namespace QXGame;
using namespace test;

namespace {

using Ids = std::vector<uint32_t>;
constexpr uint8_t kStaying = 2, kBeingAdopted = 3, kGone = 4;

class MetGirlsTest : public StateTest {
protected:
    void receive(const std::string& bytes) { girls.loadMeetGirls(recordsOf<mgirl_info>(bytes)); }

    Ids metIds() const {
        Ids ids;
        for (const mgirl_info& girl : girls.metGirls) ids.push_back(+girl.girl_id);
        return ids;
    }

    MeetGirlData girls;
};

TEST_F(MetGirlsTest, AListIsSortedSplitAndCountedForGifts) {
    fill<QXGirlGiftTable>({"5001\t301|2\t302|1"});
    const std::string list = girlBytes(1, kBeingAdopted, 1, 50) + girlBytes(2, kStaying, 0xF0000000) +
                             girlBytes(3, kGone, 0) + girlBytes(4, kStaying, 10, 99) +
                             girlBytes(5, kBeingAdopted, 9, 20);
    receive(list);
    receive(list);
    // Staying girls come before those being adopted, and each group runs by its own countdown,
    // shortest first: 10 before 0xF0000000, then adoption times 20 before 50. The large value
    // would come first if it were compared as signed.
    EXPECT_EQ(metIds(), (Ids{4, 2, 5, 1}));
    EXPECT_EQ(girls.goneGirls.size(), 1u);
    // Two girls are being adopted, so the gifts are 2 * 2 and 2 * 1; loading the list twice must
    // not double them.
    EXPECT_EQ(girls.givenGifts, (std::map<uint32_t, int>{{301, 4}, {302, 2}}));

    girls.rebackGirl(5);
    EXPECT_EQ(girls.getMGirlInfoPtr(5)->state, kStaying);
    // She is already staying, so her gifts must not be taken off a second time.
    girls.rebackGirl(5);
    EXPECT_EQ(girls.givenGifts, (std::map<uint32_t, int>{{301, 2}, {302, 1}}));
    girls.deleteGirl(1);
    // A gift whose count falls to zero leaves the map.
    EXPECT_TRUE(girls.givenGifts.empty());
    girls.deleteGirl(2);
    girls.deleteGirl(99);
    EXPECT_EQ(metIds(), (Ids{4, 5}));

    std::string crowd;
    for (uint32_t id = 1; id <= 30; ++id) crowd += girlBytes(id, kStaying, id);
    receive(crowd);
    // At most 26 girls are kept, those with the shortest stays.
    EXPECT_EQ(metIds().back(), 26u);
    receive("");  // an empty list leaves them in place
    EXPECT_EQ(metIds().size(), 26u);
}

// A meeting's list says who left; the list that the met girls' screen asks for as it opens no longer does.
TEST_F(MetGirlsTest, AGoodbyeWaitsPastTheNextListUntilItIsSaid) {
    receive(girlBytes(1, kStaying, 3600) + girlBytes(2, kGone, 0));
    receive(girlBytes(1, kStaying, 3599));
    ASSERT_EQ(girls.goneGirls.size(), 1u);
    EXPECT_EQ(+girls.goneGirls.front().girl_id, 2u);
    EXPECT_EQ(metIds(), (Ids{1}));

    // Her goodbye was said when her own countdown ran out: the server's list that says she left says nothing new.
    girls.goneGirls.clear();
    girls.farewelled.push_back(1);
    receive(girlBytes(1, kGone, 0) + girlBytes(3, kStaying, 3600));
    EXPECT_TRUE(girls.goneGirls.empty());
    // The note is used up by the list that confirms she left.
    EXPECT_TRUE(girls.farewelled.empty());
    EXPECT_EQ(metIds(), (Ids{3}));
}

TEST_F(MetGirlsTest, AStayExpiresOnceAndAStayForGoodNever) {
    receive(girlBytes(1, kStaying, 1) + girlBytes(2, kStaying, 86400) + girlBytes(3, kStaying, 86401) +
            girlBytes(4, kBeingAdopted, 1, 2));
    for (int second = 0; second < 3; ++second) girls.updateTimeStamp();
    // Girl 1 runs out in the first second and is reported once, not in each later one. More than
    // 86400 seconds means a stay for good, which is not counted down. Girl 4 counts her adoption
    // time instead, which stops at 0 rather than wrapping round.
    EXPECT_EQ(girls.expiredGirls, Ids{1});
    EXPECT_EQ(+girls.getMGirlInfoPtr(2)->stay_seconds, 86397u);
    EXPECT_EQ(+girls.getMGirlInfoPtr(3)->stay_seconds, 86401u);
    EXPECT_EQ(+girls.getMGirlInfoPtr(4)->adoption_seconds, 0u);
}

TEST_F(MetGirlsTest, TheHandbookGroupsItsRowsByCategory) {
    fill<QXHandbookTable>({"3\t1\t丙\t1|2\t奖\t0", "2\t2\t乙\t1|2\t奖\t0", "1\t1\t甲\t1|2\t奖\t0"});
    HandBookData handbook;
    handbook.LoadHandBookData();
    // Loading again must not add the rows twice.
    handbook.LoadHandBookData();
    EXPECT_EQ(handbook.groups, (std::map<int, DaButtonData>{{1, {1, 3}}, {2, {2}}}));
}

}  // namespace
