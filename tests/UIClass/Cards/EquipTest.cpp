// The equip screen, the skill line-up and the tip dialog.
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "QXEquipDialog.h"
#include "QXGirlSkillTipDialog.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXLineUpDialog.h"
#include "QXShopData.h"
#include "QXTitleActiveDialog.h"
#include "ScreenTest.h"
#include "TitleTables.h"

using namespace test;

namespace {

// These are fixed places on the screen, so a change of layout has to be followed here.
constexpr engine::Point kFirstCandidate{40, 40}, kFirstSkill{295, 185}, kClose{452, 291};
// The sample role's girl is 11301. Her first skill needs the degree 120401, and the degree 120501 sits there.
constexpr uint32_t kNeededDegree = 120401, kWornDegree = 120501;
constexpr int kDegreePosition = 1;

// Acts as the screen's delegate and counts in ends how often it reports that it is done. Tests
// read a zero there as a close that was ignored.
class Equip : public ScreenTest, public QXEquipDialogDelegate {
protected:
    // Marks every extra guide as finished, so that none gets in the way. The tests about the skill
    // guide clear the flags again before they open the screen.
    Equip() { QXGame::Logic().guide.finishedFlags = ~0u; }
    // The guider's fields and the pointing hand are shared between tests, so each one set here is
    // put back.
    ~Equip() override {
        Guider().m_iEquipGuidMode = kEquipGuidNone;
        Guider().m_iPendingExtraGuid = kGuidFlagNone;
        Guider().m_iGuidMissionId = 0;
        QXGuidIndex::ShowGuid(false);
    }

    void onEquipEnd() override { ++ends; }

    void open(int slot, int sub = EquipPosition::kHost) {
        QXEquipDialog::ShowDialog(true, slot, this, true, sub);
        wait(0.1);
    }
    /// Taps the equip button and has the server answer.
    void equip(int result = 0, const std::string& body = std::string(sizeof(rep_glm_info), '\0')) {
        tap("onEquip");
        deliver(Cmd::EquipCards, result, body);
        wait(0.1);
    }
    /// The first skill's tip offers the card that it needs.
    void pickNeededDegree() {
        tap(kFirstSkill);
        tap("m_pTipButton");
    }
    void readDialogue() {
        // The limit of 40 taps keeps a dialogue that never closes from hanging the run; the checks
        // that follow then fail instead.
        for (int taps = 0; taps < 40 && find<QXGuidDialog>(); ++taps) {
            tap({240, 20});
            wait(0.1);
        }
    }
    // An empty position gives 0, which the tests use to tell that a card was taken off.
    uint32_t worn(int slot, int sub) const {
        const Equipment* there = EquipPosition{slot, sub}.card();
        return there ? there->getTemplateId() : 0;
    }

    int ends = 0;
};

TEST_F(Equip, ReplacingASlaveSendsTwoMovesAndChangesTotalAndSkill) {
    connect();
    open(kFirstGirlSlot);
    const std::string total = textOf("m_pValue");
    pickNeededDegree();
    EXPECT_FALSE(find<QXGirlSkillTipDialog>());
    EXPECT_EQ(textOf("m_pSelectTip"), "激活技能");
    equip();

    const auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    // The body is the number of moves and then a card id and a slot byte for each. The worn degree
    // goes to 0, which takes it off, before the needed one goes to 201.
    EXPECT_EQ(messages[0].body,
              u8(2) + u32(card(kWornDegree)->getId()) + u8(0) + u32(card(kNeededDegree)->getId()) + u8(201));
    EXPECT_EQ(worn(kFirstGirlSlot, kDegreePosition), kNeededDegree);
    EXPECT_NE(textOf("m_pValue"), total);
    EXPECT_TRUE(find<QXTitleActiveDialog>());
    EXPECT_FALSE(find("m_pSelectLayer"));
}

TEST_F(Equip, ARefusedOrMalformedReplyMovesNothing) {
    connect();
    open(kFirstGirlSlot);
    pickNeededDegree();
    equip(ResultCode::RoleStarTooLow);
    equip(0, std::string(15, '\0'));
    // Two requests show that the refusal left the screen usable, since the second press got
    // through. The second reply has 15 bytes, too few for the range that it should carry.
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(worn(kFirstGirlSlot, kDegreePosition), kWornDegree);
    takeErrors();
}

TEST_F(Equip, ALostSkillFliesAndKeepsTheScreenOpenMeanwhile) {
    connect();
    // The needed degree is put in before the screen opens, so the skill is active at first.
    // Pressing equip without picking a candidate then takes the degree off, and the skill is lost.
    role.inventory().equipCard(card(kNeededDegree)->getId(), kFirstGirlSlot);
    open(kFirstGirlSlot, kDegreePosition);
    equip();
    EXPECT_EQ(worn(kFirstGirlSlot, kDegreePosition), 0u);
    EXPECT_TRUE(shows("取消技能:闪光灯"));
    // The flying skill text holds the screen open, so this tap must do nothing. The same tap works
    // once the flight is over.
    tap(kClose);
    EXPECT_EQ(ends, 0);

    wait(1.6);
    tap(kClose);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(find<QXEquipDialog>());
}

TEST_F(Equip, AnEmptySlotEnhancesOnlyAPickedCard) {
    role.UpdateUserLevel(20);
    open(role.inventory().getHouseHostSlotNum());
    EXPECT_FALSE(find<engine::Button>("m_pEnhanceButton")->isEnabled());
    tap(kFirstCandidate);
    EXPECT_TRUE(find<engine::Button>("m_pEnhanceButton")->isEnabled());
}

TEST_F(Equip, AHostCannotBeTakenOff) {
    connect();
    open(kFirstHouseholdSlot);
    tap("onEquip");
    wait(0.5);
    EXPECT_TRUE(shows("主卡牌不能卸下"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Equip, ComingBackFromAnotherSceneShowsTheCardsAsTheyAreNow) {
    open(kFirstGirlSlot, kDegreePosition);
    tap(kFirstCandidate);
    PushScene(engine::make<engine::Scene>());
    frame();
    std::vector<uint32_t> eaten;
    for (Card* spare : role.inventory().getAllCardInPackagebyType(kCardSharedSlave2)) {
        spare->asEquipment()->setRepGlm({7777, 8888, 0, 0});
        // Ids are gathered here and consumed after the loop, so no card is removed while the list
        // is being walked. Only cards of star 5 are left, and the selection must show their new
        // range.
        if (spare->getStar() != 5) eaten.push_back(spare->getId());
    }
    role.inventory().consumeCard(eaten);
    engine::director().popScene();
    wait(0.1);
    EXPECT_EQ(textOf("m_pSelectValueNum"), "7777~8888");
    EXPECT_FALSE(shows("技师证书"));
}

TEST_F(Equip, ACardThatRoseBeyondTheRolesCertificateElsewhereIsNoLongerChosen) {
    // With the role at star 1, the raised star 6 puts the picked card out of reach while another
    // scene covers the screen. The choice has to be checked again on return.
    role.setStar(1);
    open(kFirstGirlSlot, kDegreePosition);
    tap(kFirstCandidate);
    PushScene(engine::make<engine::Scene>());
    frame();
    constexpr uint32_t kRaisedStar = 6;
    for (Card* spare : role.inventory().getAllCardInPackagebyType(kCardSharedSlave2))
        spare->asEquipment()->upstarSet({.card_id = spare->getId(), .star = kRaisedStar});
    engine::director().popScene();
    wait(0.1);
    EXPECT_FALSE(find("onEquip")) << "it is no longer chosen, so nothing can be equipped";
    EXPECT_FALSE(find("m_pSelectLayer"));
}

TEST_F(Equip, ATitlesChildIsOfferedToASlotThatTheTitleCanSpare) {
    connect();
    // One child of the pair already sits in the slot that is open. The tip must therefore send the
    // other child to slot 2 rather than push the first one out.
    role.inventory().equipCard(card(1101)->getId(), kFirstHouseholdSlot);
    open(kFirstHouseholdSlot);
    drag({295, 120}, {295, 300});
    wait(2);
    tapText("两小无猜");
    tap("m_pTipButton");
    equip();
    EXPECT_EQ(worn(1, EquipPosition::kHost), 1101u);
    EXPECT_EQ(worn(2, EquipPosition::kHost), 1102u);
}

TEST_F(Equip, TheTutorialPointsAtCloseOnceTheNewHostIsIn) {
    connect();
    QXGame::Logic().guide.step = kGuidStepEquipGirl;
    role.inventory().equipCard(card(5001)->getId(), kFirstGirlSlot);
    // Empties the second child slot, so that the second round has a new host to put in, just as
    // the first round has in the girl slot.
    role.inventory().consumeCard(std::array{role.inventory().getShowCard(2)->getId()});
    for (const auto& [mode, slot] : {std::pair{kEquipGuidGirl, 201}, {kEquipGuidChild, 2}}) {
        Guider().m_iEquipGuidMode = mode;
        open(slot);
        // In this mode the slaves, the enhance button and the hand stay away, and there is nothing
        // to equip until a candidate is picked.
        EXPECT_FALSE(find("m_pSlaveCardUI1") || find("m_pEnhanceButton") || find("onEquip") || find<QXGuidIndex>());
        tap(kFirstCandidate);
        equip();
        EXPECT_TRUE(find<QXGuidIndex>());
        wait(3);
        tap(kClose);
        EXPECT_FALSE(find<QXEquipDialog>() || find<QXGuidIndex>());
    }
}

TEST_F(Equip, TheTutorialKeepsToTheFirstChildUntilItsPositionsAreFilled) {
    connect();
    QXGame::Logic().guide.step = kGuidStepMoreRescues;
    Guider().m_iEquipGuidMode = kEquipGuidSlaves;
    open(kFirstHouseholdSlot);
    EXPECT_TRUE(find<QXGuidDialog>());
    readDialogue();
    EXPECT_FALSE(find("m_pEnhanceButton"));

    // Neither this tap nor the next may move the selection. The card equipped afterwards still
    // lands in the first child's first position.
    tap("m_pSlaveCardUI2");
    tap({281, 293});  // The second child.
    tap(kFirstCandidate);
    EXPECT_FALSE(find<QXGuidDialog>() || find<QXGuidIndex>());
    equip();
    EXPECT_NE(worn(kFirstHouseholdSlot, kDegreePosition), 0u);
    EXPECT_TRUE(find<QXGuidIndex>());
    tap(kClose);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Guider().m_iEquipGuidMode, kEquipGuidNone);
}

TEST_F(Equip, TheSkillGuideLeadsToTheTipDialogAndEndsThere) {
    QXGame::Logic().guide.finishedFlags = 0;
    Guider().m_iPendingExtraGuid = kGuidFlagSkillsAndTitles;
    open(kFirstGirlSlot);
    readDialogue();
    // While the guide waits for the skill to be tapped, closing is blocked, so the delegate hears
    // nothing.
    tap(kClose);
    EXPECT_EQ(ends, 0);
    tap(kFirstSkill);
    wait(0.1);
    EXPECT_TRUE(find<QXGirlSkillTipDialog>() && find<QXGuidDialog>());
    EXPECT_FALSE(find<QXGuidIndex>());
    EXPECT_TRUE(Guider().IsFlagGuidFinish(kGuidFlagSkillsAndTitles));
}

// The flag is one bit of the pending guides, and its dialogue comes back each time the screen checks, as when it is
// shown again after another scene.
TEST_F(Equip, TheSkillGuideTellsItsWayAtEveryCheck) {
    QXGame::Logic().guide.finishedFlags = 0;
    // A second bit is set beside the guide's own, so comparing the whole value with the flag would
    // miss the guide.
    Guider().m_iPendingExtraGuid = static_cast<EGameGuidFlag>(kGuidFlagSkillsAndTitles | 1);
    open(kFirstGirlSlot);
    EXPECT_EQ(findAll<QXGuidDialog>().size(), 1u);
    readDialogue();
    PushScene(engine::make<engine::Scene>());
    frame();
    engine::director().popScene();
    wait(0.1);
    EXPECT_EQ(findAll<QXGuidDialog>().size(), 1u);
    readDialogue();
    ASSERT_TRUE(find<QXGuidIndex>());
    EXPECT_EQ(find<QXGuidIndex>()->position(), kFirstSkill);
}

TEST_F(Equip, DroppingTheSkillMissionDoesNotHideTheHandForGood) {
    Guider().m_iGuidMissionId = kSecondSkillMission;
    open(kFirstGirlSlot);
    EXPECT_TRUE(find<QXGuidIndex>());
    tap(kFirstSkill);
    wait(0.1);
    EXPECT_EQ(Guider().m_iGuidMissionId, 0u);
    tap("onClose");
    EXPECT_FALSE(find<QXGuidIndex>());
    // Tapping the skill dropped the mission and took the hand away. A later suggestion must still
    // bring the hand back, so the hiding may not be permanent.
    QXGuidIndex::Suggest(kClose);
    EXPECT_TRUE(find<QXGuidIndex>());
}

TEST_F(Equip, ATitleBecomesTheShownOneOnlyIfThatCanBeSent) {
    constexpr uint32_t kSiblings = 10005;
    open(kFirstHouseholdSlot);
    tapText("都会小明星");
    tap("onSetTitle");
    // Without a connection the request cannot go out, so the role's shown title has to stay as it
    // was.
    EXPECT_NE(role.getShowingTile()->id, kSiblings);

    connect();
    tap("onSetTitle");
    // The second press asks for the title that was just chosen and must not send another request.
    tap("onSetTitle");
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(textOf("m_pTitleName"), "都会小明星");
}

TEST_F(Equip, AGirlsTitleCannotBeShownAndDecliningTheShopForgetsItsGoods) {
    QXGirlSkillTipDialog::ShowDialog(QXGame::SChenHaoDesc{.text = "", .titleId = 20001, .active = true}, 201, nullptr);
    EXPECT_FALSE(find("m_pTitleSetButton"));
    EXPECT_EQ(findAll<QXCardEquipTipCell>().size(), 2u);

    constexpr uint32_t kRareDegree = 120602;
    // Calls the handler directly instead of going through a tip's button. The wanted card is
    // remembered for the shop while the question is open, and answering no has to clear it.
    find<QXGirlSkillTipDialog>()->onSuggusetClick(kWantedSlaveMissing, kRareDegree, 0);
    wait(1);
    EXPECT_NE(QXGame::Logic().shop().cardToFind, 0u);
    tap("onNo");
    EXPECT_EQ(QXGame::Logic().shop().cardToFind, 0u);
}

TEST_F(Equip, TheLineUpIsReversedByTapsAndKeptOnlyWhenTheServerAgrees) {
    connect();
    role.UpdateUserLevel(10);
    role.inventory().equipCard(card(11001)->getId(), 202);
    role.record().skill_order = 0x0021;
    QXLineUpDialog::ShowDialog();
    // The order icons take girls out and the girl icons add them in the order tapped. With two
    // girls in slots, the third icons and the repeated second girl must have no effect.
    for (const char* icon : {"m_pOrderIcon3", "m_pOrderIcon1", "m_pOrderIcon2", "m_pGirlIcon2", "m_pGirlIcon2",
                             "m_pGirlIcon3", "m_pGirlIcon1"}) {
        wait(1);
        tap(icon);
    }
    tap("onYes");
    deliver(Cmd::LineUp, ResultCode::SlotOutOfRange);
    // Each hex digit is one place, the lowest first. Thus 0x0021 means girl 1 and then girl 2, and
    // tapping girl 2 before girl 1 gives 0x0012.
    EXPECT_EQ(sent().at(0).body, u16(0x0012));
    EXPECT_EQ(uint16_t{role.record().skill_order}, 0x0021);

    // The refusal left the dialog open with its new order, so the same choice can be sent again.
    // The role's record is untouched until then.
    tap("onYes");
    deliver(Cmd::LineUp, 0, u16(0x0012));
    EXPECT_FALSE(find<QXLineUpDialog>());
}

}  // namespace
