// The sample game with a role that owns nothing yet, and a guider that remembers nothing.
#pragma once

#include "Equipment.h"
#include "GameLogicInfo.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "ScreenTest.h"

namespace test {

class Beginner : public ScreenTest {
protected:
    // The hundreds of a slave card's id are its star.
    enum Template : uint32_t {
        kStartingGirl = 5001,
        kMetGirl = 11001,
        kChild = 1101,
        // An example of the star: 110502 has a 5 in the hundreds, so its star is 5, and adding 400
        // to an id gives a card four stars higher.
        kResidence1 = 110101,
        kResidence2 = 110201,
        kResidence5 = 110501,
        kResidence7 = 110701,
        kRareResidence5 = 110502,
        kRareResidence6 = 110602,
        kDiploma1 = 120101,
        kHouse1 = 140101,
        kHouse6 = 140601,
    };

    Beginner() { becomeRole(1, 1); }
    // The guider and the hints outlive a test, so what a test leaves in them is cleared here for
    // the next one.
    ~Beginner() override {
        QXGame::Hints() = {};
        guider.m_iCheckMissionId = 0;
        guider.m_iPendingExtraGuid = kGuidFlagNone;
        guider.m_iEquipGuidMode = kEquipGuidNone;
        guider.m_bShopGuidPending = false;
        QXGuidIndex::ShowGuid(false);
    }

    // Starts the role over with plenty of coins and full strength. Call it before give(), since a
    // test that calls it again begins without cards.
    void becomeRole(uint32_t level, uint8_t star) {
        role_base_info record{};
        record.role_id = kRoleId;
        record.user_type = 13;
        record.level = level;
        record.star = star;
        record.coins = 50'000;
        record.strength = Role::kMaxStrength;
        record.building_levels = 0x1111;
        role.data().Reset();
        role.Enter(record, 1, {});
    }

    // Card ids count up from 1 and do not restart with becomeRole(), so no id comes twice within a
    // test. A refused slot is recorded as a failure. The card stays the inventory's, so the
    // reference is good only while the card is there.
    Equipment& give(uint32_t templateId, int slot = kInPackage) {
        const uint32_t cardId = ++m_lastCardId;
        EXPECT_TRUE(role.inventory().acquireCardWithDynamicID(kRoleId, templateId, cardId));
        if (slot != kInPackage) EXPECT_EQ(role.inventory().equipCard(cardId, slot), 0);
        return *role.inventory().getDCard(cardId);
    }

    Utility::QXGameGuider& guider = Guider();
    QXGame::GuideProgress& progress = QXGame::Logic().guide;

private:
    uint32_t m_lastCardId = 0;
};

}  // namespace test
