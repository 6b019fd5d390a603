/*
 * Plays the flower garden through planting, growing, picking, shaking, opening plots and tending a
 * neighbour's garden. Time is moved on by hand, and balances are checked to the coin, so each
 * amount follows from the flower's rate and the seconds passed. Several tests restart the server
 * midway, to tell what was saved from what only the client holds.
 */
#include <algorithm>

#include "GameLogicInfo.h"
#include "NetGarden.h"
#include "SMakeMoneyData.h"
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

constexpr uint8_t kDaisy = 1;  // 5 energy, an hour, 12 coins a minute at one star
constexpr uint32_t kNeighbour = 800003;

class Garden : public test::ServerTest {
protected:
    // The closing list request fills the client's garden, which garden() reads afterwards without
    // asking the server.
    Garden() {
        enterNewRole();
        stage("star 1");
        stage("energy 100");
        EXPECT_EQ(list(), 0);
    }

    int list() { return ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerList)); }
    int plant(uint8_t flower = kDaisy) { return ask(NetGarden::RequestFlowerPlant(flower)); }
    int open() { return ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerOpenSlot)); }
    int tend(uint8_t operation, uint32_t roleId = kNeighbour) {
        return ask(NetGarden::RequestOptFlower(operation, roleId));
    }
    QXGame::SMakeMoneyData& garden() { return logic.garden(); }
};

TEST_F(Garden, FlowersTakeAFreePlotAndEnergyOrNothing) {
    EXPECT_EQ(plant(9), ResultCode::NoSuchFlower);
    EXPECT_EQ(plant(), 0);
    EXPECT_EQ(plant(), 0);
    // Two daisies at 5 energy each take 100 down to 90, and the refused third one costs nothing.
    EXPECT_EQ(role.getEnergy(), 90u);
    EXPECT_EQ(plant(), ResultCode::PlotsFull);
    EXPECT_EQ(role.getEnergy(), 90u);
    stage("energy 2");
    // A third plot is opened so that the 2 energy left is the only thing in the way.
    stage("garden plots 3");
    EXPECT_EQ(plant(), ResultCode::NotEnoughEnergy);

    restart();
    enter();
    ASSERT_EQ(list(), 0);
    EXPECT_EQ(std::ranges::count_if(garden().ownPlots, &QXGame::SPlantInfo::IsGrowing), 2);
}

TEST_F(Garden, PickingPaysTheWholeMinutesGrown) {
    ASSERT_EQ(plant(), 0);
    const uint32_t coins = role.getCoin();
    passTime(10 * 60 + 30);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerPick)), 0);
    // 630 seconds are ten minutes at 12 coins, 120, and half a minute worth 6, so 126 in all.
    EXPECT_EQ(role.getCoin(), coins + 12 * 10 + 6) << "a started minute pays its share";
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerPick)), 0);
    EXPECT_EQ(role.getCoin(), coins + 126) << "picked is picked";

    // A flower that has finished still gives what it grew.
    passTime(3600);
    // 4230 seconds have passed since planting, but the daisy grows for 3600. The total stops at 60
    // times 12, 720 coins, of which 126 were paid before, so this pick brings 594.
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerPick)), 0);
    EXPECT_EQ(role.getCoin(), coins + 12 * 60);
}

TEST_F(Garden, PlotsCostMoreEachTimeUpToTen) {
    // With two plots open the third costs 20 + 2 * 20 = 60, so 59 is one too few, and 1000 becomes
    // 940 below.
    stage("diamonds 59");
    EXPECT_EQ(open(), ResultCode::NotEnoughDiamonds);
    EXPECT_EQ(valueOf(role.record().garden_plots), 2);
    stage("diamonds 1000");
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(role.getDiamond(), 940u) << "the third plot costs 20 and 20 for each open one";
    EXPECT_EQ(garden().ownPlots.size(), 3u);
    // With ten plots the request is refused and the diamonds stay untouched.
    stage("garden plots 10");
    EXPECT_EQ(open(), ResultCode::OpenPlotFailed);
    EXPECT_EQ(role.getDiamond(), 940u);
}

TEST_F(Garden, AShakeWantsAGrowingFlowerAndUsesTheDaysFreeShakesFirst) {
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerSwing)), ResultCode::NoSuchGardenTarget);
    ASSERT_EQ(plant(), 0);
    // Read from the role, so the test holds whatever the daily number is, as long as it is not 0.
    const uint8_t free = role.getFreeNum(FreeNumTypeEnum::GardenShake);
    ASSERT_GT(free, 0);
    const uint32_t coins = role.getCoin();
    for (uint8_t shake = 0; shake < free; ++shake) ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerSwing)), 0);
    // Each shake pays thirty minutes of growth, 360 coins for a single daisy.
    EXPECT_EQ(role.getCoin(), coins + free * 12 * 30u);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::GardenShake), 0);
    // The free shakes are used up, so the next one asks for diamonds and finds none.
    stage("diamonds 0");
    EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerSwing)), ResultCode::NotEnoughDiamonds);
}

// A shake pays at once, and the client spreads what it paid over the growing plots as coins waiting there: the server
// grows them as much, so that picking pays what the garden shows, also when the plots were not listed since.
TEST_F(Garden, WhatAShakeLeavesWaitingIsWhatPickingPays) {
    ASSERT_EQ(plant(), 0);
    // A second kind of flower makes the shares uneven, and the plot opened next stays empty and
    // must get none.
    ASSERT_EQ(plant(2), 0);
    stage("garden plots 3");
    stage("diamonds 1000");
    const auto shake = [this] { return ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerSwing)); };
    const auto pick = [this] { return ask(NetWorker::SendSingleRequestCMD(Cmd::FlowerPick)); };
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed since");
        // 607 seconds end inside a minute: a daisy has then grown 121.4 coins. The client and the
        // server must round such parts alike, or the pick below differs from what the garden
        // shows.
        passTime(10 * 60 + 7);
        if (listed) ASSERT_EQ(list(), 0);
        const uint32_t speed = static_cast<uint32_t>(garden().GetMakeMoneySpeed());
        ASSERT_GT(speed, 12u);
        const uint32_t coins = role.getCoin();
        ASSERT_EQ(shake(), 0);
        EXPECT_EQ(role.getCoin(), coins + speed * 30);
        // What waits now is the shake's share on top of the ten minutes grown, hence more than
        // speed * 30.
        const auto waiting = static_cast<uint32_t>(garden().GetNoPickMoney());
        EXPECT_GT(waiting, speed * 30);
        ASSERT_EQ(pick(), 0);
        EXPECT_EQ(role.getCoin(), coins + speed * 30 + waiting);
        EXPECT_EQ(garden().GetNoPickMoney(), 0);
    }
}

TEST_F(Garden, AComputerRunGardenIsVisitedAndTendedOnceADay) {
    ASSERT_EQ(ask(NetGarden::RequestVisitGadern(kNeighbour)), 0);
    EXPECT_TRUE(garden().IsVisitorHaveFlower());
    // One's own garden is no target for a visit.
    EXPECT_EQ(ask(NetGarden::RequestVisitGadern(role.GetRoleID())), ResultCode::NoSuchGardenTarget);
    EXPECT_EQ(tend(3), ResultCode::NoSuchGardenOperation);

    const uint32_t coins = role.getCoin();
    const uint8_t uses = role.getFreeNum(FreeNumTypeEnum::GardenVisit);
    ASSERT_EQ(tend(2), 0);
    EXPECT_GT(role.getCoin(), coins);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::GardenVisit), uses - 1);
    // The other operation is refused too, so the limit counts the garden and not what was done
    // there.
    EXPECT_EQ(tend(1), ResultCode::NoSuchGardenTarget) << "once a day for each garden";
    restart();
    enter();
    EXPECT_EQ(tend(2), ResultCode::NoSuchGardenTarget);
    // The next garden still accepts, so the refusal above came from the garden and not from a lack
    // of uses.
    EXPECT_EQ(tend(2, kNeighbour + 1), 0);
}

}  // namespace
