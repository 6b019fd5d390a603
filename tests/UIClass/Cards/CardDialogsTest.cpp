/*
 * Drives the card dialogs and the star-up dialog through one shared manager and checks what each
 * showing puts on the screen. The fixture passes itself as the delegate where a press matters and
 * collects the presses in chosen. Showings follow one another within a test, so anything that one
 * leaves behind would turn up in the next.
 */
#include "GirlTables.h"
#include "QXDialogManager.h"
#include "QXStarUpDialog.h"
#include "ScreenTest.h"
#include "TableRows.h"

namespace {

constexpr uint32_t kSunflower = 200102, kRoses = 200103;

class CardDialogs : public test::ScreenTest, public QXDialogDelegate {
protected:
    void onButtonClick(QXDialogButtonType button) override { chosen.push_back(button); }
    static void close() {
        wait(0.6);
        tap("onButtonCloseClick");
    }
    static engine::Button& button(std::string_view name) { return *find<engine::Button>(name); }

    QXDialogManager& dialogs = QXDialogManager::GetSingletion();
    std::vector<QXDialogButtonType> chosen;
};

// The same girl comes first as an owned card of grade 4 and last as a bare template id, with a
// child in between. Her cap must read 200 and then 50, so the owned card's grade may not carry
// over.
TEST_F(CardDialogs, AGirlAChildAndATemplateLeaveNothingOfEachOther) {
    card(11304)->getInfo().grade = 4;
    dialogs.ShowCardDialog(card(11304));
    EXPECT_EQ(textOf("m_pPingZhiUI"), "极品");
    EXPECT_EQ(find("m_pPingZhiUI")->color(), (engine::Color{253, 181, 60}));
    EXPECT_EQ(textOf("m_pPingZhiDescUI"), "升级上限200");
    EXPECT_EQ(textOf("m_pAtrrName"), "伤害");
    EXPECT_TRUE(shows("高压水龙") && shows("小书虫"));
    close();

    dialogs.ShowCardDialog(1102);
    EXPECT_EQ(textOf("m_pAtrrName"), "身价");
    EXPECT_TRUE(shows("两小无猜") && shows("林小满"));
    EXPECT_FALSE(shows("高压水龙") || find("m_pSkillTip") || find("m_pNoBirthTip"));
    close();

    dialogs.ShowCardDialog(11304);
    EXPECT_EQ(textOf("m_pPingZhiDescUI"), "升级上限50");
    close();
}

TEST_F(CardDialogs, EquipmentPropsAndGiftsHaveTheirOwn) {
    dialogs.ShowCardDialog(card(130101), ECardDialogType::SellReceive, this);
    EXPECT_EQ(textOf("m_pAttributeName"), "属性");
    EXPECT_TRUE(shows("白手起家"));
    wait(0.6);
    tap("onButtonRightClick");
    EXPECT_EQ(chosen, std::vector{QXDialogButtonType::Right});

    // No delegate is passed from here on, so chosen must still hold just the one earlier press at
    // the end.
    dialogs.ShowCardDialog(role.inventory().getSCard(141501));
    EXPECT_EQ(textOf("m_pUsageUI"), "使用后恢复10点体力");
    EXPECT_FALSE(find("m_pRightButton"));
    close();
    dialogs.ShowCardDialog(kRoses);
    EXPECT_NE(textOf("m_pUsageUI"), "使用后恢复10点体力");
    close();
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(dialogs.ShowCardDialog(424242));
}

TEST_F(CardDialogs, EachShowingAppliesItsTip) {
    // PickUp comes twice to check that an unchanged tip is applied again, and None comes last so
    // that a leftover tint or text would be noticed.
    for (const auto tip :
         {EStarUpTipType::PickUp, EStarUpTipType::PickUp, EStarUpTipType::StarUp, EStarUpTipType::None}) {
        dialogs.ShowUpStar(kSunflower, tip, this);
        wait(0.6);
        EXPECT_EQ(button("m_pLeftButton").color() != engine::kWhite, tip == EStarUpTipType::PickUp);
        EXPECT_EQ(button("m_pRightButton").color() != engine::kWhite, tip == EStarUpTipType::StarUp);
        EXPECT_EQ(shows("建议您选择“拾取”"), tip == EStarUpTipType::PickUp);
        EXPECT_EQ(shows("建议您选择“升星”"), tip == EStarUpTipType::StarUp);
        close();
    }
}

TEST_F(CardDialogs, AStarUpIsOfferedOnlyWithANextStarAndPaidOnlyWithAPrice) {
    const auto offered = [this](uint32_t gift) {
        dialogs.ShowUpStar(gift, EStarUpTipType::None, this);
        // States and texts are copied into the tuple before the dialog is closed.
        const std::tuple offer{button("m_pMidButton").isEnabled(), button("m_pRightButton").isEnabled(),
                               textOf("m_pNeedDiamond") + textOf("m_pDiamondUpProp")};
        close();
        return offer;
    };
    EXPECT_EQ(offered(kSunflower), std::tuple(true, true, "15钻石成功率90%"));
    EXPECT_EQ(offered(kRoses), std::tuple(false, false, ""));
    // Without price rows the sunflower still has its next star, so the right button stays enabled
    // while the middle one and its text go.
    test::fill<QXBuyGiftTable>({});
    EXPECT_EQ(offered(kSunflower), std::tuple(false, true, ""));
}

}  // namespace
