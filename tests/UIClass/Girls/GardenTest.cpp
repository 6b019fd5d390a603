#include <cstdio>
#include <functional>

#include "GameLogicInfo.h"
#include "QXGameGuider.h"
#include "QXMakeMoneyUI.h"
#include "QXPlantModelUI.h"
#include "QXTileScene.h"
#include "SMakeMoneyData.h"
#include "ScreenTest.h"
#include "Sight.h"
#include "SociatyData.h"
#include "engine/Clock.h"

using namespace test;

namespace {

constexpr uint32_t kNeighbour = 800003;

std::string flower(uint8_t plot, uint8_t id, uint32_t left, uint32_t grown) {
    return u8(id) + u8(plot) + u8(2) + u32(left) + u32(grown);
}

std::string ownGarden(int plots) {
    std::string body = u8(static_cast<uint8_t>(plots));
    for (int plot = 0; plot < plots; ++plot) body += flower(static_cast<uint8_t>(plot), 1, 1800, 600);
    return body;
}

class Garden : public ScreenTest {
protected:
    Garden() { Guider().SetFlagGuidFinish(kGuidFlagGarden); }

    void open(int plots = 2) {
        role.record().garden_plots = static_cast<uint8_t>(plots);
        QXGame::Logic().garden().ownGardenShown = true;
        connect();
        QXMakeMoneyUI::ShowScene();
        wait(0.1);
        ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::FlowerList));
        deliver(Cmd::FlowerList, 0, ownGarden(plots));
        wait(0.5);
    }
    QXMakeMoneyUI* screen() { return find<QXMakeMoneyUI>(); }
    /// The seconds that the plots' countdowns show, in plot order.
    std::vector<int> countdowns() {
        std::vector<int> shown;
        for (engine::Label* label : findAll<engine::Label>()) {
            if (label->name() != "m_pTime") continue;
            int hours = 0, minutes = 0, seconds = 0;
            EXPECT_EQ(std::sscanf(label->text().c_str(), "%d:%d:%d", &hours, &minutes, &seconds), 3);
            shown.push_back(hours * 3600 + minutes * 60 + seconds);
        }
        return shown;
    }
    /// Lets that much time pass in small steps, and fails when a countdown goes up meanwhile.
    void countDown(double seconds) {
        std::vector<int> last = countdowns();
        for (double passed = 0; passed < seconds; passed += 0.25) {
            wait(std::min(0.25, seconds - passed));
            const std::vector<int> now = countdowns();
            ASSERT_EQ(now.size(), last.size());
            for (size_t plot = 0; plot < now.size(); ++plot) EXPECT_LE(now[plot], last[plot]) << "plot " << plot;
            last = now;
        }
    }
    size_t visibleRemovers() {
        size_t count = 0;
        for (engine::Node* node : findAll<engine::Button>())
            if (node->name() == "m_pRemover") ++count;
        return count;
    }
    /// The own garden with two growing plots, these many seconds from their ends, in remove mode.
    void removeAmongTwoFlowers(uint32_t firstLeft, uint32_t secondLeft) {
        role.record().garden_plots = 2;
        connect();
        QXMakeMoneyUI::ShowScene();
        wait(0.1);
        sent();
        deliver(Cmd::FlowerList, 0, u8(2) + flower(0, 1, firstLeft, 600) + flower(1, 1, secondLeft, 600));
        wait(0.5);
        tap("onStartRemove");
        ASSERT_EQ(visibleRemovers(), 2u);
    }
};

TEST_F(Garden, ARefusedVisitLeavesTheOwnGardenPickable) {
    open();
    screen()->onSelectRole(kNeighbour);
    ASSERT_EQ(sent().at(0).body, u32(kNeighbour));
    deliver(Cmd::FlowerVisit, ResultCode::NoSuchGardenTarget);
    wait(0.5);
    EXPECT_TRUE(QXGame::Logic().garden().ownGardenShown);
    EXPECT_NE(QXGame::Logic().garden().visitedRoleId, kNeighbour);

    screen()->onMoneyClick({100, 150});
    EXPECT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::FlowerPick));
}

TEST_F(Garden, TheTitleNamesWhoseGardenIsShown) {
    opponent_brief_info neighbour = player(3);
    neighbour.role_id = kNeighbour;
    neighbour.name.assign("南巷清风");
    QXGame::Logic().sociaty().UpdateRole({&neighbour, 1});
    open();
    EXPECT_EQ(textOf("m_pTitle"), "我的花园");
    screen()->onSelectRole(kNeighbour);
    sent();
    deliver(Cmd::FlowerVisit, 0, u32(kNeighbour) + u8(1) + flower(0, 2, 3600, 60));
    wait(0.5);
    EXPECT_EQ(textOf("m_pTitle"), "南巷清风");
    tap("onGoHome");
    sent();
    deliver(Cmd::FlowerList, 0, ownGarden(2));
    wait(0.5);
    EXPECT_EQ(textOf("m_pTitle"), "我的花园");
}

TEST_F(Garden, AVisitInRemoveModeShowsNoRemoversAndTheOwnFlowerStays) {
    open();
    tap("onStartRemove");
    EXPECT_EQ(visibleRemovers(), 2u);
    screen()->onSelectRole(kNeighbour);
    sent();
    deliver(Cmd::FlowerVisit, 0, u32(kNeighbour) + u8(1) + flower(0, 2, 3600, 60));
    wait(0.5);
    EXPECT_EQ(visibleRemovers(), 0u);
    screen()->onRemovePlant(0);
    EXPECT_TRUE(sent().empty()) << "no flower of the player's own is removed from another garden";
}

TEST_F(Garden, AGardenIsWateredOnceADay) {
    open();
    screen()->onSelectRole(kNeighbour);
    sent();
    deliver(Cmd::FlowerVisit, 0, u32(kNeighbour) + u8(1) + flower(0, 2, 3600, 60));
    wait(0.5);
    tap("onWaterFlower");
    ASSERT_EQ(sent().at(0).body, u8(2) + u32(kNeighbour));
    deliver(Cmd::FlowerOpt, 0, zeros(5) + u32(role.getCoin() + 80));
    wait(2.5);
    tap("onWaterFlower");
    EXPECT_TRUE(shows("不能频繁对同一个人进行操作！"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Garden, ALongListDrawsTenPlots) {
    role.record().garden_plots = 10;
    QXGame::Logic().garden().ownGardenShown = true;
    connect();
    QXMakeMoneyUI::ShowScene();
    wait(0.1);
    sent();
    deliver(Cmd::FlowerList, 0, ownGarden(12));
    wait(0.5);
    takeErrors();  // the state notes that the list is longer than the plots
    size_t drawn = 0, locks = 0;
    const std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
        for (const auto& child : node.children()) {
            if (const auto* plot = dynamic_cast<const QXPlantModelUI*>(child.get())) drawn += plot->isVisible() ? 1 : 0;
            if (child->name() == "m_pLock" && child->isShown()) ++locks;
            count(*child);
        }
    };
    count(*screen());
    EXPECT_EQ(drawn, 10u);
    EXPECT_EQ(locks, 0u) << "all ten plots are open";
}

TEST_F(Garden, FourPlotsFitTheScreenAndAFifthScrolls) {
    // Open plots, and the lock plot after them.
    for (const auto& [open, scrolls] : {std::pair{3, false}, std::pair{4, true}}) {
        SCOPED_TRACE(open);
        if (screen()) engine::director().popScene();
        wait(0.5);
        this->open(open);
        QXTileScene* plots = find<QXTileScene>();
        ASSERT_TRUE(plots);
        drag({420, 250}, {120, 250});
        wait(3);
        EXPECT_EQ(plots->position().x < 0, scrolls) << plots->position().x;
    }
}

TEST_F(Garden, NoFlowerIsAskedForWhileTheOwnPlotsAreUnknown) {
    // The server plants in its first free plot and names it in the answer, which the client files in its own plots.
    constexpr engine::Point kFirstCard{49, 40};
    const auto asked = [this] {
        size_t plants = 0;
        for (const auto& message : sent()) plants += message.command == static_cast<uint16_t>(Cmd::FlowerPlant);
        return plants;
    };
    role.record().garden_plots = 2;
    connect();

    // Reached from the friends list before the own garden was ever listed, and the visit refused.
    QXGame::Logic().garden().ownGardenShown = false;
    QXGame::Logic().garden().visitedRoleId = kNeighbour;
    QXMakeMoneyUI::ShowScene();
    wait(0.1);
    ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::FlowerVisit));
    deliver(Cmd::FlowerVisit, ResultCode::NoSuchGardenTarget);
    wait(0.5);
    tap(kFirstCard);
    EXPECT_EQ(asked(), 0u);

    // A tap that began on a card in the first frame of a visit, and ends under the visit's wait.
    engine::director().popScene();
    wait(0.5);
    QXMakeMoneyUI::ShowScene();
    frame();
    engine::director().touch(engine::TouchPhase::Began, kFirstCard);
    wait(0.1);
    engine::director().touch(engine::TouchPhase::Ended, kFirstCard);
    frame();
    EXPECT_EQ(asked(), 0u);
    deliver(Cmd::FlowerVisit, 0, u32(kNeighbour) + u8(1) + flower(0, 2, 3600, 60));
    wait(0.5);

    // The first frame of the own garden, before its list is asked.
    engine::director().popScene();
    wait(0.5);
    QXGame::Logic().garden().ownGardenShown = true;
    QXMakeMoneyUI::ShowScene();
    frame();
    screen()->onPlantFlower(1);
    EXPECT_EQ(asked(), 0u);

    // Once listed, a flower is planted.
    wait(0.1);
    deliver(Cmd::FlowerList, 0, u8(0));
    wait(0.5);
    tap(kFirstCard);
    ASSERT_EQ(asked(), 1u);
    deliver(Cmd::FlowerPlant, 0, u8(0) + u8(1) + u32(role.getCoin()) + u32(role.getEnergy() - 5));
    wait(0.5);
    EXPECT_TRUE(QXGame::Logic().garden().ownPlots.at(0).IsGrowing());
}

// An answer that changes the plots is applied to them as they stand now: the countdowns drawn anew from them go on
// from where they were, and what a pick leaves waiting grows only from the pick on, as on the server.
TEST_F(Garden, AShakeOrAPickLetsTheCountdownsRunOnAndWaitingGrowFromThePick) {
    role.SetFreeNum(FreeNumTypeEnum::GardenShake, 1);
    open();
    QXGame::SMakeMoneyData& garden = QXGame::Logic().garden();
    const uint32_t speed = garden.ownPlots.at(0).speed;
    ASSERT_GT(speed, 0u);
    countDown(30);
    ASSERT_EQ(countdowns().at(0), 1770);

    tap("onSwing");
    ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::FlowerSwing));
    deliver(Cmd::FlowerSwing, 0, u8(1) + u8(0) + u32(0) + u32(role.getCoin() + speed * 2 * 30));
    countDown(20);
    // Each plot has grown 630 seconds, and holds half of what the shake paid.
    EXPECT_EQ(garden.GetNoPickMoney(), static_cast<int>(2 * (speed * 630 / 60 + speed * 30)));

    screen()->onMoneyClick({100, 150});
    ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::FlowerPick));
    deliver(Cmd::FlowerPick, 0, u32(role.getCoin() + static_cast<uint32_t>(garden.GetNoPickMoney())));
    wait(0.5);
    EXPECT_EQ(textOf("m_pPickMoney"), "0");
    // At the next whole minute of the countdowns the plots are counted on, from the pick.
    countDown(12);
    EXPECT_LT(countdowns().at(0), 1740);
    EXPECT_EQ(garden.GetNoPickMoney(), static_cast<int>(2 * (speed * 10 / 60)));
}

// A long frame counts as one second of the plots' countdowns, while the garden's clock runs on: a flower that the
// clock has seen end while another plot reports its minute is drawn as ended, and leaves no remover to tap.
TEST_F(Garden, AFlowerThatEndsInALongFrameLeavesNoRemover) {
    removeAmongTwoFlowers(3, 61);
    if (HasFatalFailure()) return;

    engine::Clock::advance(5);
    frame();
    ASSERT_FALSE(QXGame::Logic().garden().ownPlots.at(0).IsGrowing());
    EXPECT_EQ(visibleRemovers(), 1u);
    // The remover that is left, whichever it is, asks about a flower that grows.
    const std::vector<engine::Button*> removers = findAll<engine::Button>();
    const auto remover =
        std::ranges::find_if(removers, [](engine::Node* node) { return node->name() == "m_pRemover"; });
    ASSERT_NE(remover, removers.end());
    tap(desktop::middleOf(**remover));
    wait(0.5);
    EXPECT_EQ(takeErrors(), "");
    EXPECT_TRUE(shows("你确定要铲除这棵植物吗？"));
    tap("onYes");
    const std::vector<SentMessage> asked = sent();
    ASSERT_EQ(asked.at(0).command, static_cast<uint16_t>(Cmd::FlowerRemove));
    EXPECT_EQ(asked.at(0).body, u8(1));
}

// The tick counts whole seconds of the clock: a flower whose countdown has run out may still grow there until a later
// tick, which another plot's minute brings.
TEST_F(Garden, AFlowerThatEndsBetweenTicksLeavesNoRemover) {
    removeAmongTwoFlowers(2, 62);
    if (HasFatalFailure()) return;
    wait(62);
    ASSERT_FALSE(QXGame::Logic().garden().ownPlots.at(0).IsGrowing());
    EXPECT_EQ(visibleRemovers(), 1u);
}

TEST_F(Garden, OpeningAPlotShortOfDiamondsOffersARecharge) {
    role.setDiamond(10);
    open(3);
    tap("m_pLock");
    wait(0.2);
    EXPECT_TRUE(shows("钻石不足，是否去充值？"));
    EXPECT_TRUE(shows("钻石不足！"));
    EXPECT_TRUE(sent().empty());
}

}  // namespace
