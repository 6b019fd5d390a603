#include <cstring>

#include "QXTextData.h"
#include "ShopTables.h"
#include "SmallWorld.h"
#include "engine/Clock.h"

namespace {

using test::row;

constexpr uint32_t kNow = 1'800'000'000;

struct Watcher : RoleDelegate {
    void showValueFly(int value, EFlyTextType type) override { flown.emplace_back(value, type); }
    void showErrorPop(const std::string& text) override { error = text; }
    Sending requestConsumeProp(const use_prop_req&) override { return sending; }

    std::vector<std::pair<int, EFlyTextType>> flown;
    std::string error;
    Sending sending = Sending::Sent;
};

/// A record laid out by hand, so that a wrong offset in its declaration shows.
template <class Record>
Record laidOut(std::initializer_list<std::pair<size_t, uint32_t>> values) {
    unsigned char bytes[sizeof(Record)] = {};
    for (auto [offset, value] : values) {
        for (; value != 0; value >>= 8) bytes[offset++] = static_cast<unsigned char>(value);
    }
    return std::bit_cast<Record>(bytes);
}

class RoleTest : public test::SmallWorld {};

TEST_F(RoleTest, EnteringFillsTheRoleAndItsSlotsAndResetEmptiesThem) {
    const auto record = laidOut<role_base_info>({{0, 900},    {4, 'A' | 'l' << 8},
                                                 {50, 13},    {55, 4},
                                                 {59, 3},     {60, 51},
                                                 {64, 640},   {68, 680},
                                                 {72, 720},   {76, 6},
                                                 {77, 7},     {78, 50},
                                                 {79, 100},   {80, 80},
                                                 {84, 840},   {88, 18},
                                                 {92, 920},   {96, 100},
                                                 {100, 300},  {112, 1120},
                                                 {132, 2},    {141, 2},
                                                 {142, 1},    {143, 9},
                                                 {145, 12},   {150, 2},
                                                 {154, 5},    {155, 1550},
                                                 {159, 1590}, {167, 17},
                                                 {172, 1720}, {176, 3},
                                                 {177, 900},  {181, 0x4321},
                                                 {183, 0xF6}, {184, 4},
                                                 {185, 1850}, {189, 0x21},
                                                 {191, 19},   {193, 1930}});
    const auto card = [](uint32_t id, uint32_t templateId, uint32_t type, uint32_t location) {
        return laidOut<dynamic_card_info>({{0, id},
                                           {4, templateId},
                                           {8, type},
                                           {14, location},
                                           {19, 9},
                                           {21, 210},
                                           {25, 2},
                                           {27, 3},
                                           {28, 5},
                                           {30, 1},
                                           {35, 35},
                                           {39, 39}});
    };
    Role entered;
    entered.Enter(
        record, 4,
        std::vector{card(1, kBoy, 1, 2), card(2, kAnna, 2, 201), card(3, kBella, 2, 202), card(4, kHouse, 14, 0)});

    const auto seen = [](auto... values) { return std::vector<int64_t>{values...}; };
    EXPECT_EQ(entered.getName(), "Al");
    EXPECT_EQ(seen(entered.getUserType(), entered.getStar(), entered.getExpr(), entered.getCoin(), entered.getDiamond(),
                   entered.GetContestLeftTimes(), entered.getEnergy(), entered.getEnergyTimeStamp(),
                   entered.getStrength(), entered.getStrengthTimeStamp(), entered.getVipLevel(), entered.getRecharge(),
                   entered.GetGlam(), entered.getFreeNum(FreeNumTypeEnum::WorldChat),
                   entered.getExchangePoint(ExchangePointTypeEnum::CardPoints), entered.getGetEquipLevel(3),
                   entered.GetFortuneGirl()),
              seen(13, 3, 640, 680, 720, 7, 80, 840, 18, 920, 5, 1550, -10, 17, 1720, 3, 1850));
    const role_base_info& kept = entered.record();
    EXPECT_EQ(seen(kept.shown_title, kept.met_girl_slots, kept.free_lottery_allowed, kept.house.area_id,
                   kept.house.house_index, kept.first_recharge, kept.garden_plots, kept.hydrangea_balls_left,
                   kept.skill_order, kept.bad_man_progress, kept.created_at),
              seen(1120, 2, 2, 9, 12, 1590, 3, 4, 0x21, 19, 1930));
    EXPECT_TRUE(entered.getUserFlag(kFlagWorldChatClosed) && entered.GetVIPBuyState(2) && entered.IsMeCEO());
    EXPECT_EQ(entered.GetCutPicFileName(), "900-6.png");
    EXPECT_EQ(seen(entered.data().nextLevelExperience, entered.data().nextHouseSlotLevel), seen(950, 60));

    EXPECT_EQ(entered.inventory().getGirlHostSlotNum(), 2);
    const Equipment* boy = entered.inventory().getShowCard(2);
    ASSERT_TRUE(boy);
    EXPECT_EQ(seen(boy->getLevel(), boy->getPotential(), boy->getStar(), boy->getGrade(), boy->getOrderMax(),
                   boy->getOrderCur()),
              seen(9, 210, 2, 3, 5, 1));
    EXPECT_EQ(entered.inventory().getPackageSize(), 1u);

    // The handbook adds half to the HP and doubles the damage, which the girls' title has raised by a quarter.
    EXPECT_EQ(RepGlmInfo(entered.getFightInfo().hp), RepGlmInfo(150, 450, 0, 0));
    EXPECT_EQ(RepGlmInfo(entered.getFightInfo().damage), RepGlmInfo(174, 194, 0, 0));
    EXPECT_EQ(uint32_t{entered.GetOpponentBriefInfo().shown_power}, 300u);
    EXPECT_EQ(role.getPlayerGirlID(), 0u) << "roles share nothing";

    entered.data().Reset();
    EXPECT_TRUE(entered.inventory().getAllDCards().empty());
    EXPECT_EQ(seen(entered.inventory().getGirlHostSlotNum(), entered.getCoin(), entered.data().changeCounter),
              seen(1, 0, 0));
}

TEST_F(RoleTest, EnergyRegenerates) {
    const struct {
        uint32_t energy;
        int elapsed;
        uint32_t after;
        int stampMoves;
        int wait;
    } cases[] = {
        {100, 1300, 102, 1200, 500}, {499, 1300, 500, 1300, 600}, {520, 1300, 520, 1300, 600}, {100, -50, 100, 0, 600}};
    engine::Clock::drive(kNow);
    for (const auto& c : cases) {
        SCOPED_TRACE(row(c.energy, c.elapsed));
        const uint32_t stamp = kNow - c.elapsed;
        role.record().energy = c.energy;
        role.record().energy_stamp = stamp;
        EXPECT_EQ(role.getEnergyLeftTime(), c.wait);
        EXPECT_EQ(role.getEnergy(), c.after);
        EXPECT_EQ(role.getEnergyTimeStamp(), stamp + c.stampMoves);
    }

    role.setStrength(48);
    engine::Clock::advance(3000);
    EXPECT_EQ(role.getStrengthLeftTime(), 2760);
    EXPECT_EQ(role.getStrength(), 49u);
}

TEST_F(RoleTest, APurchaseIsPaidOnlyWhenAffordable) {
    test::fill<QXShopTable>({row(10002, "", 10, 2, 5)});
    role.setDiamond(20);
    const uint32_t counter = role.data().changeCounter;
    uint32_t price = 0;

    EXPECT_EQ(role.checkCost(CostTypeEnum::Diamonds, 10002, 6, true, price), 4995);
    EXPECT_EQ(role.checkCost(CostTypeEnum::Coins, 10002, 0, true, price), 5003);
    EXPECT_EQ(role.checkCost(CostTypeEnum{9}, 10002, 0, true, price), 4993);
    EXPECT_EQ(role.checkCost(CostTypeEnum::Diamonds, 10002, 2, false, price), 0);
    EXPECT_EQ(role.data().changeCounter, counter);

    EXPECT_EQ(role.checkCost(CostTypeEnum::Diamonds, 10002, 2, true, price), 0);
    EXPECT_EQ(role.getDiamond(), 5u);
    EXPECT_NE(role.data().changeCounter, counter);
}

TEST_F(RoleTest, AnIndexOutOfRangeTouchesNothing) {
    role.record().exchange_points[0] = role.record().garden_plots = 0xFF;
    const role_base_info before = role.record();

    role.SetFreeNum(FreeNumTypeEnum{5}, 1);
    role.setFreeNum(FreeNumTypeEnum{-1}, 1);
    role.setExchangePoint(ExchangePointTypeEnum{2}, 1);
    role.setGetEquipLevel(5, 1);
    role.SetVIPBuyState(0, true);
    role.SetVIPBuyState(33, true);
    role.UpdateUserLevel(200);

    EXPECT_EQ(std::memcmp(&before, &role.record(), sizeof before), 0);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum{5}), 0);
    EXPECT_EQ(role.getExchangePoint(ExchangePointTypeEnum{2}), 0u);
}

TEST_F(RoleTest, AGrantedCardCarriesItsReincarnationMaximumInItsAttributes) {
    role.addCard(kAnna, 55, RepGlmInfo(30, 40, 9, 6));
    EXPECT_EQ(cards().getDCard(55)->getRepGlm(), RepGlmInfo(30, 40, 0, 0));
    EXPECT_EQ(cards().getDCard(55)->getOrderMax(), 6);
}

TEST_F(RoleTest, UsingAProp) {
    Watcher watcher;
    role.setDelegate(&watcher);
    role.addCard(kEnergyDrink, 1, 0u);
    role.addCard(kRenameCard, 1, 0u);
    const Item* drink = cards().getSCard(kEnergyDrink);
    EXPECT_EQ(role.RequestConsumePropCard(cards().getSCard(kRenameCard)), PropUse::OpenRenameDialog);
    EXPECT_EQ(role.RequestConsumePropCard(drink), PropUse::Sent);

    watcher.sending = RoleDelegate::Sending::NotConnected;
    EXPECT_EQ(role.RequestConsumePropCard(drink), PropUse::Refused);
    EXPECT_EQ(watcher.error, Utility::QXTextData::GetString2(43));

    role.setEnergy(480);
    role.processUseProp({.kind = 2, .template_id = kEnergyDrink, .new_value = 530});
    EXPECT_EQ(watcher.flown, (decltype(watcher.flown){{50, EFlyTextType::Energy}}));
    EXPECT_EQ(role.getEnergy(), 500u);
    EXPECT_EQ(role.RequestConsumePropCard(drink), PropUse::Refused);
    EXPECT_EQ(watcher.error, Utility::QXTextData::GetString2(42));
}

TEST_F(RoleTest, GlamourSetsLuckAndCostsExperience) {
    EXPECT_EQ(role.AddGlam(-250, false), -100);
    EXPECT_EQ(role.GetFortune(), 0);
    uint32_t experience = 301;
    calcExprBySexyValue(role.GetGlam(), experience);
    EXPECT_EQ(experience, 150u);

    EXPECT_EQ(role.AddGlam(INT32_MAX, false), 100);
    EXPECT_EQ(role.GetFortune(), 50);
    calcExprBySexyValue(role.GetGlam(), experience);
    EXPECT_EQ(experience, 150u);
}

TEST(RoleTexts, TimesAreNotPadded) {
    EXPECT_EQ(Role::getTimeStr(3725, true), "1:2:5");
    EXPECT_EQ(Role::getTimeStr(3725, false), "2:5");
}

}  // namespace
