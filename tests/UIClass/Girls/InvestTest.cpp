#include "Countdown.h"
#include "GameLogicInfo.h"
#include "InvestData.h"
#include "OurRandom.h"
#include "QXHouseInfoDialog.h"
#include "QXHouseUI.h"
#include "QXInvest.h"
#include "QXTouchSprite.h"
#include "Role.h"
#include "ScreenTest.h"

using namespace test;

namespace {

constexpr uint16_t kArea = 1;
constexpr uint32_t kHolder = 800007;

/// Hand-written `ihouse_brief_info`.
std::string house(uint8_t index, uint32_t holder, uint32_t guild = 0, std::string_view name = "南巷清风") {
    return u8(index) + u32(holder) + u32(guild) + padded(holder ? name : "", 46);
}

/// An `iarea_info` of eight areas in which the player holds house `own` (0 none) and house 1 to 9 have holders.
std::string areaReply(uint16_t area, uint8_t own, uint32_t rent) {
    std::string houses;
    for (uint8_t index = 1; index <= 12; ++index)
        houses += house(index, index == own ? SampleGame::kRoleId : index <= 9 ? kHolder + index : 0);
    return u16(area) + u16(8) + u32(rent) + u8(12) + houses;
}

class Invest : public ScreenTest {
protected:
    void open(uint8_t own = 0, uint32_t rent = 0) {
        role.record().house = {.area_id = static_cast<uint16_t>(own ? kArea : 0), .house_index = own};
        connect();
        QXInvest::ShowScene();
        wait(0.1);
        ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::EnterMap));
        deliver(Cmd::EnterMap, 0, areaReply(kArea, own, rent));
        wait(0.1);
    }
    size_t shownCoins() {
        size_t count = 0;
        for (QXTouchSprite* coin : findAll<QXTouchSprite>()) count += coin->isVisible() ? 1 : 0;
        return count;
    }
    QXGame::InvestData& invest() { return QXGame::Logic().invest(); }
    /// A push of an event's state: its area, 0 once it is over.
    static void eventState(Cmd command, uint16_t area, uint32_t seconds) {
        deliver(command, 0, u16(area) + u32(seconds) + u8(0) + u16(area ? 5 : 0));
    }
    /// The map asks nothing else of the player meanwhile.
    size_t speculationOverNotices() {
        if (!shows("暴利炒房活动已结束，房价回归正常，敬请期待下次开启！")) return 0;
        size_t count = 0;
        for (QXYesNoDialog* dialog : findAll<QXYesNoDialog>()) count += dialog->isShown() ? 1 : 0;
        return count;
    }
    /// Bombs house 5, another's, from its popup; the reply and the house's new hit points come in either order.
    void bombHouseFive(bool hitPointsFirst) {
        const uint32_t holder = kHolder + 5;
        tap("house5");
        wait(0.1);
        ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::EnterHouse));
        deliver(Cmd::EnterHouse, 0, record(83, {{0, u32(holder)}, {4, "南巷清风"}}));
        wait(0.5);
        tap("m_pOpt6");
        wait(0.1);
        ASSERT_EQ(sent().at(0).command, static_cast<uint16_t>(Cmd::HealHouse));
        const std::string hitPoints = u8(5) + u32(270);
        if (hitPointsFirst) deliver(Cmd::HouseChangeHp, 0, hitPoints);
        deliver(Cmd::HealHouse, 0, u32(2800) + u32(0));
        if (!hitPointsFirst) deliver(Cmd::HouseChangeHp, 0, hitPoints);
        wait(1.5);
    }
};

TEST_F(Invest, OneCoinShowsForEveryFiftyOwed) {
    const uint32_t draws = OurRandom::count;
    for (const auto& [rent, coins] : {std::pair{1049u, 20u}, {999u, 19u}, {49u, 0u}, {5000u, 20u}}) {
        open(10, rent);
        wait(4);
        EXPECT_EQ(shownCoins(), coins) << rent;
        engine::director().popScene();
        wait(0.1);
    }
    EXPECT_EQ(OurRandom::count, draws) << "where coins fall is flavour, and leaves the fights' stream alone";
}

TEST_F(Invest, TheOwnHousesMarkBobsInPlaceThroughRedraws) {
    open(10);
    QXHouseUI* own = nullptr;
    for (QXHouseUI* figure : findAll<QXHouseUI>()) own = figure->tag() == 10 ? figure : own;
    ASSERT_TRUE(own);
    engine::Node* mark = own->childByTag<engine::Node>(3);
    ASSERT_TRUE(mark && mark->isVisible());
    own->setInfo(&own->house(), kArea);
    const float home = mark->position().y;
    for (int redraw = 0; redraw < 6; ++redraw) {
        wait(0.3);  // halfway up
        own->setInfo(&own->house(), kArea);
    }
    EXPECT_NEAR(mark->position().y, home, 0.01f);
}

TEST_F(Invest, TheRentGrowsOnlyByWholeMinutes) {
    open(10, 0);
    const int perMinute = 7;  // house of rank 5 and area 1
    // The next tick comes within a second, and it redraws: a minute short of 59 and 119 seconds.
    for (const auto& [elapsed, minutes] : {std::pair{58u, 0}, {118u, 1}}) {
        invest().rent = 0;
        invest().rentStamp = QXGame::LocalNow() - elapsed;
        ++invest().changeCounter;
        wait(1);
        EXPECT_EQ(invest().rent, perMinute * minutes) << elapsed;
        EXPECT_GE(QXGame::LocalNow() - invest().rentStamp, 58u) << "the started minute carries over";
    }
}

TEST_F(Invest, FromHouseSevenOnlyHousesFourToTwelveCanBeAttacked) {
    open(7);
    for (QXHouseUI* figure : findAll<QXHouseUI>()) {
        const int number = figure->tag();
        engine::Node* mark = figure->childByTag(2);
        EXPECT_EQ(mark->isVisible(), number >= 4) << number;
    }
    // The client refuses a higher house by itself.
    invest().selectedHouse = *invest().getHouseByID(kArea, 1);
    find<QXInvest>()->onHouseInfoClose(true);
    wait(0.1);
    EXPECT_TRUE(shows("不能越级抢夺"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Invest, TheFightTimerRefusesAnAttackWithoutAsking) {
    open(10);
    invest().switchStamp = QXGame::LocalNow() - 5;
    invest().selectedHouse = *invest().getHouseByID(kArea, 11);
    QXHouseInfoDialog::ShowDialog(find<QXInvest>());
    wait(1.2);
    tapText("抢占");
    EXPECT_TRUE(shows("请等待战斗CD冷却！"));
    EXPECT_TRUE(find<QXHouseInfoDialog>());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Invest, WithoutAHouseTheOwnHouseButtonDoesNothing) {
    open(0);
    tap("onMyPos");
    wait(0.5);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(find<QXYesNoDialog>());
}

TEST_F(Invest, ARefusedAreaLeavesTheShownAreaChosen) {
    open(0);
    drag({330, 150}, {230, 150});
    wait(0.1);
    ASSERT_EQ(sent().at(0).body, u16(2));
    deliver(Cmd::EnterArea, ResultCode::WrongAreaId);
    wait(1);
    EXPECT_TRUE(shows("1-贝壳滩"));
    // The list's chosen cell is the shown area's again: its number is drawn enlarged.
    bool areaOneEnlarged = false;
    for (engine::Label* label : findAll<engine::Label>())
        if (label->text() == "1" && label->scaleX() > 1.1f) areaOneEnlarged = true;
    EXPECT_TRUE(areaOneEnlarged);
}

// The speculation's end is told once to a player who has its area open, whether the server's reset of its area or the
// end of the countdown comes first.
TEST_F(Invest, TheSpeculationsEndIsToldOnceWhicheverComesFirst) {
    for (const bool resetFirst : {true, false}) {
        open(10);
        eventState(Cmd::StartSpeculate, kArea, resetFirst ? 60 : 3);
        wait(1.5);
        ASSERT_TRUE(shows("暴利炒房"));
        if (resetFirst) eventState(Cmd::StartSpeculate, 0, 0);
        wait(5);
        if (!resetFirst) eventState(Cmd::StartSpeculate, 0, 0);
        wait(3);
        EXPECT_EQ(speculationOverNotices(), 1u) << (resetFirst ? "reset first" : "countdown first");
        tap("onYes");
        wait(1);
        EXPECT_EQ(speculationOverNotices(), 0u);
        engine::director().popScene();
        wait(0.1);
    }
}

// A heal or a bomb costs coins, and the map's panel shows what is left at once, whatever order the messages take.
TEST_F(Invest, TheCoinPanelShowsWhatABombLeft) {
    for (const bool hitPointsFirst : {true, false}) {
        role.setCoin(3000);
        open(10);
        eventState(Cmd::StartCircusee, kArea, 600);
        deliver(Cmd::HouseHp, 0, u32(0) + u32(0) + u32(200) + u8(12) + std::string(12 * 4, '\0'));
        wait(1.5);
        ASSERT_EQ(textOf("m_pValue2"), "3000");
        bombHouseFive(hitPointsFirst);
        EXPECT_EQ(textOf("m_pValue2"), "2800") << (hitPointsFirst ? "hit points first" : "reply first");
        engine::director().popScene();
        wait(0.1);
    }
}

}  // namespace
