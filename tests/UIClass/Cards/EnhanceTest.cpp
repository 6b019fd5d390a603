// The enhancement screen against a server whose part the tests play.
#include "QXCheerDialog.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXMicroCardUI.h"
#include "QXPropUseDialog.h"
#include "QXUplevelCardUI.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using namespace test;

namespace {

constexpr uint32_t kBarista = 11001, kStardust = 143101, kStarStone = 143102;

// Packs two ranges as four 32-bit numbers, 16 bytes in all. Negative values go through the
// unsigned conversion, so -3 is sent as 0xFFFFFFFD.
std::string block(int32_t aMin, int32_t aMax, int32_t bMin = 0, int32_t bMax = 0) {
    return u32(aMin) + u32(aMax) + u32(bMin) + u32(bMax);
}

class Enhance : public ScreenTest {
protected:
    /// The card is the only girl in the package.
    Enhance() {
        connect();
        for (const Card* girl : role.inventory().getAllCardInPackagebyType(kCardGirl))
            role.inventory().consumeCard(std::array{girl->getId()});
        // The member initialisers below have already run, so this card gets id 9001 and later ones
        // count up from there. Its range of 100 to 200 is the base for the numbers in the training
        // tests.
        fed = give(kBarista);
        fed->setRepGlm({100, 200, 0, 0});
        id = fed->getId();
    }
    // The focus state lives in the shared guider and outlasts the fixture, so a hint set by one
    // test would otherwise reach the next.
    ~Enhance() override { Guider().m_iFocusEquipState = kEquipNothing; }

    // Returns only the last card added. A change made through the result, such as a higher grade,
    // leaves the others of the same call as they were.
    Equipment* give(uint32_t templateId, int count = 1) {
        while (count-- > 0) role.addCard(templateId, ++lastId, RepGlmInfo{1, 2, 0, 1});
        return role.inventory().getDCard(lastId);
    }
    void open(int tab = 1, EnhanceType type = EnhanceType::Package) {
        PushScene(QXUplevelCardUI::scene(fed, type));
        wait(0.1);
        if (tab != 1) tap("m_pTypeButton" + std::to_string(tab));
    }
    static std::vector<QXMicroCardUI*> cells() { return findAll<QXMicroCardUI>(); }
    /// Taps the card of that entry of its list.
    static void pick(int entry) {
        // Uses the first table that has a cell for the entry. If there is none, the failure is
        // recorded but the test runs on.
        for (const QXTableView* table : findAll<QXTableView>())
            if (const auto* cell = table->CellOfEntry<QXMicroCardUI>(entry)) return tap(cell->boxInWorld().centre());
        ADD_FAILURE() << "no card " << entry;
    }
    static int picked() { return std::ranges::count_if(cells(), &QXMicroCardUI::IsSelected); }
    // Holds the card id, the new level 9, the new coin total 500, a further number and the new
    // range. That makes 32 bytes, which is why a cut at 31 is one byte short.
    std::string levelReply(uint32_t cardId) const { return u32(cardId) + u32(9) + u32(500) + u32(7) + block(150, 290); }
    // After the card id come the trained points, 12, and the new coin total, 700. The values are
    // changes in the reply to a roll but the finished range in the reply to a save.
    std::string trainReply(const std::string& values) const { return u32(id) + u32(12) + u32(700) + values; }

    Equipment* fed = nullptr;
    uint32_t id = 0;
    uint32_t lastId = 9000;
};

TEST_F(Enhance, AFeedingIsBookedAfterItsShowDuringWhichNothingCanBePressed) {
    give(kBarista, 3);
    open(1, EnhanceType::GirlSlot);
    pick(1);
    engine::Point flightStart;
    // The card's place is measured before the button is pressed, because the effect is later
    // compared with where the card was when the feeding began.
    for (const QXTableView* table : findAll<QXTableView>())
        if (const auto* cell = table->CellOfEntry<QXMicroCardUI>(1)) {
            flightStart = cell->positionInWorld() + engine::Point{cell->size().width / 2, 0};
            break;
        }
    const uint32_t coins = role.getCoin();
    tap("m_buttonUplevel");
    const auto request = sent();
    ASSERT_EQ(request.size(), 1u);
    // The body starts with the fed card's id and a one-byte count of materials; the ids of the
    // materials follow.
    EXPECT_EQ(request[0].body.substr(0, 5), u32(id) + u8(1));
    deliver(Cmd::CardEnhance, 0, levelReply(id));

    wait(0.2);
    ASSERT_EQ(findAll<QXUplevelEffect>().size(), 1u);
    EXPECT_EQ(find<QXUplevelEffect>()->position(), flightStart) << "from the middle of the card's lower edge";
    // The reply has arrived, but the effect is still running. Until it ends no press may send
    // anything, and the level, coins and list keep waiting for their update.
    for (const char* button : {"m_buttonUplevel", "m_pTypeButton4", "onButtonGouClick", "onCloseClick"}) tap(button);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(role.getCoin(), coins);

    wait(1.5);
    EXPECT_EQ(fed->getLevel(), 9);
    EXPECT_EQ(role.getCoin(), 500u);
    EXPECT_EQ(cells().size(), 2u);
    EXPECT_EQ(textOf("m_lableRepBeforeUL"), "290");
    EXPECT_TRUE(find<QXCheerDialog>() && shows("伤害上限"));
    EXPECT_FALSE(find<QXUplevelEffect>());
}

TEST_F(Enhance, AReplyForAnotherCardOrCutShortChangesNothingAndFreesTheScreen) {
    give(kBarista);
    open();
    // The second round also proves that the first bad reply released the screen, since it has to
    // pick and press again. The material must survive both rounds.
    for (const std::string& reply : {levelReply(id + 1), levelReply(id).substr(0, 31)}) {
        pick(0);
        tap("m_buttonUplevel");
        deliver(Cmd::CardEnhance, 0, reply);
        wait(2);
        EXPECT_EQ(fed->getLevel(), 1);
        EXPECT_EQ(cells().size(), 1u);
    }
    EXPECT_NE(takeErrors(), "");
    tap("onCloseClick");
    wait(0.1);
    EXPECT_FALSE(find<QXUplevelCardUI>() || QXGame::UI().uplevelCard);
}

TEST_F(Enhance, TheTickPicksCheapCardsWhileTheCoinsLast) {
    give(11301);
    give(kBarista, 3);
    role.setCoin(700);
    open();
    tap("onButtonGouClick");
    wait(1.1);
    ASSERT_TRUE(find<QXPropUseDialog>());
    tap("onCancel");
    wait(0.5);
    // The two picked cards cost 600 together. That leaves 100 of the 700 coins, so the tick stops
    // although more cards are there.
    EXPECT_EQ(picked(), 2);
    EXPECT_TRUE(shows("600"));

    tap("onButtonGouClick");
    EXPECT_EQ(picked(), 0);
    EXPECT_EQ(textOf("m_lableLevelAfterDeltaUL"), "+0");
}

// The count in the request is a single byte, so at most 255 of the 270 cards may go in: 5 bytes of
// head and 4 for each id make 1025.
TEST_F(Enhance, NoMoreMaterialsArePickedThanARequestCanCount) {
    fed->getInfo().grade = 4;
    role.setCoin(1'000'000);
    give(5001, 270);
    open();
    tap("onButtonGouClick");
    auto* table = find<QXTableView>("m_pCardTable");
    // Walks the list in steps of 8 up to entry 264, so cells shown along the way must not change
    // how many are picked.
    for (int entry = 0; entry < 270; entry += 8) table->ScrollToEntry(entry, false);
    tap("m_buttonUplevel");
    EXPECT_EQ(sent().at(0).body.size(), 5u + 4 * 255);
}

TEST_F(Enhance, PreciousMaterialsAreAskedAboutByTheBestOfThem) {
    give(11301)->getInfo().grade = 2;
    give(11304);
    open();
    pick(1);
    tap("m_buttonUplevel");
    wait(1.1);
    EXPECT_TRUE(shows("高星高档普通卡牌"));
    tap("onNo");
    wait(0.5);
    EXPECT_TRUE(sent().empty());

    pick(0);
    tap("m_buttonUplevel");
    wait(1.1);
    EXPECT_TRUE(shows("高星靓卡牌"));
    tap("onYes");
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(Enhance, TheUpgradeCountsGradesAndIsPricedByTheCardsOwnStar) {
    fed->getInfo().grade = 2;
    fed->getInfo().star = 3;
    give(kBarista, 2)->getInfo().grade = 2;
    open(2);
    // Needing 16 and lacking 11 means that 5 are counted, although only two cards were given. A
    // higher grade therefore makes a card count for more than one.
    EXPECT_EQ(textOf("m_labelAllCard"), "卡牌不足：需要16张，缺少11张");
    EXPECT_TRUE(shows("36000"));
    pick(0);
    tap("m_buttonUpgrade");
    EXPECT_TRUE(shows("升档所需卡数量还不够哦，亲"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Enhance, TheHintLeadsFromTheTickOverTheButtonToTheWayOut) {
    Guider().m_iFocusEquipState = kEquipCanEnhance;
    give(kBarista);
    open();
    // Looks only at direct children of the screen, and they must be visible and stand exactly at
    // the point. A hidden marker does not count.
    const auto isMarked = [](engine::Point point) {
        const auto& nodes = find<QXUplevelCardUI>()->children();
        return std::ranges::any_of(nodes, [&](auto& node) { return node->isVisible() && node->position() == point; });
    };
    ASSERT_TRUE(isMarked({435, 251}));
    tap({435, 251});
    ASSERT_TRUE(isMarked({435, 17}));
    tap({435, 17});
    deliver(Cmd::CardEnhance, 0, levelReply(id));
    wait(5);
    EXPECT_FALSE(isMarked({435, 17}));
    ASSERT_TRUE(find<QXGuidIndex>());
    tap({458, 296});
    wait(0.1);
    EXPECT_FALSE(find<QXUplevelCardUI>() || find<QXGuidIndex>());
}

TEST_F(Enhance, TheChosenPropIsKeptByIdAndARisenStarIsNoFailure) {
    role.inventory().loadPackageCard(std::array{static_card_info{kStardust, kCardStarUpProp, kRoleId, 5},
                                                static_card_info{kStarStone, kCardStarUpProp, kRoleId, 2}});
    fed->getInfo().star = 4;
    fed->getInfo().potential = 150;
    open(3);
    pick(1);
    tap("onButtonUSGou2Click");
    // Both attempts must send the stone's id. The list is reordered after the first one, so a
    // choice remembered by its place would send the stardust instead.
    const auto attempt = [&](uint32_t star, uint32_t potential) {
        tap("m_buttonUpstar");
        EXPECT_EQ(sent().at(0).body, u32(id) + u32(kStarStone) + u8(2));
        deliver(Cmd::CardUpstar, 0, u32(id) + u32(star) + u32(60) + u32(potential) + block(100, 200));
        wait(0.2);
    };
    attempt(5, 40);  // from now on the stardust is too weak, and the stone stands first
    EXPECT_FALSE(shows("潜力值提升失败"));
    // The first reply lowers the potential from 150 to 40 but raises the star from 4 to 5, which
    // is a success. This one leaves both at 5 and 40, so it is reported as a failure.
    attempt(5, 40);
    EXPECT_TRUE(shows("潜力值提升失败"));

    EXPECT_EQ(role.getDiamond(), 60u);
    EXPECT_TRUE(find("m_buttonBuyUpstarCard"));
    // The two attempts used up both stones, so there is nothing left to spend.
    tap("m_buttonUpstar");
    EXPECT_TRUE(shows("没有升星卡牌"));
}

TEST_F(Enhance, ARollOutlastsATabChangeAndARefusedOneLeavesNothingToSave) {
    open(4);
    const auto comeBack = [] {
        tap("m_pTypeButton1");
        tap("m_pTypeButton4");
    };
    tap("m_pButtonTrain");
    deliver(Cmd::CardTrain, 5028);
    comeBack();
    EXPECT_FALSE(find("m_pButtonTrainSave"));

    tap("m_pButtonTrain");
    deliver(Cmd::CardTrain, 0, trainReply(block(-3, 17)));
    comeBack();
    EXPECT_TRUE(shows("+17") && shows("-3"));
    // A roll is only a preview, so the card keeps its range until the save is answered: 100 - 3 =
    // 97 and 200 + 17 = 217.
    EXPECT_EQ(fed->getRepGlm(), RepGlmInfo(100, 200, 0, 0));
    tap("m_pButtonTrainSave");
    deliver(Cmd::CardTrain, 0, trainReply(block(97, 217)));
    EXPECT_EQ(fed->getRepGlm(), RepGlmInfo(97, 217, 0, 0));
    EXPECT_EQ(uint32_t{fed->getInfo().trained_points}, 12u);
    EXPECT_EQ(role.getCoin(), 700u);
    EXPECT_FALSE(find("m_pButtonTrainSave"));
}

TEST_F(Enhance, ASavedTrainingRaisesTheHouseholdTotal) {
    // Replaces the fixture's card with one that sits in a slot, as only that can move the role's
    // total. The id must change with it, because trainReply builds its answers from it.
    fed = role.inventory().getShowCard(kFirstHouseholdSlot);
    id = fed->getId();
    const RepGlmInfo before = fed->getRepGlm(), total = role.GetRepGlmInfo();
    open(4, EnhanceType::HouseSlot);
    tap("m_pButtonTrain");
    deliver(Cmd::CardTrain, 0, trainReply(block(0, 40)));
    tap("m_pButtonTrainSave");
    deliver(Cmd::CardTrain, 0, trainReply(block(before.a_min, before.a_max + 40)));
    wait(0.2);
    EXPECT_GE(role.GetRepGlmInfo().a_max, total.a_max + 40);
    EXPECT_TRUE(shows("身价上限"));
}

TEST_F(Enhance, ALateCancelReplyIsNotTakenForTheNextRoll) {
    open(4);
    tap("m_pButtonDiamondTrain");
    deliver(Cmd::CardTrain, 0, trainReply(block(1, 2)));
    tap("m_pButtonTrainCancel");
    tap("m_pButtonDiamondTrain");
    EXPECT_EQ(sent().at(1).body, u32(id) + hex("02 00"));

    // Cancelling sends a request of its own, so this reply belongs to the cancel and the wait for
    // the second roll must go on. Only the next reply, with 4 and 23, may be shown as the roll.
    deliver(Cmd::CardTrain, 0, trainReply(block(0, 0)));
    EXPECT_TRUE(find<QXWaitingDialog>());
    deliver(Cmd::CardTrain, 0, trainReply(block(4, 23)));
    EXPECT_TRUE(shows("+23") && find("m_pButtonTrainSave"));
}

}  // namespace
