// Where the player can get a card that a skill or title asks for.
#include <algorithm>

#include "CardRanks.h"
#include "CardTables.h"
#include "Equipment.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "QXGameGuider.h"
#include "QXShopData.h"
#include "Role.h"

namespace Utility {
namespace {

constexpr int kFirstShopStar = 5;
constexpr int kShopColumns = 4;
constexpr int kShopVipLevel = 2;
constexpr int kLevelsPerBuildingLevel = 50;
/// A building sells cards of up to this many stars above its level.
constexpr int kBuildingReach = 4;
constexpr int kLastPlainStar = 3;

struct CardSource {
    int building;
    int shopColumn;  ///< 0: the shop has no chest of this type.
};

// Types not listed go to building 1 and have no shop column, which rules out the plain shop tips
// for them.
CardSource SourceOf(int type) {
    switch (type) {
        case kCardSharedSlave1: return {3, 1};
        case kCardSharedSlave2: return {4, 2};
        case kCardGirlSlave1: return {2, 3};
        case kCardGirlSlave2: return {2, 4};
        default: return {1, 0};
    }
}

struct Tip {
    ESlaveCardTip code = kSlaveTipNone;
    int value = 0;
};

// From VIP level 2 on, rare cards of 5 stars or more are answered by the shop branch alone.
// Otherwise a card of the role's own star is just rare, and a higher one names the star to reach:
// a 6-star card gives the value 5. Lower stars give no tip.
Tip TipForRareCard(int star, CardSource source, const Role& role) {
    if (role.getVipLevel() >= kShopVipLevel && star >= kFirstShopStar) {
        if (star == role.getStar()) return {kSlaveTipRareInShop};
        return {source.shopColumn != 0 ? kSlaveTipInShop : kSlaveTipNone};
    }
    if (star == role.getStar()) return {kSlaveTipRare};
    return star > role.getStar() ? Tip{kSlaveTipNeedStar, star - 1} : Tip{};
}

Tip TipForPlainCard(int star, CardSource source, const Role& role) {
    const bool inShop = star >= kFirstShopStar && role.getVipLevel() >= kShopVipLevel && source.shopColumn != 0;
    // Cards up to one star above the role pass on to the building check. For a 4-star role a
    // 6-star card stops here with the value 5.
    if (star > role.getStar() + 1) return {inShop ? kSlaveTipStarOrShop : kSlaveTipNeedStar, star - 1};

    const int buildingLevel = role.getGetEquipLevel(source.building);
    // A 6-star card needs building level 2. If the building is at level 1, a role at level 120
    // (120 / 50 = 2) is told to raise the building to 2. A role at level 40 (40 / 50 = 0) is told
    // to reach level (2 - 1) * 50 = 50 first.
    const int neededLevel = star - kBuildingReach;
    if (neededLevel <= buildingLevel) return {kSlaveTipInBuilding};
    if (buildingLevel <= int(role.getLevel()) / kLevelsPerBuildingLevel) return {kSlaveTipNeedBuilding, neededLevel};
    return {inShop ? kSlaveTipLevelOrShop : kSlaveTipNeedLevel, (neededLevel - 1) * kLevelsPerBuildingLevel};
}

bool LeadsToShop(ESlaveCardTip code) {
    return code == kSlaveTipInShop || code == kSlaveTipRareInShop || code == kSlaveTipStarOrShop ||
           code == kSlaveTipLevelOrShop;
}

template <class Cards>
bool HasTemplate(const Cards& cards, uint32_t templateId) {
    return std::ranges::any_of(cards, [=](const Card* card) { return card && card->getTemplateId() == templateId; });
}

// A null girl or one without a birth record leaves the list empty and so bears no child.
bool CanBear(const Card* girl, uint32_t childTemplateId) {
    const BirthChildRecord* birth = girl ? QXBirthChildTable::getInstance()->getData(girl->getTemplateId()) : nullptr;
    std::vector<uint32_t> children;
    if (birth) birth->getChildList(children);
    return std::ranges::count(children, childTemplateId) > 0;
}

}  // namespace

// Checks from the nearest source to the farthest: equipped, in the package, then, for a child, a
// girl who can bear it. The girl parameter is 0 unless the answer is kWantedCanBeBorn.
ESkillTitleTip QXGameGuider::getSkillTitleTipBy(uint32_t slot, uint32_t templateId, uint32_t& girl) {
    girl = 0;
    const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
    const bool isSlave = record && QXCardType::isSlaveType(record->type);
    if (!record || !(isSlave || QXCardType::isMainType(record->type))) return kWantedUnknown;

    const EquipProxy& inventory = Role::getInstance()->inventory();
    // A slave counts as equipped only in the given slot, a main card in any slot.
    const auto equipped = isSlave ? inventory.getAllCardInSlot(slot) : inventory.getAllEquipCardByType(record->type);
    if (HasTemplate(equipped, templateId)) return kWantedEquipped;
    if (HasTemplate(inventory.getAllCardInPackagebyType(record->type), templateId)) return kWantedInPackage;
    if (isSlave) return kWantedSlaveMissing;

    const Card* mother = QXCardType::isChildType(record->type) ? getGirlCardByBirth(templateId) : nullptr;
    if (!mother) return kWantedHostMissing;
    girl = mother->getTemplateId();
    return kWantedCanBeBorn;
}

// Equipped girls are searched before those in the package, so an equipped mother is the one named.
Card* QXGameGuider::getGirlCardByBirth(uint32_t childTemplateId) {
    const EquipProxy& inventory = Role::getInstance()->inventory();
    for (Card* girl : inventory.getAllEquipCardByType(kCardGirl))
        if (CanBear(girl, childTemplateId)) return girl;
    for (Card* girl : inventory.getAllCardInPackagebyType(kCardGirl))
        if (CanBear(girl, childTemplateId)) return girl;
    return nullptr;
}

ESlaveCardTip QXGameGuider::CheckGetSlaveCardTipByCard(uint32_t templateId, uint32_t& value) {
    Tip tip;
    // A reference into the shop's data: it is set to 0 first so that no earlier search lingers
    // when the new tip does not lead to the shop.
    uint32_t& goodsPosition = QXGame::Logic().shop().cardToFind;
    goodsPosition = 0;

    if (const CardRecord* record = QXCardTable::getInstance()->getData(templateId)) {
        const CardSource source = SourceOf(record->type);
        // A card of up to 3 stars is handled as plain even if its quality is rare.
        const bool rare = record->star > kLastPlainStar && record->getQuality() >= kRareQuality;
        tip = (rare ? TipForRareCard : TipForPlainCard)(record->star, source, *Role::getInstance());
        // Goods are numbered in rows of four, one row for each star from 5 up: 6 stars in column 3
        // gives (6 - 5) * 4 + 3 = 7. The shop codes are given only from 5 stars on, so the row is
        // never negative.
        if (LeadsToShop(tip.code)) goodsPosition = (record->star - kFirstShopStar) * kShopColumns + source.shopColumn;
    }

    // Kept so that GetSlaveCardTip can repeat the answer later. An unknown template stores
    // kSlaveTipNone and 0.
    m_iSlaveTipCode = tip.code;
    m_iSlaveTipValue = tip.value;
    return GetSlaveCardTip(value);
}

ESlaveCardTip QXGameGuider::GetSlaveCardTip(uint32_t& value) const {
    value = m_iSlaveTipValue;
    return m_iSlaveTipCode;
}

}  // namespace Utility
