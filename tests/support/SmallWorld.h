// A handful of cards, skills and titles with round numbers, and a role to own them.
#pragma once

#include "CardTables.h"
#include "FightTables.h"
#include "GrowthTables.h"
#include "ModelTables.h"
#include "Role.h"
#include "RoleTables.h"
#include "TableLoader.h"
#include "TableRows.h"
#include "TitleTables.h"

namespace test {

// Each test gets its own fixture object and so its own role and card ids, but the tables are
// singletons that the whole process shares. SetUp() therefore fills them anew and TearDown()
// empties them for whichever test comes next. The rows refer to one another by the ids below, so a
// title, skill or model row belongs together with the card rows that it names or that name it.
class SmallWorld : public testing::Test {
protected:
    enum Template : uint32_t {
        kBoy = 101,
        kSister = 102,
        kAnna = 201,
        kBella = 202,
        kPassport = 301,
        kDiploma = 302,
        kHouse = 303,
        kRibbon = 304,
        kCrown = 305,
        kRose = 401,
        kCake = 402,
        kEnergyDrink = 501,
        kPurse = 502,
        kRenameCard = 503,
    };
    enum Skill : uint32_t { kAnnaCombo = 11, kAnnaPlain = 12, kBellaPlain = 21 };
    enum Title : uint32_t { kLandlord = 1, kReborn = 2, kSiblings = 10001, kDuet = 20001 };
    static constexpr uint32_t kAnnaModel = 71;
    static constexpr uint32_t kBellaModel = 72;

    void SetUp() override {
        // fill() replaces only the table it is given. This also empties the tables that are not
        // filled below, in case an earlier test left rows in them.
        TableLoader::clearAll();
        // The cards name rows 1 and 2 in their "1|2" column. Row 1 holds 10 and row 2 holds 20,
        // which makes the range 10..20 that give() promises.
        fill<QXAttributeTable>({row(1, "low", 1, "10|10"), row(2, "high", 2, "20|20"), row(5, "max", 6, "5000|5000"),
                                row(6, "all", 9, "2500|2500")});
        fill<QXCardTable>({
            row(kBoy, kCardChild, "Boy", 0, "", 1, 1, 1, 1, "1|2", 0),
            row(kSister, kCardChild, "Sister", 0, "", 1, 1, 1, 3, "1|2", 0),
            row(kAnna, kCardGirl, "Anna", 1, "", 1, 2, 1, 1, "1|2", 1, kAnnaCombo, kAnnaPlain, 0),
            row(kBella, kCardGirl, "Bella", 2, "", 1, 3, 1, 1, "1|2", 1, kBellaPlain, 0, 0),
            row(kPassport, kCardSharedSlave1, "Passport", 0, "", 1, 1, 1, 1, "1|2"),
            row(kDiploma, kCardSharedSlave2, "Diploma", 0, "", 1, 1, 1, 1, "1|2"),
            row(kHouse, kCardChildSlave2, "House", 0, "", 1, 1, 1, 1, "1|2"),
            row(kRibbon, kCardGirlSlave1, "Ribbon", 0, "", 1, 1, 1, 1, "1|2"),
            row(kCrown, kCardGirlSlave1, "Crown", 0, "", 6, 1, 1, 1, "1|2"),
            row(kRose, kCardFirstGift, "Rose", 0, "", 1, 0, "", ""),
            row(kCake, kCardLastGift, "Cake", 0, "", 3, 0, "", ""),
            row(kEnergyDrink, kCardUsableProp, "Drink", 0, "", 1, 1, 4, 2, 50, "", ""),
            row(kPurse, kCardUsableProp, "Purse", 0, "", 1, 1, 2, 3, 100, "", ""),
            row(kRenameCard, kCardUsableProp, "Rename", 0, "", 1, 1, 11, 2, 0, "", ""),
        });
        // Anna's combo is the one skill that names other cards, the passport and the ribbon. The
        // plain skills have 0 in those places.
        fill<QXFightMagicTable>({row(kAnnaCombo, 6, 5000, 0, "Mirror", kPassport, kRibbon, 0, 0, ""),
                                 row(kAnnaPlain, 2, 0, 0, "Slap", 0, 0, 0, 0, ""),
                                 row(kBellaPlain, 5, 0, 0, "Sip", 0, 0, 0, 0, "")});
        fill<QXTitleTable>({row(kLandlord, 1, "Landlord", kBoy, kHouse, 0, 0, 0, "", 5, 0, 0),
                            row(kReborn, 1, "Reborn", kSister, 0, 0, 0, 0, "", 5, 0, 2),
                            row(kSiblings, 1, "Siblings", kBoy, kSister, 0, 0, 0, "", 6, 5, 0),
                            row(kDuet, 1, "Duet", kAnna, kBella, 0, 0, 0, "", 6, 0, 0)});
        fill<QXModelTable>({row(kAnnaModel, "", "", "anna.png", "", 0), row(kBellaModel, "", "", "bella.png", "", 0)});
        fill<QXModelIconTable>({row(1, "", kAnnaModel, ""), row(2, "", kBellaModel, "")});
        // Only levels 1, 51, 52 and 60 have a row. The role enters at 51, so the next level is
        // listed, while the one after it, 53, is not.
        fill<QXRoleUpLevelTable>(
            {row(1, 0, "0|0", 1), row(51, 900, "0|0", 2), row(52, 950, "0|0", 2), row(60, 999, "0|0", 3)});

        // The role enters last, when the tables already hold the row of its level.
        role_base_info record{};
        record.role_id = 7;
        record.name.assign("Player");
        record.level = 51;
        record.star = 1;
        role.Enter(record, 1, {});
    }

    void TearDown() override { TableLoader::clearAll(); }

    /// A new card, whose range A is 10..20, in the package or in that slot.
    Equipment& give(uint32_t templateId, int slot = kInPackage) {
        // The first card of each test gets the id 1001, because the counter starts again with each
        // fixture object.
        const uint32_t cardId = ++m_lastCardId;
        EXPECT_TRUE(cards().acquireCardWithDynamicID(role.GetRoleID(), templateId, cardId));
        // The card has to be acquired before this call, which finds it by its id.
        EXPECT_EQ(cards().equipCard(cardId, slot), ResultCode::Success);
        return *cards().getDCard(cardId);
    }

    EquipProxy& cards() { return role.inventory(); }

    Role role;

private:
    uint32_t m_lastCardId = 1000;
};

}  // namespace test
