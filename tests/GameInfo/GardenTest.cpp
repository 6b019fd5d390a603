/*
 * Checks how a garden takes in lists of flowers, earns coins as time passes and remembers the
 * day's visitors. The fixture sets up the flower table, the role's star and five plots; tests then
 * feed lists through receive and move time through pass, which shifts the clock before it calls
 * Update. Saved data is compared as raw bytes and read back into a fresh object.
 */
#include "KXIStream.h"
#include "KXOStream.h"
#include "SMakeMoneyData.h"
#include "SocialBytes.h"
#include "StateTest.h"

using namespace QXGame;
using namespace test;
using engine::Clock;

namespace {

constexpr uint8_t kIdle = 1, kGrowing = 2;
constexpr int kDay = 24 * 60 * 60;

class GardenTest : public StateTest {
protected:
    GardenTest() {
        fillFlowers();
        role.record().star = 1;
        role.record().garden_plots = 5;
    }

    void receive(const std::string& flowers, bool own = true) {
        garden.UpdateWithData(recordsOf<flower_info>(flowers), own);
    }

    void pass(int seconds) {
        Clock::shift(seconds);
        garden.Update(&grown);
    }

    std::string saved() const {
        KXFoundation::OStream out;
        garden.SaveData(out);
        return std::string(out.View());
    }

    static SMakeMoneyData loaded(const std::string& bytes) {
        SMakeMoneyData fresh;
        KXFoundation::IStream in(bytes);
        fresh.LoadData(in);
        return fresh;
    }

    SMakeMoneyData garden;
    // Bound to the list inside garden, so garden has to be declared first.
    std::vector<SPlantInfo>& plots = garden.ownPlots;
    bool grown = false;
};

TEST_F(GardenTest, TheOwnListIsFilledUpToTheUnlockedPlots) {
    role.record().star = 2;
    const std::string flowers =
        flowerBytes(1, 0, kGrowing, 100, 41) + flowerBytes(1, 1, kGrowing, 0, 600) + flowerBytes(0, 2, kIdle, 0, 0);
    receive(flowers);
    receive(flowers, false);

    ASSERT_EQ(plots.size(), 5u);
    // At star 2 a second of growth is worth one and a half coins, rounded down: 41 seconds give 61
    // and 600 give 900.
    EXPECT_EQ(plots[0].coins, 61);
    EXPECT_FALSE(plots[1].IsGrowing());
    EXPECT_EQ(plots[4].flower.plot, 4);
    EXPECT_EQ(plots[4].flower.state, kIdle);
    EXPECT_EQ(garden.GetNoPickMoney(), 61 + 900);
    EXPECT_EQ(garden.GetMakeMoneySpeed(), 90);
    EXPECT_EQ(garden.visitedPlots.size(), 3u);
    EXPECT_TRUE(garden.IsVisitorHaveFlower());
    EXPECT_EQ(log.errors(), "");
}

TEST_F(GardenTest, GrowthIsCountedOnExceptForTheStepInWhichItRunsOut) {
    receive(flowerBytes(1, 0, kGrowing, 70, 0) + flowerBytes(1, 1, kGrowing, 69, 0));
    pass(60);
    EXPECT_FALSE(grown);

    // The step back must also move the time that growth is counted from, or the 10 seconds after
    // it would earn nothing.
    pass(-3600);
    EXPECT_EQ(garden.GetNoPickMoney(), 120) << "a clock set back neither earns nor costs";

    // The flowers have 10 and 9 seconds left. A step of 10 fits the first exactly, so it earns its
    // full 70 and ends with the next step; the second is overrun, ends at once and stays at 60.
    pass(10);
    EXPECT_TRUE(grown);
    EXPECT_TRUE(plots[0].IsGrowing());
    EXPECT_EQ(plots[0].coins, 70);
    EXPECT_FALSE(plots[1].IsGrowing());
    EXPECT_EQ(plots[1].coins, 60);
    EXPECT_EQ(garden.GetMakeMoneySpeed(), 0);

    pass(1);
    EXPECT_FALSE(plots[0].IsGrowing());
}

TEST_F(GardenTest, OnlyTheShownGardenGrows) {
    receive(flowerBytes(1, 0, kGrowing, 600, 0));
    receive(flowerBytes(1, 0, kGrowing, 600, 0), false);
    garden.ownGardenShown = false;
    pass(30);
    EXPECT_EQ(garden.visitedPlots[0].coins, 30);
    EXPECT_EQ(plots[0].coins, 0);
}

TEST_F(GardenTest, PlantingSwingingPickingAndRemoving) {
    receive("");
    for (const int plot : {0, 1, 2}) EXPECT_EQ(garden.Plant(plot, 1), 60);
    EXPECT_EQ(+plots[2].flower.seconds_left, 600u);

    // Ten seconds shared by three flowers are 3 each and the remainder is lost; a negative swing
    // changes nothing.
    garden.Swing(10);
    garden.Swing(-500);
    EXPECT_EQ(+plots[0].flower.seconds_grown, 3u);
    EXPECT_EQ(garden.GetNoPickMoney(), 9);

    garden.Pick(2);
    EXPECT_EQ(garden.GetNoPickMoney(), 6);
    garden.Remove(1);
    EXPECT_EQ(garden.lastPlot, 1);
    EXPECT_EQ(garden.GetNoPickMoney(), 3);
    garden.Pick(SMakeMoneyData::kAllPlots);
    EXPECT_EQ(garden.GetNoPickMoney(), 0);
    EXPECT_EQ(log.errors(), "");

    garden.Plant(5, 1);
    EXPECT_EQ(garden.lastPlot, 1);
    EXPECT_TRUE(log.contains("Plant"));
}

TEST_F(GardenTest, TodaysVisitsAreSavedAndLastUntilTheDayChanges) {
    for (const uint32_t id : {7, 0, 8, 7}) garden.AddUser(id);
    const std::time_t now = kNow;
    // Zero and the repeated 7 are dropped, so the count at byte 12 is 2.
    const std::string file = u32(0x4D4D4441) + u32(101) + u32(std::localtime(&now)->tm_mday) + u32(2) + u32(7) + u32(8);
    EXPECT_EQ(saved(), file);
    EXPECT_TRUE(loaded(file).IsUserOptIn(8));

    // The list loads whole or not at all: even 20 bytes, which hold a complete 7, bring nobody.
    for (size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(loaded(file.substr(0, length)).IsUserOptIn(7)) << "cut at " << length;
    EXPECT_FALSE(loaded(std::string(file).replace(12, 4, u32(0xFFFFFFFF))).IsUserOptIn(7));

    Clock::advance(2 * kDay);
    EXPECT_FALSE(loaded(file).IsUserOptIn(7));
    EXPECT_TRUE(garden.IsUserOptIn(7));
    // Nobody is added for 0, but the call still clears the visits of an earlier day.
    garden.AddUser(0);
    EXPECT_FALSE(garden.IsUserOptIn(7));
}

}  // namespace
