/*
 * Runs the shop screen, its sale and prop dialogs and the card carousel against the shared shop
 * data. The fixture connects, sets the next refresh an hour ahead and acts as the dialogs'
 * delegate, so heard lists their results in order. Waits for the server are ended by hand with
 * endWait(), with or without an error code, after a test has put the outcome into the shop data.
 */
#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "QXCardCarousel.h"
#include "QXCardRewardDialog.h"
#include "QXFlashGirlCard.h"
#include "QXPropUseDialog.h"
#include "QXSaleDialog.h"
#include "QXShopGoodsCell.h"
#include "ScreenTest.h"

namespace {

using Tab = SalePropTypeEnum;

constexpr uint32_t kEnergyCharge = 103, kSweepTicket = 108, kLunchBox = 109, kRenameCard = 301;

class ShopScreen : public test::ScreenTest, public QXSaleDialogDelegate {
protected:
    ShopScreen() {
        connect();
        shop.UpdateData({.refresh_seconds = 3600});
    }

    void onSaleDailogEnd(int result) override { heard.push_back(result); }

    void open(Tab tab) {
        QXShopUI::showShop(tab);
        wait(0.1);
        // Stands in for the server's answer. The flag falls before the wait ends, so that the
        // screen finds the refresh finished, and sent() then drops the requests that opening
        // caused.
        shop.refreshPending = false;
        endWait();
        sent();
    }
    void offer(uint32_t goodsId) {
        QXSaleDialog::ShowDialog(this, goodsId);
        wait(1);
    }

    QXGame::QXShopData& shop = QXGame::Logic().shop();
    std::vector<int> heard;
};

TEST_F(ShopScreen, TheCountStopsAtWhatCanBeBought) {
    role.setEnergy(250);
    // Three of today's lunch boxes count as bought, which leaves 2 in the table below even with
    // 999 diamonds.
    shop.SetBuyCount(kLunchBox, 3);
    const struct {
        uint32_t goods, diamonds;
        int most;
    } cases[] = {{kRenameCard, 999, 9},
                 {kRenameCard, 50, 1},
                 {kLunchBox, 999, 2},
                 {kEnergyCharge, 999, 3},
                 {kSweepTicket, 9999, 255}};
    for (const auto& [goods, diamonds, most] : cases) {
        role.setDiamond(diamonds);
        offer(goods);
        // One press more than the limit, so ten for a limit of 9: at least one press comes when
        // the count can go no higher.
        for (int press = 0; press <= most; ++press) tap("onAdd");
        EXPECT_EQ(textOf("m_pBuyCount"), std::to_string(most)) << goods;
        tap("onCancel");
    }
}

TEST_F(ShopScreen, ARefusalForLackOfDiamondsLeadsToTheRechargeTab) {
    role.setDiamond(100);
    offer(kRenameCard);
    tap("onBuy");
    endWait(ResultCode::NotEnoughDiamonds);
    wait(1);
    tap("onYes");
    // The failed sale is reported first, and the dialog's end then adds a cancel, even though the
    // player said yes to recharging.
    EXPECT_EQ(heard, (std::vector<int>{kSaleFailed, kSaleCancelled}));
    EXPECT_FALSE(find<QXSaleDialog>());
    EXPECT_TRUE(find<QXShopUI>());
}

TEST_F(ShopScreen, TheDrawTipSaysWhatRanWhenItsPoolWasShown) {
    // The event has 2 seconds left: it still runs when the screen opens and is over after the wait
    // of 3. The tip changes only once a pool is picked again.
    QXGame::Logic().activity().UpdateActvityState({{{{QXGame::kGirlDrawActivity, 2}}}});
    open(Tab::GoddessDraw);
    EXPECT_TRUE(shows("限时特惠：十连抽必出靓卡！"));
    wait(3);
    EXPECT_TRUE(shows("限时特惠：十连抽必出靓卡！")) << "the event's end leaves the tip as it is";
    tap("m_pSelectButton2");
    EXPECT_TRUE(shows("十连抽额外送一次，共抽11次！"));
}

TEST_F(ShopScreen, APropInThePackageIsOfferedBeforeThePurchase) {
    QXPropUseDialog::ShowDialog(EUseOrBuyType::Coins, this);
    wait(1);
    EXPECT_TRUE(shows("金钱不足。您背包中还有“小钱袋”"));
    tap("onUse");
    endWait();
    EXPECT_EQ(heard, std::vector<int>{kSaleDone});
}

TEST_F(ShopScreen, ATipNarrowsTheRareCardsOnce) {
    shop.cardToFind = 3;
    // Listing another sub-tag leaves cardToFind alone. The first listing of the rare cards uses it
    // up, so the second has all 12 again.
    EXPECT_EQ(ListGoods(Tab::Props, 1).front(), kLunchBox);
    EXPECT_EQ(ListGoods(Tab::Props, kRareCardsSubTag), std::vector<uint32_t>{203});
    EXPECT_EQ(ListGoods(Tab::Props, kRareCardsSubTag).size(), 12u);
}

TEST_F(ShopScreen, OpenedDuringARefreshItWaitsForThatOne) {
    // The screen opens on a refresh that is already under way, and open() then ends it. The goods
    // must appear without a second request.
    shop.refreshPending = true;
    open(Tab::Props);
    EXPECT_TRUE(find<QXShopGoodsCell>());
}

TEST_F(ShopScreen, ADueRereadWaitsUntilThePurchaseIsOver) {
    open(Tab::Props);
    tap("onBuy");
    // Makes the refresh due at once, while the purchase dialog is still open.
    shop.refresh.Start(0);
    wait(3);
    EXPECT_TRUE(sent().empty());

    tap("onCancel");
    wait(1.1);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ShopScreen, EveryDrawnCardIsShownAlsoOffTheCarousel) {
    open(Tab::GoddessDraw);
    tap("onTenPick");
    // The cards must be in place before endWait(), as the screen takes the draw's result when the
    // wait ends.
    shop.drawnCards = {11001, 11504, 11503, 11002};
    endWait();
    tap("onClose");

    int shown = 0;
    // Looks once a second and taps away each card dialog it finds. A dialog that outlived its tap
    // would be counted twice and spoil the total of 4.
    for (int second = 0; second < 40; ++second) {
        wait(1);
        if (!find<QXCardRewardDialog>()) continue;
        ++shown;
        tap({240, 160});
    }
    EXPECT_EQ(shown, 4);
    tap("onClose");
    EXPECT_FALSE(find<QXShopUI>());
}

TEST_F(ShopScreen, EvenARingOfTwoStopsInTheMiddle) {
    const auto carousel = engine::make<QXCardCarousel>();
    scene().add(carousel)->Fill(std::vector<uint32_t>{1101, 1102});
    for (const bool quickly : {false, true}) {
        // Back to 0 in each round, so a roll that never calls back fails the check instead of
        // passing on the last round's value.
        float stoppedAt = 0;
        ASSERT_TRUE(carousel->RollTo(1102, quickly, [&](QXFlashGirlCard& card) { stoppedAt = card.position().x; }));
        wait(15);
        EXPECT_NEAR(stoppedAt, 248, 10);
        carousel->Release();
    }
}

}  // namespace
