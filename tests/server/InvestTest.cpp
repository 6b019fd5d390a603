#include <algorithm>

#include "ActivityData.h"
#include "Calendar.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "NetGuild.h"
#include "NetInvest.h"
#include "ServerTest.h"
#include "ValueOf.h"
#include "engine/Clock.h"

namespace {

using QXGame::InvestData;

constexpr uint16_t kArea = 1;

class Invest : public test::ServerTest {
protected:
    Invest() {
        enterNewRole();
        stage("level 25");  // the map's open level
        stage("strength 50");
        stage("star 7");
        stage("equip 11504 201");
        stage("equip 1702 1");
        EXPECT_EQ(enterMap(), 0);
    }

    int enterMap() { return ask(NetWorker::SendSingleRequestCMD(Cmd::EnterMap)); }
    int attack(uint8_t house, uint16_t area = kArea) { return ask(NetInvest::RequestSwitchToHouse(area, house)); }
    int heal(uint8_t house, uint16_t area = kArea) { return ask(NetInvest::RequestHealHouse(area, house)); }
    const own_house_info& own() { return role.record().house; }
    uint32_t holderOf(uint8_t house) { return logic.invest().getHouseByID(kArea, house)->brief.owner_id; }
    size_t heardOf(Cmd command) { return std::ranges::count(heard, static_cast<int>(command)); }
    /// Founds a guild of the role's own, paid for in diamonds.
    int foundGuild() {
        stage("diamonds 100");
        create_bloc_req guild{};
        guild.name.assign("海风集团");
        return ask(NetGuild::RequestCreateSociaty(guild));
    }
    /// Waits, as a player would, until the calendar's run opens, and a minute more.
    void waitFor(server::Window (*run)(uint32_t)) {
        const auto at = static_cast<uint32_t>(engine::Clock::unixTime());
        passTime(run(at).opens - at + 60);
    }
    /// The client awaits no answer of these, so the test waits for it to be taken.
    QXGame::HouseEventData& askFor(Cmd command) {
        QXGame::HouseEventData& event = command == Cmd::StartSpeculate
                                            ? static_cast<QXGame::HouseEventData&>(logic.activity().speculate)
                                            : logic.activity().circusee;
        const uint32_t before = event.changeCounter;
        EXPECT_EQ(NetWorker::SendSingleRequestCMD(command), kRequestSent);
        for (int tries = 0; tries < 200 && event.changeCounter == before; ++tries) settle();
        EXPECT_NE(event.changeCounter, before) << "no answer";
        return event;
    }
};

TEST_F(Invest, TheRankRuleAndTheTimerHoldBackAnAttackThatCostsNothing) {
    stage("invest seat 1 7 me");
    const uint32_t strength = role.getStrength();
    // From house 7 (rank 4) no higher than rank 3; the client would not even ask for house 1.
    EXPECT_EQ(attack(1), ResultCode::HouseNotSeizable);
    EXPECT_EQ(attack(3), ResultCode::HouseNotSeizable);
    EXPECT_EQ(attack(7), ResultCode::HouseNotSeizable);  // his own
    EXPECT_EQ(attack(9, 9), ResultCode::WrongAreaId);
    EXPECT_EQ(attack(13), ResultCode::WrongAreaId);

    stage("invest seat 1 4 empty");
    EXPECT_EQ(attack(4), 0);
    EXPECT_EQ(valueOf(own().house_index), 4);
    EXPECT_EQ(holderOf(7), 0u) << "the former house is left empty";
    EXPECT_EQ(attack(5), ResultCode::SeizeCoolingDown);
    EXPECT_EQ(role.getStrength(), strength) << "an empty house costs no fight";

    restart();
    enter();
    EXPECT_EQ(uint16_t{own().area_id}, kArea);
    EXPECT_EQ(valueOf(own().house_index), 4);
}

TEST_F(Invest, WithoutAHouseOnlyTheLowestRankCanBeTaken) {
    EXPECT_EQ(uint16_t{own().area_id}, 0);
    EXPECT_EQ(attack(9), ResultCode::HouseNotSeizable);
    stage("strength 1");
    stage("invest seat 1 10 weakest");
    EXPECT_EQ(attack(10), ResultCode::NotEnoughStrength);
    EXPECT_EQ(role.getStrength(), 1u);
    EXPECT_EQ(uint16_t{own().area_id}, 0);
}

TEST_F(Invest, AWonFightMovesTheHolderOutAndTellsEveryoneOnTheMap) {
    stage("invest seat 1 10 weakest");
    const uint32_t loser = holderOf(10);
    ASSERT_NE(loser, 0u);
    heard.clear();
    ASSERT_EQ(attack(10), 0);
    ASSERT_TRUE(logic.invest().switchFought);
    ASSERT_TRUE(logic.fight().won) << "the client's replay agrees with the server";
    EXPECT_EQ(valueOf(own().house_index), 10);
    EXPECT_EQ(holderOf(10), role.GetRoleID());
    EXPECT_EQ(heardOf(Cmd::HouseFull), 1u);
    EXPECT_EQ(heardOf(Cmd::NotifyCoord), 1u);
    EXPECT_LT(role.getStrength(), 50u);
}

TEST_F(Invest, RentIsPaidForWholeMinutesAtTheHousesRate) {
    stage("invest seat 1 10 me");
    const uint32_t coins = role.getCoin();
    passTime(59);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::HouseRent)), 0);
    EXPECT_EQ(role.getCoin(), coins);
    passTime(60);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::HouseRent)), 0);
    EXPECT_EQ(role.getCoin(), coins + 7) << "rank 5 pays 5 and area 1 adds 2";

    // What the map shows as owed is what collecting pays, and it stays paid.
    passTime(600);
    ASSERT_EQ(enterMap(), 0);
    const int owed = logic.invest().rent;
    EXPECT_EQ(owed, 70);
    ASSERT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::HouseRent)), 0);
    restart();
    enter();
    EXPECT_EQ(role.getCoin(), coins + 7 + 70);
}

// Area 8 adds 16 a minute to the hut's 5, and four times that while a speculation runs there: each minute is paid at
// the rate of its own time, however late the pot is counted.
TEST_F(Invest, RentChangesRateAtTheSpeculationsStartAndEnd) {
    stage("invest seat 8 10 me");
    const auto collected = [&] {
        settle();  // the coins that fell on him meanwhile
        const uint32_t before = role.getCoin();
        EXPECT_EQ(ask(NetWorker::SendSingleRequestCMD(Cmd::HouseRent)), 0);
        return role.getCoin() - before;
    };
    passTime(300);
    stage("invest speculation 8 300");
    passTime(300);
    EXPECT_EQ(collected(), 5 * 21u + 5 * 69u);

    // Counted after its end, and then across it.
    stage("invest speculation 8 300");
    passTime(420);
    EXPECT_EQ(collected(), 5 * 69u + 2 * 21u);
    passTime(60);
    stage("invest speculation 8 180");
    passTime(120);
    EXPECT_EQ(collected(), 21u + 2 * 69u);
    passTime(180);
    EXPECT_EQ(collected(), 69u + 2 * 21u);
}

TEST_F(Invest, AGuildWarLetsHousesBeHealedOrBombedOnItsAreaAlone) {
    stage("invest seat 1 10 me");
    EXPECT_EQ(heal(10), ResultCode::NotGuildWarArea);
    stage("invest war 2 600");
    EXPECT_EQ(heal(10), ResultCode::NotGuildWarArea);
    stage("invest war end");
    stage("invest war 1 600");
    ASSERT_EQ(enterMap(), 0);
    EXPECT_EQ(logic.activity().circusee.areaId, kArea);

    stage("coins 150");
    EXPECT_EQ(heal(3), ResultCode::NotEnoughCoins);
    stage("coins 1000");
    heard.clear();
    ASSERT_EQ(heal(3), 0);
    EXPECT_EQ(role.getCoin(), 800u);
    EXPECT_EQ(heardOf(Cmd::HouseChangeHp), 1u);
    EXPECT_EQ(logic.activity().circusee.houseHp[2], 360u) << "another's house of rank 2 loses a tenth of 400";
    EXPECT_EQ(heal(3), ResultCode::CoolingDown);
    EXPECT_EQ(role.getCoin(), 800u);
}

// The pages, the map and the heal all speak of the one run that the map holds, at the calendar's hours.
TEST_F(Invest, TheEventsRunAtTheirHoursInOneAreaThatThePagesAndTheMapShare) {
    EXPECT_EQ(askFor(Cmd::StartSpeculate).areaId, 0u);
    waitFor(server::calendar::speculation);
    const QXGame::HouseEventData& speculation = askFor(Cmd::StartSpeculate);
    ASSERT_NE(speculation.areaId, 0u);
    EXPECT_EQ(valueOf(speculation.countdown.seconds), 3600u - 60u);
    EXPECT_GT(speculation.players, 0u) << "the area's holders take part";
    EXPECT_EQ(askFor(Cmd::StartCircusee).areaId, 0u);

    waitFor(server::calendar::guildWar);
    EXPECT_EQ(askFor(Cmd::StartSpeculate).areaId, 0u) << "over at its hour's end";
    const auto war = static_cast<uint16_t>(askFor(Cmd::StartCircusee).areaId);
    ASSERT_NE(war, 0u);
    const uint16_t elsewhere = war % 8 + 1;
    stage("coins 1000");
    EXPECT_EQ(heal(3, elsewhere), ResultCode::NotGuildWarArea);
    EXPECT_EQ(role.getCoin(), 1000u);

    // Who comes to the war's area later hears its hit points, and may heal at once.
    heard.clear();
    ASSERT_EQ(ask(NetInvest::RequestEnterArea(war)), 0);
    settle();
    EXPECT_EQ(heardOf(Cmd::HouseHp), 1u);
    EXPECT_EQ(logic.activity().circusee.houseHp[0], 500u) << "house 1 at its most";
    EXPECT_EQ(logic.activity().circusee.GetHealCD(), 0u);
    ASSERT_EQ(heal(3, war), 0);

    // He came without a house there: at the end he hears that he got none.
    passTime(1800);
    EXPECT_EQ(askFor(Cmd::StartCircusee).areaId, 0u);
    settle();
    EXPECT_EQ(logic.activity().circusee.result.outcome, circusee_over_info::kNoReward);
}

// The map's board and its rent follow the events that run for one who enters the game after they opened.
TEST_F(Invest, WhoEntersDuringTheEventsHearsOfThem) {
    stage("invest speculation 2 1200");
    stage("invest war 3 600");
    logOut();
    passTime(60);
    enter();
    settle();
    const QXGame::ActivityData& activity = logic.activity();
    EXPECT_EQ(activity.speculate.areaId, 2u);
    EXPECT_EQ(valueOf(activity.speculate.countdown.seconds), 1200u - 60u);
    EXPECT_EQ(activity.circusee.areaId, 3u);
    EXPECT_EQ(valueOf(activity.circusee.countdown.seconds), 600u - 60u);

    stage("invest speculation end");
    stage("invest war end");
    logOut();
    enter();
    settle();
    EXPECT_EQ(activity.speculate.areaId, 0u);
    EXPECT_EQ(activity.circusee.areaId, 0u);
}

TEST_F(Invest, AWonWarMayBringTheGirlToATerritoryMemberWhoCame) {
    ASSERT_EQ(foundGuild(), 0);
    stage("invest war 3 600");
    stage("invest seat 3 1 me");
    ASSERT_EQ(ask(NetInvest::RequestEnterArea(3)), 0);
    const uint32_t coins = role.getCoin();
    stage("invest war end");
    settle();
    const circusee_over_info& over = logic.activity().circusee.result;
    EXPECT_EQ(over.outcome, circusee_over_info::kWonWithGirl);
    EXPECT_GE(uint32_t{over.girl_template_id}, 13001u);
    EXPECT_EQ(role.getCoin(), coins + 6000) << "area 3's prize";
    EXPECT_EQ(uint32_t{over.coins}, 6000u);
}

// A war is fought over a territory, and comes to that of a guild with a player in the game.
TEST_F(Invest, TheGuildWarComesToTheTerritoryOfAPlayersGuild) {
    ASSERT_EQ(foundGuild(), 0);
    stage("invest seat 5 1 me");
    waitFor(server::calendar::guildWar);
    EXPECT_EQ(askFor(Cmd::StartCircusee).areaId, 5u);
}

// The computer-run players' guilds keep their territories while they move about: a leader stays in house 1, and no
// member fights his own guild for a house.
TEST_F(Invest, TheOthersKeepTheirTerritoriesAsTheyMove) {
    const auto territories = [&] {
        std::vector<uint32_t> guilds;
        for (const uint16_t area : {2, 4, 7}) {
            EXPECT_EQ(ask(NetInvest::RequestEnterArea(area)), 0);
            guilds.push_back(logic.invest().getAreaByID(area)->guildId);
        }
        return guilds;
    };
    const std::vector<uint32_t> before = territories();
    EXPECT_EQ(std::ranges::count(before, 0u), 0);
    for (int round = 0; round < 5; ++round) stage("invest others 96");
    EXPECT_EQ(territories(), before);
}

TEST_F(Invest, CoinsFallOnTheSpeculationsHoldersEveryFiveMinutes) {
    stage("invest seat 1 10 me");
    stage("invest speculation 1 3600");
    const uint32_t coins = role.getCoin();
    heard.clear();
    passTime(300);
    for (int tries = 0; tries < 200 && heardOf(Cmd::SpeculateReward) == 0; ++tries) settle();
    EXPECT_EQ(heardOf(Cmd::SpeculateReward), 1u);
    EXPECT_EQ(role.getCoin(), coins + 200) << "a tenth of area 1's event coins";
    EXPECT_GT(logic.activity().speculate.players, 1u) << "the area's holders, not only he";
}

TEST_F(Invest, OthersFlockToTheSpeculationAndTheirArrivalIsTold) {
    stage("invest speculation 1 600");
    heard.clear();
    stage("invest others 40");
    EXPECT_GT(heardOf(Cmd::ActivityEnter), 0u) << "to him who has area 1 open";
    ASSERT_EQ(ask(NetInvest::RequestEnterArea(2)), 0);
    heard.clear();
    stage("invest others 40");
    EXPECT_EQ(heardOf(Cmd::ActivityEnter), 0u) << "not to one who looks elsewhere";
}

TEST_F(Invest, AGuildsTerritoryIsSafeOutsideAWar) {
    // Area 2 is held by a guild whose leader lives in house 1.
    ASSERT_EQ(ask(NetInvest::RequestEnterArea(2)), 0);
    const QXGame::SAreaInfo* area = logic.invest().getAreaByID(2);
    ASSERT_NE(area->guildId, 0u);
    stage("invest seat 2 11 me");
    const auto guarded = std::ranges::find_if(area->houses, [&](const QXGame::SHouseInfo& house) {
        return house.brief.index >= 10 && house.brief.guild_id == area->guildId;
    });
    if (guarded == area->houses.end()) stage("invest seat 2 12 " + std::to_string(area->guildId));
    const uint8_t target = guarded == area->houses.end() ? 12 : guarded->brief.index;
    EXPECT_EQ(attack(target, 2), ResultCode::NoGuildWar);
}

TEST_F(Invest, TheComputerRunHoldersMoveWhileThePlayerWatches) {
    heard.clear();
    stage("invest others 40");
    EXPECT_GT(heardOf(Cmd::HouseFull), 0u);

    NetWorker::SendSingleRequestCMD(Cmd::LeaveMap);
    settle();
    heard.clear();
    stage("invest others 40");
    EXPECT_EQ(heardOf(Cmd::HouseFull), 0u) << "nothing is pushed after leaving the map";
}

}  // namespace
