/*
 * Checks how a role uses and counts a stack of three drinks, and how its flash girl countdown
 * survives a reload. The fixture fills the card table before it adds the stack, and each test
 * starts from that state.
 */
#include "CardTables.h"
#include "ClientTest.h"
#include "MeetGirlData.h"
#include "QXTextData.h"
#include "TableRows.h"

namespace {

constexpr uint32_t kDrink = 0x0501;

class PlayerRole : public test::ClientTest {
protected:
    PlayerRole() {
        test::fill<QXCardTable>({test::row(kDrink, kCardUsableProp, "Drink", 0, "", 1, 1, 4, 2, 50, "", "")});
        role.addCard(kDrink, 3, 0u);
    }
};

TEST_F(PlayerRole, SendsAPropsUseOrSaysWhyNot) {
    const Item* drink = role.inventory().getSCard(kDrink);
    EXPECT_EQ(role.RequestConsumePropCard(drink), PropUse::Sent);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, 0x2417);
    EXPECT_EQ(requests[0].body, test::hex("01 05 00 00"));

    connection.CloseConnect();
    EXPECT_EQ(role.RequestConsumePropCard(drink), PropUse::Refused);
    ASSERT_EQ(seen.toasts.size(), 1u);
    EXPECT_EQ(seen.toasts[0].text, Utility::QXTextData::GetString2(43));
}

TEST_F(PlayerRole, CountsWithTheGameState) {
    // Gifts already given count against the stack: 3 - 2 = 1.
    logic.metGirls().givenGifts[kDrink] = 2;
    EXPECT_EQ(role.getLeftSCardNum(kDrink), 1u);

    role.ResetFlashGirlLeftTime();
    engine::Clock::advance(100);
    // The stamp is wiped and must come back from the saved data. With 100 seconds gone, 200 of the
    // 300 remain.
    logic.flashGirlStamp = 0;
    center.LoadGameLogicInfo(QXGame::ESaveDataFlag::Main);
    EXPECT_EQ(role.getFlashGirlLeftTime(), 200);
}

}  // namespace
