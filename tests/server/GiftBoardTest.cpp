/*
 * Throws on the gift board and compares the card, the balance and the next target in the reply
 * with what the server reports later. A throw moves the piece to a target that was already fixed,
 * and its reply names the following one. Tests therefore read the target and its card before they
 * buy, and enter the board again to see the server's side.
 */
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "MissionState.h"
#include "ServerTest.h"
#include "ValueOf.h"

namespace {

constexpr int kSquares = 12;
constexpr uint32_t kCoinsPerThrow = 100, kEnergyPerThrow = 2;

class GiftBoard : public test::ServerTest {
protected:
    GiftBoard() {
        enterNewRole();
        EXPECT_EQ(enterBoard(), 0);
    }

    QXGame::SGiftMissionRTState& board() { return logic.giftBoard(); }
    int enterBoard() { return ask(NetWorker::SendSingleRequestCMD(Cmd::EnterGift)); }
    int buy(GiftOptType option, CostTypeEnum cost = CostTypeEnum::Coins) {
        return ask(NetWorker::RequestBuyGift(option, cost));
    }
    /// Where the board stands on the server.
    std::pair<int, int> squares() {
        // Entering again fetches the board, so the pair is the server's and not what the client
        // worked out from the last throw.
        enterBoard();
        return {board().currentSquare, board().targetSquare};
    }
};

TEST_F(GiftBoard, AThrowLandsOnTheTargetAndItsGiftCanBePickedUp) {
    const int from = board().currentSquare, to = board().targetSquare;
    // Adding the board's size keeps the distance positive across the start: from 10 to 3 gives (3
    // - 10 + 12) % 12 = 5.
    const int distance = (to - from + kSquares) % kSquares;
    EXPECT_GE(distance, 1);
    EXPECT_LE(distance, 6);
    // Squares beyond 6 share a counter with the square opposite: 7 uses counter 5, 8 uses 4 and 11
    // uses 1. Twelve squares thus need only the counters 0 to 6.
    const int counter = to < 7 ? to : kSquares - to;
    const uint32_t gift = board().counterCards.at(counter);
    const uint32_t coins = role.getCoin();

    ASSERT_EQ(buy(GiftOptType::PickUp), 0);
    const buy_gift_res reply = board().lastThrow;
    EXPECT_EQ(uint32_t{reply.old_card}, gift);
    EXPECT_EQ(valueOf(reply.balance), coins - kCoinsPerThrow);
    EXPECT_LT(valueOf(reply.next_square), kSquares);

    restart();
    enter();
    EXPECT_EQ(owned(gift), 1u);
    EXPECT_EQ(role.getCoin(), coins - kCoinsPerThrow);
    // The piece stands on its former target, and the new target is the one the reply announced.
    EXPECT_EQ(squares(), std::pair(to, int(reply.next_square)));
    EXPECT_EQ(board().counterCards.at(counter), valueOf(reply.new_card));
}

TEST_F(GiftBoard, ARefusedThrowLeavesTheBoardAndTheBalancesAsTheyWere) {
    const auto before = squares();
    const std::vector<uint32_t> counters = board().counterCards;

    // One coin short of a throw, and the energy staged next is one short as well.
    stage("coins 99");
    EXPECT_EQ(buy(GiftOptType::PickUp), ResultCode::NotEnoughCoins);
    stage("energy 1");
    EXPECT_EQ(buy(GiftOptType::PickUp, CostTypeEnum::Energy), ResultCode::EnergySyncFailed);
    // Energy is now plentiful, so only the missing diamonds can stop the paid star-up.
    stage("energy 500");
    stage("diamonds 0");
    EXPECT_EQ(buy(GiftOptType::PaidStarUp, CostTypeEnum::Energy), ResultCode::NotEnoughDiamonds);
    EXPECT_EQ(buy(GiftOptType(4), CostTypeEnum::Energy), ResultCode::NoSuchGiftTaskOperation);
    EXPECT_EQ(buy(GiftOptType::PickUp, CostTypeEnum::Diamonds), ResultCode::NoSuchCostType);

    EXPECT_EQ(squares(), before);
    EXPECT_EQ(board().counterCards, counters);
    EXPECT_EQ(role.getCoin(), 99u);
    EXPECT_EQ(role.getEnergy(), 500u);
}

TEST_F(GiftBoard, AStarUpIsPaidWithEnergyAndLeavesTheBetterCardOrTheSameOne) {
    stage("energy 500");
    for (int throwCount = 0; throwCount < 20; ++throwCount) {
        // Worked out before buying, since the throw moves the target on and puts another card on
        // this counter.
        const int counter = board().targetSquare < 7 ? board().targetSquare : kSquares - board().targetSquare;
        const uint32_t gift = board().counterCards.at(counter);
        ASSERT_EQ(buy(GiftOptType::StarUp, CostTypeEnum::Energy), 0);
        const buy_gift_res reply = board().lastThrow;
        EXPECT_EQ(uint32_t{reply.old_card}, gift);
        EXPECT_EQ(valueOf(reply.balance), 500 - kEnergyPerThrow * (throwCount + 1));
        const uint16_t before = QXCardTable::getInstance()->getCardStar(gift);
        const uint16_t after = QXCardTable::getInstance()->getCardStar(reply.new_card);
        // Either outcome is allowed, as the star-up may fail; a new card must be exactly one star
        // better.
        EXPECT_TRUE(reply.new_card == gift || after == before + 1);
        enterBoard();
        EXPECT_EQ(board().counterCards.at(counter), valueOf(reply.new_card));
    }
    EXPECT_EQ(owned(board().counterCards[0]), 0u);  // nothing was picked up
}

}  // namespace
