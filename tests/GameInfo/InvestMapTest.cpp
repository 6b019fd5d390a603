/*
 * Checks how the investment map takes in the houses of an area and works out rent, guild bonuses
 * and the speed of the player's own house. Tests send an area through receive and then read the
 * map that the game logic itself holds, so guild, role and activity data set through logic take
 * effect on it.
 */
#include "ActivityData.h"
#include "InvestData.h"
#include "SocialBytes.h"
#include "SociatyData.h"
#include "StateTest.h"

using namespace QXGame;
using namespace test;

namespace {

class InvestMapTest : public StateTest {
protected:
    InvestMapTest() {
        fillHouses();
        enterAs(kRoleId);
    }

    SAreaInfo* receive(const std::string& houses, uint16_t areaId = 3) {
        map.UpdateData({areaId, 5, 777, recordsOf<ihouse_brief_info>(houses)});
        return map.getAreaByID(areaId);
    }

    // GetMyHouseSpeed answers through three reference parameters; apply hands it the tuple's own
    // elements, so that the answers can be compared in one go.
    std::tuple<int, int, bool> ownSpeed() {
        std::tuple<int, int, bool> answer;
        std::apply([this](auto&... parts) { map.GetMyHouseSpeed(parts...); }, answer);
        return answer;
    }

    InvestData& map = logic.invest();
};

TEST_F(InvestMapTest, AnAreaSizesTheMapAndBringsRentOnlyWithTheOwnHouse) {
    receive(houseBytes(2, 50));
    ASSERT_EQ(map.areas.size(), 5u);
    EXPECT_EQ(map.areas[4].id, 5u);
    EXPECT_EQ(map.openAreaId, 3u);
    EXPECT_EQ(map.getHouseByID(3, 2)->speed, 30);
    // Area 5 was not sent itself, but the count of 5 in the message creates it with its houses.
    EXPECT_EQ(map.getHouseByID(5, 12)->brief.index, 12);
    EXPECT_EQ(map.rent, 0);
    // Areas count from 1 to 5 and houses from 1 to 12, so these lie just outside.
    for (const auto& [area, index] : {std::pair{3, 0}, {3, 13}, {0, 1}, {6, 1}})
        EXPECT_EQ(map.getHouseByID(area, index), nullptr);

    receive(houseBytes(1, kRoleId));
    // A new list replaces the area's old one: house 2 is not in it and loses its owner.
    EXPECT_EQ(+map.getHouseByID(3, 2)->brief.owner_id, 0u);
    EXPECT_EQ(map.rent, 777);
    EXPECT_EQ(map.rentStamp, kNow);
    EXPECT_EQ(map.changeCounter, 2);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(InvestMapTest, AreasAndHousesOutOfRangeAreSkipped) {
    receive(houseBytes(0, 50) + houseBytes(13, 51) + houseBytes(12, 52));
    EXPECT_EQ(+map.getHouseByID(3, 12)->brief.owner_id, 52u);
    EXPECT_TRUE(log.contains("UpdateHouses"));

    // The whole message is dropped, so even the own house in it brings no rent.
    receive(houseBytes(1, kRoleId), 6);
    EXPECT_EQ(map.openAreaId, 3u);
    EXPECT_EQ(map.rent, 0);
    EXPECT_TRUE(log.contains("UpdateData"));
}

TEST_F(InvestMapTest, AGuildHoldsTheAreaWhenItsLeaderLivesInTheFirstHouse) {
    logic.sociaty().UpdateSociaty(recordsOf<bloc_info>(guildBytes(50, "星河", 1, 3)));
    const std::string others = houseBytes(2, 51, 50) + houseBytes(3, 52, 50) + houseBytes(4, 60, 60);
    const struct {
        std::string first, label;
        std::array<int, 4> bonuses;
    } cases[] = {
        {houseBytes(1, 50, 50), "星河领地", {3, 3, 3, 0}},
        {houseBytes(1, 60, 60), "领地", {2, 0, 0, 2}},
        {houseBytes(1, 53, 50), "无主之地", {}},
        {"", "无主之地", {}},
    };
    for (const auto& [first, label, bonuses] : cases) {
        const SAreaInfo& area = *receive(first + others);
        EXPECT_EQ(area.label, label);
        for (size_t i = 0; i < bonuses.size(); ++i) EXPECT_EQ(area.houses[i].guildBonus, bonuses[i]) << label << i;
    }
}

TEST_F(InvestMapTest, AFreshBriefMovesAHouseIntoItsOwnersGuild) {
    const SAreaInfo& area = *receive(houseBytes(1, 50, 50) + houseBytes(2, 51));
    logic.sociaty().UpdateRole(recordsOf<opponent_brief_info>(Player{.id = 51, .guild = 50}.bytes()));
    EXPECT_TRUE(map.UpdateHouseInfoByPlayerID(51));
    EXPECT_EQ(area.guildHouseCount, 2u);
    EXPECT_FALSE(map.UpdateHouseInfoByPlayerID(99));
}

TEST_F(InvestMapTest, TheOwnSpeedIsNeverBelowThatOfTheHomeless) {
    receive(houseBytes(1, 50, 50) + houseBytes(2, kRoleId, 50) + houseBytes(12, 60));
    // The list alone gives no home, although house 2 in it is the player's: that takes
    // UpdateMyHouse. The flag is true only for the homeless.
    EXPECT_EQ(ownSpeed(), std::tuple(2, 0, true));
    map.UpdateMyHouse({3, 2, {}});
    EXPECT_EQ(ownSpeed(), std::tuple(30, 2, false));
    // House 12 yields less than the homeless get, so their speed of 2 is used, while the flag
    // stays false.
    map.UpdateMyHouse({3, 12, {}});
    EXPECT_EQ(ownSpeed(), std::tuple(2, 0, false));
}

TEST_F(InvestMapTest, OnlyARunningSpeculationInTheOwnAreaMultipliesRent) {
    // The 4 in this row is the factor that the first case expects; an expired countdown or another
    // area gives 1.
    fill<QXInvestAreaTable>({"3\t湖畔\t10\t1\t4\t0\t0\t0\t0"});
    map.UpdateMyHouse({3, 2, {}});
    SSpeculateData& speculation = logic.activity().speculate;
    for (const auto& [area, seconds, factor] : {std::tuple{3, 60, 4}, {3, 0, 1}, {2, 60, 1}}) {
        speculation.areaId = area;
        speculation.countdown.Start(seconds);
        EXPECT_EQ(InvestData::GetInvestSpeculateTime(), factor);
    }
}

}  // namespace
