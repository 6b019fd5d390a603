/*
 * Checks the guider's rules by calling it directly, with no screen open: progress messages,
 * missions, cheap feed, the state of each equipment position, cards that skills need, and tips on
 * where to get a card. The tests give cards to a beginner, run a check and read its result or the
 * states it left behind. The order of calls counts, because GetFirstLocation() searches what the
 * last check stored.
 */
#include "Beginner.h"
#include "CardTables.h"
#include "FightTables.h"
#include "QXShopData.h"

namespace {

using test::u32;
using GuiderRules = test::Beginner;
using States = Utility::QXGameGuider::SlotStates;

TEST_F(GuiderRules, EveryChangeOfProgressIsSent) {
    connect();
    guider.SetGuidStep(kGuidStepReincarnate);
    guider.NextGuidStep();
    guider.SetFlagGuidFinish(kGuidFlagGarden);
    guider.NextGuidStep();

    std::vector<std::string> bodies;
    for (const test::SentMessage& message : sent())
        if (message.command == 0x2c1b) bodies.push_back(message.body);
    // Each message carries the flags, the step and a zero. The trace is: step set to 10, moved on
    // to 11, garden flag 32 added with the step unchanged, then 11 moved on to 0, which ends the
    // tutorial.
    const auto words = [](uint32_t flags, uint32_t step) { return u32(flags) + u32(step) + u32(0); };
    EXPECT_EQ(bodies, (std::vector{words(0, 10), words(0, 11), words(32, 11), words(32, 0)}));
}

TEST_F(GuiderRules, AMissionRestsDuringTheTutorialAndIsCheckedAnew) {
    guider.m_iGuidMissionId = guider.m_iCheckMissionId = 1;
    progress.step = kGuidStepFlirt;
    EXPECT_EQ(guider.GetCurrentGuidMissionID(), 0u);
    EXPECT_FALSE(guider.IsCurrentCheckMissionOK());
    role.setLevel(20);
    // Being finished is a remembered answer. Reaching level 20 does not change it until
    // IsCurrentCheckMissionOK() has looked again, so the order of these three calls matters.
    EXPECT_FALSE(guider.IsCurrentGuidMissionFinished());
    EXPECT_TRUE(guider.IsCurrentCheckMissionOK());
    EXPECT_TRUE(guider.IsCurrentGuidMissionFinished());
}

TEST_F(GuiderRules, CheapFeedDependsOnQualityAndTheRolesStar) {
    // A residence of star 2 is cheap even for a role of star 1. One of star 5 is cheap only from
    // role star 6, and its rare counterpart only from 7.
    const struct {
        uint32_t card;
        uint8_t roleStar;
        bool cheap;
    } cases[] = {{kResidence2, 1, true},
                 {kResidence5, 5, false},
                 {kResidence5, 6, true},
                 {kRareResidence5, 6, false},
                 {kRareResidence5, 7, true}};
    for (const auto& c : cases) {
        role.setStar(c.roleStar);
        EXPECT_EQ(guider.IsAutoSacrificeCard(&give(c.card)), c.cheap) << c.card << " at " << int{c.roleStar};
    }
    EXPECT_FALSE(guider.IsAutoSacrificeCard(nullptr));
}

TEST_F(GuiderRules, PositionsAreFilledBeforeReplacedBeforeEnhanced) {
    becomeRole(1, 3);
    give(kHouse1);
    States states;
    // A house is in the package, but with no child in the slot there is nobody to hold it.
    EXPECT_EQ(guider._checkEquipStateByLocation(1, states), kEquipNothing) << "slaves wait for a host";

    give(kChild, 1);
    give(kResidence1, 1);
    give(kResidence2);
    give(kDiploma1, 1);
    give(kDiploma1);
    EXPECT_EQ(guider._checkEquipStateByLocation(1, states), kEquipCanFill);
    // The second entry has a better residence waiting, the third a second diploma to be fed to the
    // first, and the last is empty while a house lies in the package. The strongest of these
    // states becomes the state of the whole slot.
    EXPECT_EQ(states, (States{kEquipNothing, kEquipCanReplace, kEquipCanEnhance, kEquipNothing, kEquipCanFill}));
    EXPECT_TRUE(guider.IsNeedEquipCardByLocation(1));

    int slot = 0, position = 0;
    // The argument is the lowest state worth noting, so the empty position is still found while
    // the possible enhancement is dropped.
    guider.CheckAllEquipByType(kEquipCanReplace);
    EXPECT_EQ(guider.m_iMaxEquipState, kEquipCanFill);
    EXPECT_TRUE(guider.GetFirstLocation(kEquipCanFill, slot, position));
    // Positions are counted without the first entry of the states: entry 4 above is position 3
    // here.
    EXPECT_EQ(std::pair(slot, position), std::pair(1, 3));
    EXPECT_FALSE(guider.GetFirstLocation(kEquipCanEnhance, slot, position)) << "below the minimum";
    // A failed search leaves -1 as the position, so callers must look at the result before they
    // use it.
    EXPECT_EQ(std::pair(slot, position), std::pair(1, -1));

    role.setCoin(0);
    guider.UpdateSubEquipByType(kEquipCanEnhance, 1);
    EXPECT_EQ(guider.m_vHouseSlotStates[0][2], kEquipNothing) << "enhancing costs coins";
}

TEST_F(GuiderRules, ALaterCardIsEnhancedFirstOnlyIfItTrailsByOverTenLevels) {
    give(kChild, 1);
    give(kStartingGirl, kFirstGirlSlot);
    Equipment& childs = give(kResidence1, 1);
    give(kResidence1, kFirstGirlSlot);
    // This loose copy is the material that either of the two equipped residences could be enhanced
    // with.
    give(kResidence1);

    // Taking a new card as level 1, the child's residence at 11 is ten levels ahead and still goes
    // first. At 12 it is eleven ahead, and the girl's comes first.
    for (const auto& [level, expected] : {std::pair{11, 1}, {12, kFirstGirlSlot}}) {
        childs.getInfo().level = level;
        guider.CheckAllEquipByType(kEquipCanEnhance);
        int slot = 0, position = 0;
        EXPECT_TRUE(guider.GetFirstLocation(kEquipCanEnhance, slot, position));
        EXPECT_EQ(std::pair(slot, position), std::pair(expected, 0));
    }
}

TEST_F(GuiderRules, ACardThatASkillNeedsIsFoundAndThenKept) {
    becomeRole(1, 7);
    EXPECT_EQ(guider.CheckExtraEquipTip(), kExtraTipNeedChild);
    give(kChild, 1);
    EXPECT_EQ(guider.CheckExtraEquipTip(), kExtraTipNeedGirl);
    give(kMetGirl, kFirstGirlSlot);

    // The loop does not stop at a hit, so the last skill that is not active supplies the card.
    uint32_t needed = 0, girl = 0;
    for (const GirlSkillState& skill : role.inventory().getSlottedSkills())
        if (!skill.active) needed = QXFightMagicTable::getInstance()->getData(skill.skillId)->cardIds[0];
    EXPECT_EQ(guider.getSkillTitleTipBy(kFirstGirlSlot, needed, girl), kWantedSlaveMissing);
    const Equipment& card = give(needed);
    EXPECT_EQ(guider.getSkillTitleTipBy(kFirstGirlSlot, needed, girl), kWantedInPackage);
    role.inventory().equipCard(card.getId(), kFirstGirlSlot);
    EXPECT_EQ(guider.getSkillTitleTipBy(kFirstGirlSlot, needed, girl), kWantedEquipped);

    // Four stars more would normally make this a replacement, but taking it would cost the girl
    // her skill, so no position may propose it.
    give(needed + 400);
    guider.CheckAllEquipByType(kEquipCanReplace);
    EXPECT_EQ(std::ranges::count(guider.m_vGirlSlotStates[0], kEquipCanReplace), 0);
}

TEST_F(GuiderRules, AMissingChildNamesAGirlWhoCanBearIt) {
    constexpr uint32_t kHerDaughter = 1102;
    // Starts at 1 to show that a failed search writes 0 rather than leaving the old value.
    uint32_t girl = 1;
    EXPECT_EQ(guider.getSkillTitleTipBy(1, kHerDaughter, girl), kWantedHostMissing);
    EXPECT_EQ(girl, 0u);
    // She only lies in the package; a girl need not be equipped to be named.
    give(kMetGirl);
    EXPECT_EQ(guider.getSkillTitleTipBy(1, kHerDaughter, girl), kWantedCanBeBorn);
    EXPECT_EQ(girl, kMetGirl);
}

TEST_F(GuiderRules, TellsWhereASlaveCardIsToBeHad) {
    // The last column is the shop item the player is led to, 0 when the shop is no help. For
    // example, the residence of star 7 at role star 5 gives only the star needed, 6, without VIP;
    // with VIP 2 it also gives item 9.
    const struct {
        uint32_t card;
        uint8_t star, vip;
        uint32_t level;
        ESlaveCardTip code;
        uint32_t value, goods;
    } cases[] = {
        {kRareResidence5, 5, 2, 1, kSlaveTipRareInShop, 0, 1},
        {kRareResidence5, 5, 1, 1, kSlaveTipRare, 0, 0},
        {kRareResidence6, 4, 2, 1, kSlaveTipInShop, 0, 5},
        {kRareResidence6, 4, 0, 1, kSlaveTipNeedStar, 5, 0},
        {kRareResidence5, 6, 0, 1, kSlaveTipNone, 0, 0},
        {kResidence5, 4, 0, 1, kSlaveTipInBuilding, 0, 0},
        {kResidence7, 5, 0, 1, kSlaveTipNeedStar, 6, 0},
        {kResidence7, 5, 2, 1, kSlaveTipStarOrShop, 6, 9},
        {kResidence7, 6, 0, 49, kSlaveTipNeedLevel, 100, 0},
        {kResidence7, 6, 2, 49, kSlaveTipLevelOrShop, 100, 9},
        {kResidence7, 6, 2, 50, kSlaveTipNeedBuilding, 3, 0},
        {kHouse6, 1, 2, 1, kSlaveTipNeedStar, 5, 0},
        {999, 1, 0, 1, kSlaveTipNone, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        becomeRole(c.level, c.star);
        role.SetVIPLevel(c.vip);
        // Any value but an expected one will do: it shows that the call writes the value even when
        // there is no tip.
        uint32_t value = 7;
        EXPECT_EQ(guider.CheckGetSlaveCardTipByCard(c.card, value), c.code);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(QXGame::Logic().shop().cardToFind, c.goods);
    }
}

}  // namespace
