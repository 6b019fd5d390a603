/*
 * Tests the building screens by acting as the server: a button is tapped, the messages sent are
 * compared, and an answer is delivered by hand. The helpers build the answers' bytes, and
 * openInterior brings a test inside a building with a chosen tray. Reading sent() also takes the
 * messages away, so each check sees what was sent since the one before. The coins, the tray and
 * the building levels live in the shared role and shop data, from which the screens draw.
 */
#include "GameLogicInfo.h"
#include "GetEquipData.h"
#include "QXDialog.h"
#include "QXExchangeCardDialog.h"
#include "QXGetEquipScene.h"
#include "QXGetEquipUI.h"
#include "QXMicroCardUI.h"
#include "ScreenTest.h"
#include "Toolkit.h"

namespace {

using QXGame::Logic;

constexpr uint8_t kHouseInvest = 1;
constexpr uint32_t kTeaHouse = 130101, kHut = 140101, kMansion = 140601;

std::string trayCard(uint32_t goodsId, uint32_t templateId) {
    // A goods record is 29 bytes long, with the goods id at offset 0 and the template id at 4.
    return test::record(29, {{0, test::u32(goodsId)}, {4, test::u32(templateId)}});
}

// Writes a count in one byte and then one record for each template, numbering the goods upward
// from firstGoods. Two templates from 1 on give goods 1 and 2, in 1 + 2 * 29 = 59 bytes.
std::string cards(uint32_t firstGoods, std::initializer_list<uint32_t> templates) {
    std::string body = test::u8(static_cast<uint8_t>(templates.size()));
    for (const uint32_t templateId : templates) body += trayCard(firstGoods++, templateId);
    return body;
}

// Keeps just the commands, so that a single comparison checks their number and order as well.
std::vector<uint16_t> commandsOf(const std::vector<test::SentMessage>& messages) {
    std::vector<uint16_t> commands;
    for (const auto& message : messages) commands.push_back(message.command);
    return commands;
}

class Buildings : public test::ScreenTest {
protected:
    void SetUp() override { role.setCoin(100000); }

    /// Inside the house-invest building, whose tray the server says holds these.
    void openInterior(std::string tray = test::u8(0)) {
        connect();
        Logic().cardShop().building = kHouseInvest;
        PushScene(QXGetEquipUI::scene());
        wait(0.1);
        // Entering asks the server for the tray and nothing else. The answer below repeats the
        // building and ends with the tray, by default a count of zero.
        ASSERT_EQ(commandsOf(sent()), std::vector<uint16_t>{uint16_t(Cmd::EnterBuyEquip)});
        deliver(Cmd::EnterBuyEquip, 0, test::u8(kHouseInvest) + test::u8(1) + tray);
        wait(0.1);
    }
    static size_t shownCards() { return findAll<QXMicroCardUI>().size(); }
};

TEST_F(Buildings, AutoFillStopsWhileASaleIsOut) {
    openInterior();
    tap("onFullScreen");
    ASSERT_EQ(commandsOf(sent()), std::vector<uint16_t>{uint16_t(Cmd::BuyCard)});
    // The purchase cost 300 and brings two goods, which now fly to the tray. Filling would go on
    // buying when they land.
    deliver(Cmd::BuyCard, 0, test::u32(99700) + test::u8(1) + cards(1, {kTeaHouse, kHut}));

    // Half way through the flight the player sells; the flight's end must not buy on the sale's wait.
    wait(0.2);
    tap("onSaleAll");
    wait(1);
    EXPECT_EQ(commandsOf(sent()), std::vector<uint16_t>{uint16_t(Cmd::SaleCards)});
    deliver(Cmd::SaleCards, 0, test::u32(99850));
    wait(1.5);
    EXPECT_TRUE(Logic().cardShop().tray.empty());
    // The sale has been answered and the tray is empty again, yet nothing more is bought: selling
    // ended the filling for good, not just for the time of the wait.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(role.getCoin(), 99850u);
}

TEST_F(Buildings, ARefusedPickUpOnClosingKeepsTheBuildingOpen) {
    openInterior(cards(1, {kTeaHouse, kHut}));
    tap("onClose");
    EXPECT_EQ(commandsOf(sent()), std::vector<uint16_t>{uint16_t(Cmd::AdoptCards)});
    // Closing first picks up what is in the tray. With no free slots the server refuses, and the
    // intention to close has to be forgotten with it.
    deliver(Cmd::AdoptCards, ResultCode::CardSlotsFull);
    wait(1);

    tap(findAll<QXMicroCardUI>().front()->positionInWorld());
    wait(0.5);
    tap("onButtonRightClick");
    EXPECT_EQ(commandsOf(sent()), std::vector<uint16_t>{uint16_t(Cmd::AdoptCards)});
    // This pick-up succeeds, but it was asked for by the player on one card. Were the earlier
    // closing still remembered, the building would shut here.
    deliver(Cmd::AdoptCards, 0, test::u8(1) + test::u32(9001) + test::u32(1));
    wait(1.5);
    EXPECT_TRUE(find<QXGetEquipUI>());
    EXPECT_EQ(Logic().cardShop().tray.size(), 1u);
}

TEST_F(Buildings, ATrayOfTwentyShowsFourteenAndIsPickedUpWhole) {
    std::string tray = test::u8(20);
    for (uint32_t i = 1; i <= 20; ++i) tray += trayCard(i, kHut);
    openInterior(tray);
    EXPECT_EQ(shownCards(), 14u);
    tap("onPickAll");
    const auto pickUp = sent();
    ASSERT_EQ(pickUp.size(), 1u);
    // One byte for the count and four for each goods id, 81 in all: the six goods that are not
    // shown are picked up too.
    EXPECT_EQ(pickUp[0].body.size(), 1u + 20 * 4);
    EXPECT_EQ(pickUp[0].body[0], 20);
}

TEST_F(Buildings, SellAllKeepsTheTwoBestStarsOfTheBuilding) {
    // The level is set before entering, since it decides which stars the building can give and so
    // which goods are kept.
    role.setGetEquipLevel(kHouseInvest, 3);
    openInterior(cards(1, {kHut, 140301, 140501, kMansion, 140701}));
    tap("onSaleAll");
    const auto sale = sent();
    ASSERT_EQ(sale.size(), 1u);
    // Goods 4 and 5 hold the two best stars and stay. The three others are sold by goods id, in
    // tray order.
    EXPECT_EQ(sale[0].body, test::u8(3) + test::u32(1) + test::u32(2) + test::u32(3));
}

TEST_F(Buildings, TheRaiseButtonsComeBackToTheirPlaces) {
    role.setLevel(50);
    for (int type = 1; type <= 4; ++type) role.setGetEquipLevel(type, 1);
    PushScene(QXGetEquipScene::scene());
    wait(0.1);
    auto* raise = find<engine::Button>("m_pUpLevel3");
    ASSERT_TRUE(raise);
    constexpr float kHomeY = 50;  // as the layout places it
    // Each visit ends half way up a bounce.
    for (int visit = 0; visit < 10; ++visit) {
        wait(0.45);
        // Makes sure the visit really interrupts a bounce. If the button took the place where it
        // was stopped as its new home, it would climb a little with each of the ten visits.
        ASSERT_GT(raise->position().y, kHomeY + 1);
        engine::director().pushScene(engine::Scene::with(engine::make<engine::Layer>()));
        wait(0.1);
        engine::director().popScene();
        frame();
        // One frame has passed since the return, so the new bounce may already have lifted the
        // button slightly.
        EXPECT_NEAR(raise->position().y, kHomeY, 1);
    }
}

TEST_F(Buildings, AGoodsThatIsNoEquipmentDoesNothing) {
    connect();
    const one_prop_reward girl{.template_id = 11104, .card_id = 7, .attributes = {}};
    auto* row = place(QXExchangeCard::CreateCard(&girl, nullptr));
    EXPECT_FALSE(row->isVisible());
    // The row is hidden, so its handlers are called directly. They too must neither send a message
    // nor open a dialog.
    row->onExchange();
    row->onInfoClick();
    wait(0.5);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(find<QXDialog>());
}

TEST_F(Buildings, TheExchangeCountsPointsInTenThousands) {
    EXPECT_EQ(QXExchangeCardDialog::PointsText(99999), "99999");
    EXPECT_EQ(QXExchangeCardDialog::PointsText(100000), "10万");
    // Whole ten thousands are shown from 100000 on, with the rest cut off: 123456 / 10000 gives
    // 12.
    EXPECT_EQ(QXExchangeCardDialog::PointsText(123456), "12万");
}

}  // namespace
