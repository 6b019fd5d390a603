// The scheme of card type codes and locations, and the limits of a card's growth.
#pragma once

#include <array>
#include <cstdint>

enum CardSubTypeEnum : int32_t {
    kCardChild = 1,
    kCardGirl = 2,

    kCardSharedSlave1 = 11,
    kCardSharedSlave2 = 12,
    kCardChildSlave1 = 13,
    kCardChildSlave2 = 14,
    kCardGirlSlave1 = 15,
    kCardGirlSlave2 = 16,

    kCardFirstGift = 101,
    kCardLastGift = 106,

    kCardTaskProp = 1001,
    kCardUsableProp = 1002,
    kCardStarUpProp = 1003,
    kCardRechargeProp = 1004,
    kCardMilkProp = 1005,
    kCardProtectionProp = 1006,
    kCardEugenicProp = 1007,
    kCardGiftPackageProp = 1008,
    kCardOtherProp = 1009,
};

/// Where a card lies. Household slot n is location n; girl slot n is location kGirlSlotBase + n.
enum CardLocation : uint8_t { kInPackage = 0, kFirstHouseholdSlot = 1, kGirlSlotBase = 200, kFirstGirlSlot = 201 };

class QXCardType {
public:
    static constexpr int kSlavePositions = 4;
    static constexpr int kNoPage = -1;

    static constexpr bool isChildType(int32_t code) { return code == kCardChild; }
    static constexpr bool isGirlType(int32_t code) { return code == kCardGirl; }
    static constexpr bool isMainType(int32_t code) { return isChildType(code) || isGirlType(code); }
    static constexpr bool isSlaveType(int32_t code) { return code >= kCardSharedSlave1 && code <= kCardGirlSlave2; }
    static constexpr bool isEquippedType(int32_t code) { return code >= kCardChild && code <= kCardGirlSlave2; }
    static constexpr bool isGiftType(int32_t code) { return code >= kCardFirstGift && code <= kCardLastGift; }
    static constexpr bool isPropType(int32_t code) { return code >= kCardTaskProp && code <= kCardOtherProp; }
    static constexpr bool isItemType(int32_t code) { return code >= kCardFirstGift && code <= kCardOtherProp; }
    static constexpr bool isRechargeProp(int32_t code) { return code == kCardRechargeProp; }

    static constexpr bool isInPackage(int location) { return location == kInPackage; }
    static constexpr bool isInHouseholdSlot(int location) { return location > kInPackage && location <= kGirlSlotBase; }
    static constexpr bool isInGirlSlot(int location) { return location > kGirlSlotBase; }

    /// The package has one page a type.
    static constexpr int getTypeNum() { return 23; }
    /// The type's page, or kNoPage.
    static int getTypePackageIndex(int32_t code);
    /// The position that a slave card takes under its host.
    static int getTypeIndex(int32_t code);

    static constexpr int getMaxCardLevel() { return 200; }
    static constexpr int getMaxCardStar() { return 10; }
    static constexpr int getMaxCardGrade() { return 4; }

    /// What one card of this grade counts when fed to an upgrade.
    static int getUpgradeValueCardNum(int grade);
    /// The value of cards that takes a card from one grade to another. Returns a ResultCode.
    static int getUpgradeNeedCardNum(int from, int to, int& needed);

private:
    static constexpr std::array<int, 4> m_upgradeNeedCardNum = {1, 4, 20, 120};
};
