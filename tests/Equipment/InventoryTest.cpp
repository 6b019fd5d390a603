/*
 * Checks where cards lie and what follows from it: the sums of a slot and of a whole side, the
 * titles, and the girls' fight skills. The tests move cards through give, equipCard, unequipCard
 * and consumeCard, then read the results back from the proxy or the role. Slots 1 and up belong to
 * the household and 201 and up to the girls. References to given cards are kept while more cards
 * arrive, so a card must stay at its address as the collection grows.
 */
#include "GirlTables.h"
#include "OurRandom.h"
#include "SmallWorld.h"

namespace {

using Ids = std::vector<uint32_t>;
using test::row;

class Inventory : public test::SmallWorld {
protected:
    // Unused places in the fight info have skill id 0 and are skipped; the rest keep their order,
    // which the skill tests compare.
    Ids fightSkills() const {
        Ids ids;
        for (const skill_pair& pair : role.getFightInfo().skills) {
            if (pair.skill_id != 0) ids.push_back(uint32_t{pair.skill_id});
        }
        return ids;
    }
};

TEST_F(Inventory, ADisplacedCardReturnsToThePackage) {
    Equipment& boy = give(kBoy, 1);
    Equipment& sister = give(kSister, 1);

    // Slot 1 has one place for a child, so the sister pushes the boy out. He has to turn up in the
    // package with his location updated, not just vanish from the slot.
    EXPECT_EQ(cards().getShowCard(1), &sister);
    EXPECT_EQ(boy.getLocation(), kInPackage);
    EXPECT_EQ(cards().getAllCardInPackagebyType(kCardChild), std::vector<Card*>{&boy});
}

TEST_F(Inventory, ARefusedMoveChangesNothing) {
    Equipment& boy = give(kBoy, 1);
    Equipment& passport = give(kPassport, 1);
    Equipment& crown = give(kCrown);

    EXPECT_EQ(cards().equipCard(passport.getId(), 3), 5029);
    EXPECT_EQ(cards().equipCard(passport.getId(), 203), 5039);
    EXPECT_EQ(cards().unequipCard(boy.getId()), 5031);
    EXPECT_EQ(cards().equipCard(crown.getId(), 201), 5037);
    EXPECT_EQ(cards().equipCard(4242, 1), 5005);

    // The list has a fixed place for each position, with nullptr where nothing lies. It and the
    // package count show that the refused calls had not moved a card halfway.
    EXPECT_EQ(cards().getAllCardInSlot(1), (std::vector<Equipment*>{&boy, &passport, nullptr, nullptr, nullptr}));
    EXPECT_EQ(cards().getPackageSize(), 1u);

    crown.identify();
    // The same call gave 5037 before, so being identified is what the crown lacked.
    EXPECT_EQ(cards().equipCard(crown.getId(), 201), 0);
}

TEST_F(Inventory, ACardIsInOnePlaceOnce) {
    Equipment& boy = give(kBoy, 1);
    give(kAnna, 201);
    Equipment& passport = give(kPassport, 1);

    ASSERT_EQ(cards().equipCard(passport.getId(), 201), 0);
    // Each card here is worth 10, 20. If the passport were still counted in slot 1, that sum would
    // be 20, 40.
    EXPECT_EQ(cards().getRepGlm(1), RepGlmInfo(10, 20, 0, 0));
    EXPECT_EQ(cards().getRepGlm(201), RepGlmInfo(20, 40, 0, 0));

    ASSERT_EQ(cards().equipCard(boy.getId(), 2), 0);
    EXPECT_EQ(cards().getShowCard(1), nullptr);
    // The boy has moved from slot 1 to slot 2, and the household's sum counts him once.
    EXPECT_EQ(cards().getRepGlm(EquipProxy::kWholeHousehold), RepGlmInfo(10, 20, 0, 0));

    // A reward that names a known card again, wherever that lies.
    Equipment& house = give(kHouse);
    cards().acquireCardWithDynamicID(0, kHouse, house.getId());
    cards().acquireCardWithDynamicID(0, kBoy, boy.getId());
    EXPECT_EQ(cards().getPackageSize(), 1u);
    EXPECT_EQ(boy.getLocation(), 2);

    // The list mixes equipped cards with one in the package and names the house twice. The
    // repeated id must be harmless: the package ends at 0, not below.
    cards().consumeCard(Ids{passport.getId(), boy.getId(), house.getId(), house.getId()});
    EXPECT_TRUE(cards().getAllEquipCardByType(kCardSharedSlave1).empty());
    EXPECT_EQ(cards().getRepGlm(201), RepGlmInfo(10, 20, 0, 0));
    EXPECT_EQ(cards().getShowCard(2), nullptr);
    EXPECT_EQ(cards().getPackageSize(), 0u);
}

TEST_F(Inventory, ALateListingLeavesAnEquippedCardInItsSlot) {
    dynamic_card_info listed = give(kBoy, 1).getInfo();
    // The listing is a copy that claims the card is in the package. Its new attributes are taken
    // over, its location is not, and the slot's sum follows the new values.
    listed.location = kInPackage;
    listed.attributes = {30, 40, 0, 0};
    cards().loadPackageCard(std::vector{listed});

    EXPECT_EQ(cards().getShowCard(1)->getLocation(), 1);
    EXPECT_EQ(cards().getRepGlm(1), RepGlmInfo(30, 40, 0, 0));
    EXPECT_EQ(cards().getPackageSize(), 0u);
}

TEST_F(Inventory, StacksGrowAndVanish) {
    cards().acquireCardWithDynamicID(0, card_num_info{kRose, 300}, {});
    cards().acquireCardWithDynamicID(0, kRose, 0);
    cards().acquireCardWithDynamicID(0, kPurse, 0);  // Used at once, so not kept.
    EXPECT_EQ(cards().getSCard(kRose)->getNum(), 301);
    EXPECT_EQ(cards().getPackageSize(), 1u);

    using Wanted = std::vector<card_num_info>;
    // With true as the last argument a successful check also takes the items. A failed one takes
    // nothing, or the 300 taken below could not leave 1 of 301.
    EXPECT_EQ(cards().checkItems(Wanted{{kRose, 1}, {kCake, 1}}, true), 5006);
    // Amounts for a repeated id are added up: 200 + 102 = 302 is more than the 301 held, though
    // each part alone would pass.
    EXPECT_EQ(cards().checkItems(Wanted{{kRose, 200}, {kRose, 102}}, true), 5007);
    // An entry with id 0 is skipped, whatever its amount.
    EXPECT_EQ(cards().checkItems(Wanted{{kRose, 300}, {0, 5}}, true), 0);
    EXPECT_EQ(cards().getSCard(kRose)->getNum(), 1);

    // Asking for 9 when 1 is held takes what there is and returns 0. The empty stack is removed,
    // so the lookup gives nullptr.
    EXPECT_EQ(cards().consumeItemCard(kRose, 9), 0u);
    EXPECT_EQ(cards().getSCard(kRose), nullptr);
    EXPECT_EQ(cards().getPackageSize(), 0u);
}

TEST_F(Inventory, SpareGiftsAreListedOneByOneBestFirst) {
    test::fill<QXGirlGiftTable>({row(kAnna, "402|1")});
    role.addCard(kRose, 2, 0u);
    role.addCard(kCake, 1, 0u);

    // Anna's row keeps one cake back for her. Bella has no row, so nothing is held back, and the
    // cake comes before the roses.
    EXPECT_EQ(cards().getAllGiftExceptNeed(kAnna), (Ids{kRose, kRose}));
    EXPECT_EQ(cards().getAllGiftExceptNeed(kBella), (Ids{kCake, kRose, kRose}));
}

TEST_F(Inventory, ASkillFightsWhileBothItsCardsAreInTheGirlsSlot) {
    give(kAnna, 201);
    give(kBella, 202);
    give(kPassport, 201);
    Equipment& ribbon = give(kRibbon, 202);
    EXPECT_EQ(fightSkills(), (Ids{kAnnaPlain, kBellaPlain}));
    // The reason names both cards of the combination. The passport, which lies in this slot, gets
    // another colour than the ribbon, which lies in 202.
    EXPECT_EQ(cards().getGirlSkills(201, kAnna, 0).back().reason,
              "<label color=\"#FF55FF11\">Passport</label><label color=\"#FFFF5511\"> + </label>"
              "<label color=\"#FF7F7F7F\">Ribbon</label>");

    cards().equipCard(ribbon.getId(), 201);
    EXPECT_EQ(fightSkills(), (Ids{kAnnaCombo, kAnnaPlain, kBellaPlain}));
    EXPECT_EQ(uint32_t{role.getFightInfo().skills[0].template_id}, kAnna);

    // The order now puts the girl in 202 before the one in 201, which agrees with reading the
    // hexadecimal digits from the lowest up: 2, then 1. Each girl's own skills stay together.
    role.record().skill_order = 0x0012;
    EXPECT_EQ(fightSkills(), (Ids{kBellaPlain, kAnnaCombo, kAnnaPlain}));

    cards().unequipCard(ribbon.getId());
    EXPECT_EQ(fightSkills(), (Ids{kBellaPlain, kAnnaPlain}));
}

TEST_F(Inventory, WithoutAFirstGirlTheRoleDealsNoDamage) {
    give(kBella, 202);
    EXPECT_EQ(RepGlmInfo(role.getFightInfo().damage), RepGlmInfo());
    EXPECT_TRUE(fightSkills().empty());
}

TEST_F(Inventory, CompletingATitleRaisesTheSlotsSum) {
    Equipment& house = give(kHouse, 1);
    EXPECT_EQ(cards().getRepGlm(1), RepGlmInfo()) << "a slot without a host counts for nothing";

    give(kBoy, 1);
    EXPECT_EQ(cards().getTitles(1), Ids{kLandlord});
    // Boy and house add up to 20, 40, and the title lifts the second value to 60. When the sister
    // takes the boy's place the title goes, and the sum is back at 20, 40.
    EXPECT_EQ(cards().getRepGlm(1), RepGlmInfo(20, 60, 0, 0));

    give(kSister, 1);
    EXPECT_TRUE(cards().getTitles(EquipProxy::kAllTitles).empty());
    EXPECT_EQ(cards().getRepGlm(1), RepGlmInfo(20, 40, 0, 0));

    give(kBoy, 1);
    cards().unequipCard(house.getId());
    EXPECT_EQ(cards().getRepGlm(1), RepGlmInfo(10, 20, 0, 0));
}

TEST_F(Inventory, GlobalTitlesRaiseTheWholeSide) {
    give(kBoy, 1);
    Equipment& sister = give(kSister);
    // The count is set before the sister is equipped, so that it is there when the titles are
    // worked out.
    sister.getInfo().reincarnation_count = 2;
    cards().equipCard(sister.getId(), 2);
    EXPECT_EQ(cards().getTitles(EquipProxy::kAllTitles), (Ids{kReborn, kSiblings}));
    EXPECT_EQ(cards().getRepGlm(EquipProxy::kWholeHousehold), RepGlmInfo(25, 62, 0, 0));

    role.SetChenHao(kSiblings);
    EXPECT_EQ(role.getShowingTile()->id, kSiblings);
    // Without the house this title is not held, so the display falls back to kReborn, the first in
    // the list.
    role.SetChenHao(kLandlord);
    EXPECT_EQ(role.getShowingTile()->id, kReborn);

    give(kAnna, 201);
    Equipment& bella = give(kBella, 202);
    EXPECT_EQ(cards().getRepGlm(201), RepGlmInfo(25, 50, 0, 0));
    cards().consumeCard(Ids{bella.getId()});
    EXPECT_TRUE(cards().getGirlTitles(0).empty());
}

TEST_F(Inventory, ASlotsTitlesDrawBeforeTheGlobalOnesAndAnUnequippedHostLeavesOnlyItsSlot) {
    constexpr uint32_t kAlone = 3, kOnlyChild = 10002;
    constexpr int32_t kMost = 60000;
    test::fill<QXAttributeTable>({row(7, "slot", 5, "1|60000"), row(8, "side", 9, "1|60000")});
    test::fill<QXTitleTable>({row(kAlone, 1, "Alone", kBoy, 0, 0, 0, 0, "", 7, 0, 0),
                              row(kOnlyChild, 1, "Only child", kBoy, 0, 0, 0, 0, "", 8, 0, 0)});
    OurRandom::setSeed(99);
    // The same two draws are made here by hand and then replayed from the same seed. They must
    // differ, or the order of drawing could not be seen; the wide range makes equal numbers
    // unlikely.
    const int32_t first = OurRandom::getRandomAtRange(1, kMost);
    const int32_t second = OurRandom::getRandomAtRange(1, kMost);
    ASSERT_NE(first, second);

    OurRandom::setSeed(99);
    TitleProxy titles(SlotType::Household);
    titles.equipCard(kBoy, kCardChild, 0, 1, 0);
    EXPECT_EQ(titles.getFactor(1).aMin, first);
    EXPECT_EQ(titles.getFactor(TitleProxy::kGlobal).aAll, second);

    // Unequipping the host ends the slot's title at once, but the global title and its drawn
    // factor last until forgetMainCard.
    titles.unequipCard(kBoy, kCardChild, 1);
    EXPECT_TRUE(titles.getTitles(1).empty());
    EXPECT_EQ(titles.getTitles(TitleProxy::kGlobal), Ids{kOnlyChild});
    EXPECT_EQ(titles.getFactor(TitleProxy::kGlobal).aAll, second) << "not drawn again";
    titles.forgetMainCard(1);
    EXPECT_TRUE(titles.getTitles(TitleProxy::kGlobal).empty());
}

TEST_F(Inventory, SortOrders) {
    Card* worn = &give(kRibbon, 201);
    Card* barred = &give(kCrown);
    Equipment& graded = give(kRibbon);
    // The grade is what sets this ribbon apart from the worn one, which is the same card.
    graded.getInfo().grade = 2;
    role.addCard(kRose, 1, 0u);
    role.addCard(kCake, 1, 0u);
    Card* rose = cards().getSCard(kRose);
    Card* cake = cards().getSCard(kCake);

    // Each order sorts a fresh list, so one result cannot influence the next.
    const auto sorted = [&](ECardSortType order) {
        std::vector<Card*> list = {barred, rose, worn, cake, &graded};
        cards().SortCard(list, order);
        return list;
    };
    EXPECT_EQ(sorted(ECardSortType::BestFirst), (std::vector<Card*>{worn, cake, &graded, rose, barred}));
    // This is not BestFirst reversed: the worn card leads both. Only BestToEquip puts other cards
    // before it.
    EXPECT_EQ(sorted(ECardSortType::WorstFirst), (std::vector<Card*>{worn, rose, barred, cake, &graded}));
    EXPECT_EQ(sorted(ECardSortType::BestToEquip), (std::vector<Card*>{&graded, cake, worn, rose, barred}));
}

}  // namespace
