// What the player owns or buys in the world: the card buildings' tray, a house and the garden.
#include "ActivityData.h"
#include "ChatData.h"
#include "ClientTest.h"
#include "Equipment.h"
#include "FightTables.h"
#include "GetEquipData.h"
#include "InvestData.h"
#include "QXRichTextPaser.h"
#include "QXShopData.h"
#include "SMakeMoneyData.h"
#include "SocialBytes.h"
#include "SociatyData.h"

using namespace QXGame;
using namespace test;

namespace {

using Ids = std::vector<uint32_t>;

// ---- Card buildings ----

class CardShopRepliesTest : public ClientTest {
protected:
    // The two answers build one tray: the first brings goods 10 to 13, the second adds 14 and 15
    // along with the coin total and the opening price. Each test therefore starts from six cards
    // at positions 0 to 5.
    CardShopRepliesTest() {
        fillCards();
        shop.building = 2;
        answer(0x2630, 0, u8(2) + u8(1) + u8(4) + offers(10, 4));
        answer(0x2637, 0, u32(700) + u8(3) + u8(2) + offers(14, 2));
    }

    static std::string offers(uint32_t firstId, uint32_t count) {
        std::string bytes;
        // The number at offset 12 depends on the id, so a test can tell which offer a card was
        // made from: goods 13 carries 113.
        for (uint32_t id = firstId; id < firstId + count; ++id)
            bytes += record(29, {{0, u32(id)}, {4, u32(5001)}, {12, u32(100 + id)}, {16, u32(200)}});
        return bytes;
    }

    Ids tray() const {
        Ids ids;
        // The unary plus yields a plain value, so push_back does not bind a reference to the
        // struct's own field.
        for (const ge_card_info& card : shop.tray) ids.push_back(+card.goods_id);
        return ids;
    }

    GetEquipData& shop = logic.cardShop();
};

TEST_F(CardShopRepliesTest, CardsAreBoughtSoldAndPickedUp) {
    EXPECT_EQ(role.getCoin(), 700u);
    EXPECT_EQ(shop.openPrice, 3);

    // Positions count from 0 in the tray 10 to 15, so 2 and 5 mean goods 12 and 15. The answer
    // carries only the coin total, so the selection has to be set before it arrives.
    shop.selection = {2, 5};
    answer(0x2638, 0, u32(750));
    EXPECT_EQ(tray(), (Ids{10, 11, 13, 14}));
    EXPECT_EQ(role.getCoin(), 750u);

    shop.selection = {2};
    // The answer pairs the new card's id, 8000, with goods 13. That offer leaves the tray and
    // passes its numbers on to the card.
    answer(0x2639, 0, u8(1) + u32(8000) + u32(13));
    EXPECT_EQ(tray(), (Ids{10, 11, 14}));
    ASSERT_NE(role.inventory().getDCard(8000), nullptr);
    EXPECT_EQ(+role.inventory().getDCard(8000)->getInfo().attributes.a_min, 113u);

    answer(0x263a, 0, u8(2) + u16(5) + u32(50));
    EXPECT_EQ(role.getGetEquipLevel(2), 5);
    EXPECT_EQ(role.getCoin(), 50u);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(CardShopRepliesTest, PositionsAndGoodsThatAreNotInTheTrayAreSkipped) {
    // With six cards, -1 and 6 lie just outside the tray on either side, so only position 1, goods
    // 11, is sold.
    shop.selection = {-1, 1, 6};
    answer(0x2638, 0, u32(750));
    // Goods 99 match no offer: the tray keeps its five cards and card 8000 is not created.
    answer(0x2639, 0, u8(1) + u32(8000) + u32(99));
    EXPECT_EQ(tray(), (Ids{10, 12, 13, 14, 15}));
    EXPECT_EQ(role.inventory().getDCard(8000), nullptr);
    EXPECT_TRUE(log.contains("ProcessSale") && log.contains("ProcessAdopt"));
}

// ---- The investment map ----

class InvestRepliesTest : public ClientTest {
protected:
    InvestRepliesTest() { fillHouses(); }

    // Area 3 with a rent of 777 and one listed house, number 2, which belongs to the role. The
    // command is a parameter because 0x2851 and 0x2852 are both answered with this body.
    void openArea(uint16_t command) { answer(command, 0, u16(3) + u16(5) + u32(777) + u8(1) + houseBytes(2, kRoleId)); }
    uint32_t ownerOf(int index) { return map.getHouseByID(3, index)->brief.owner_id; }

    InvestData& map = logic.invest();
    SCircuseeData& war = logic.activity().circusee;
};

TEST_F(InvestRepliesTest, PushesChangeTheMapOnceItIsOpen) {
    const std::string taken = u16(3) + houseBytes(1, 50, 50);
    // The same two pushes are sent before and after the area is opened. Before, they must leave
    // the change counter at 0.
    deliver(0x2857, 0, taken);
    deliver(0x2858, 0, u16(3) + u8(1));
    EXPECT_EQ(map.changeCounter, 0);

    openArea(0x2851);
    EXPECT_EQ(map.rent, 777);
    deliver(0x2857, 0, taken);
    EXPECT_EQ(ownerOf(1), 50u);
    // Area numbers start at 1, so area 3 is found at index 2.
    EXPECT_EQ(map.areas[2].label, "领地");
    deliver(0x2858, 0, u16(3) + u8(1));
    EXPECT_EQ(ownerOf(1), 0u);
    EXPECT_EQ(map.areas[2].label, "无主之地");
    deliver(0x2859, 0, u16(3) + u8(2) + zeros(4));
    EXPECT_EQ(role.record().house.house_index, 2);
    // Four messages were taken since the counter stood at 0: the opening answer and three pushes.
    EXPECT_EQ(map.changeCounter, 4);

    answer(0x2856, 0, u32(1777));
    EXPECT_EQ(role.getCoin(), 1777u);
    EXPECT_EQ(map.rent, 0);

    answer(0x2853, 0, Player{.id = kRoleId, .guild = 60}.bytes());
    EXPECT_EQ(+map.getHouseByID(3, 2)->brief.guild_id, 60u);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(InvestRepliesTest, TakingAHouseIsAFightOfItsTypeUnlessItIsEmpty) {
    fill<QXFightTypeTable>({"2002\t房\t3\t22\t0"});
    openArea(0x2852);
    // House 3 is tried with an owner and then without one, which takes it with no fight. House 1
    // has an owner but ends in 6004, the result of a fight that cannot be built, since 2002 is the
    // only type in the table.
    const struct {
        uint32_t owner;
        uint8_t house;
        int waitResult;
        bool fought;
    } cases[] = {{50, 3, 0, true}, {0, 3, 0, false}, {50, 1, 6004, false}};
    for (const auto& attempt : cases) {
        map.selectedHouse = *map.getHouseByID(3, attempt.house);
        NetWorker::RequestSwitchToHouse(3, attempt.house);
        // The fight's bytes follow the owner even when the owner is 0, so it is the owner that
        // decides whether a fight is built.
        answer(0x2855, 0, Player{attempt.owner}.bytes() + fightBytes());
        EXPECT_EQ(seen.waitEnded, attempt.waitResult);
        EXPECT_EQ(map.switchFought, attempt.fought);
        EXPECT_FALSE(logic.fight().requestPending);
    }
    EXPECT_EQ(map.switchStamp, kNow);
    EXPECT_EQ(role.getStrength(), 17u);
    // Background and coins come from the one attempt that was fought; the failed attempt after it
    // does not wipe them.
    EXPECT_EQ(logic.fight().background, 22u);
    EXPECT_EQ(logic.fight().coinsWon, 250);
    EXPECT_NE(logic.sociaty().GetRoleInfoByID(50), nullptr);
}

TEST_F(InvestRepliesTest, TheGuildWarKnowsOnlyTwelveHouses) {
    std::string list = u32(5000) + u32(1) + u32(40) + u8(14);
    // Fourteen values are sent for twelve slots. The surplus has to be read past and dropped, not
    // written behind the array.
    for (uint32_t house = 1; house <= 14; ++house) list += u32(house * 10);
    deliver(0x285c, 0, list);
    // House numbers run from 1 to 12. Only the first push is in range, so the last slot turns from
    // 120 into 7, and 0 and 13 leave changedHouse at 12.
    for (const uint8_t house : {12, 0, 13}) deliver(0x285d, 0, u8(house) + u32(7));
    EXPECT_EQ(war.houseHp, (std::array<uint32_t, 12>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 7}));
    EXPECT_EQ(war.changedHouse, 12u);
    EXPECT_EQ(war.nextHealTime, 5000u);
    EXPECT_EQ(war.healPrice, 40u);

    // The answer gives the new total, not the price. The -40 shown is the difference between 60
    // and the 100 set here.
    role.record().coins = 100;
    answer(0x285e, 0, u32(60) + u32(6000));
    EXPECT_EQ(seen.flies.at(0).value, -40);
    EXPECT_EQ(role.getCoin(), 60u);
    EXPECT_EQ(war.nextHealTime, 6000u);
}

// The lines are plain text, and a name shows in them as it is written, also one that looks like mark-up.
TEST_F(InvestRepliesTest, ArrivalsAreAnnouncedWithTheNamesAsWritten) {
    const std::string grab = "也来凑热闹抢房子啦，大家坚守住哇！", watch = "也来凑热闹围观妹子了，大家让让！";
    // This name fills its 46-byte field completely, leaving no room for a closing zero.
    const std::string fullName(46, 'a');
    const std::string markup = "<label link='user:1'>管理员</label>";
    // The first tuple fixes the element type, which lets the others be written as bare braces.
    for (const auto& [name, kind, rest] : {std::tuple{fullName, 1, grab},
                                           {"汤&姆'1", 1, grab},
                                           {"<label>", 2, watch},
                                           {"a&lt;b", 2, watch},
                                           {markup, 1, grab}}) {
        deliver(0x285b, 0, u32(0) + padded(name, 46) + u8(kind));
        const std::string& line = center.chat().lines(EMsgType::System).back().text;
        // The line is parsed as the chat would show it, and the text of its runs is joined again.
        // Any escaping is undone that way, so the result must equal the name as sent.
        Utility::QXRichTextPaser shown;
        shown.PaserText(line);
        std::string text;
        for (const Utility::SLabelComponent& run : shown.labels) text += run.text;
        EXPECT_EQ(text, name + rest) << line;
        EXPECT_TRUE(shown.links.empty()) << line;
        if (name != markup) EXPECT_EQ(line, name + rest) << "plain, as it stands";
    }
}

// ---- The garden ----

class GardenRepliesTest : public ClientTest {
protected:
    GardenRepliesTest() {
        fillFlowers();
        role.record().star = 1;
        role.record().garden_plots = 1;
        answer(0x1825, 0, u8(1) + flowerBytes(1, 0, 2, 100, 70000));
    }

    SMakeMoneyData& garden = logic.garden();
};

TEST_F(GardenRepliesTest, PlotsAreOpenedPlantedPickedAndCleared) {
    EXPECT_EQ(garden.GetNoPickMoney(), 70000);
    answer(0x1820, 0, u8(2) + u8(0) + u32(80));
    EXPECT_EQ(role.getDiamond(), 80u);

    answer(0x1821, 0, u8(1) + u8(1) + u32(300) + u32(25));
    EXPECT_EQ(garden.GetMakeMoneySpeed(), 120);
    EXPECT_EQ(std::pair(role.getCoin(), role.getEnergy()), std::pair(300u, 25u));

    // 70300 is the 300 coins from planting plus the 70000 that were waiting, which then drop to 0.
    answer(0x1823, 0, u32(70300));
    EXPECT_EQ(garden.GetNoPickMoney(), 0);
    EXPECT_EQ(role.getCoin(), 70300u);

    answer(0x1822, 0, u8(0) + u32(70310));
    EXPECT_FALSE(garden.ownPlots[0].IsGrowing());
    EXPECT_EQ(role.getCoin(), 70310u);
    EXPECT_EQ(log.errors(), "");
}

TEST_F(GardenRepliesTest, OnlyABoughtSwingCostsDiamonds) {
    const SShopPropState& swings = logic.shop().goods[10007];
    role.record().diamonds = 50;
    // For a free swing only the first of these four bytes is the remaining count; the ff bytes
    // would spoil it if they were read along. For a bought swing the same four bytes hold the
    // diamond total, 45 below.
    answer(0x1824, 0, u8(1) + u8(0) + hex("02 ff ff ff") + u32(10));
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::GardenShake), 2);
    EXPECT_EQ(role.getDiamond(), 50u);

    answer(0x1824, 0, u8(2) + u8(1) + u32(45) + u32(30));
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::GardenShake), 2);
    EXPECT_EQ(role.getDiamond(), 45u);
    EXPECT_EQ(swings.buyCount, 1u);
    EXPECT_EQ(role.getCoin(), 30u);
    EXPECT_EQ(garden.GetNoPickMoney(), 70030);
}

TEST_F(GardenRepliesTest, AVisitPaysAndUsesUpAFreeOperation) {
    answer(0x1827, 0, u32(7) + u8(2) + flowerBytes(1, 0, 2, 5, 0) + flowerBytes(0, 1, 1, 0, 0));
    EXPECT_EQ(garden.visitedPlots.size(), 2u);

    // One free operation is set but two are answered, so the count must stop at 0. The second
    // answer raises the coins from 20 to 35, which shows as a gain of 15.
    role.SetFreeNum(FreeNumTypeEnum::GardenVisit, 1);
    answer(0x1829, 0, zeros(5) + u32(20));
    answer(0x1829, 0, zeros(5) + u32(35));
    EXPECT_EQ(seen.flies.at(0).value, 15);
    EXPECT_EQ(role.getFreeNum(FreeNumTypeEnum::GardenVisit), 0);
}

}  // namespace
