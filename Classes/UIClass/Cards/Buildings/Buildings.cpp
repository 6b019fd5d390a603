/*
 * Describes the four card buildings in one constant table and finds the level data that belongs to
 * each. ByTag and ByType both lead to a row of that table, while LevelRow and MaxLevel switch on
 * the type to pick one of four level tables. Shop hands out the card shop state held by the game
 * logic.
 */
#include "Buildings.h"

#include <array>

#include "GameLogicInfo.h"

namespace buildings {

namespace {

// Rows must stay in tag order, because ByTag uses tag - 1 as the index. Tag and type differ: tag 1
// is type 4, and tag 3 is type 1.
constexpr std::array<Building, kTags> kBuildings = {{
    {1, 4, "GetEquip.plist:geXueLiShenZao.png", "GetEquip.plist:geXueLi%d.png", "geScene3.png", kCardSharedSlave2},
    {2, 3, "GetEquip.plist:geHuJiZhongXin.png", "GetEquip.plist:geHuJi%d.png", "geScene2.png", kCardSharedSlave1},
    {3, 1, "GetEquip.plist:geTouZiZhiYe.PNG", "GetEquip.plist:geCaiYi%d.png", "geScene1.png", kCardChildSlave1},
    {4, 2, "GetEquip.plist:geNeiWaiJianXiu.png", "GetEquip.plist:geXiangMao%d.png", "geScene4.png", kCardGirlSlave1},
}};

enum Type : uint8_t { kHouseInvest = 1, kLooksTalent = 2, kNationality = 3, kEducation = 4 };

}  // namespace

const Building* ByTag(int tag) {
    return tag >= 1 && tag <= kTags ? &kBuildings[tag - 1] : nullptr;
}

const Building* ByType(int type) {
    for (const Building& building : kBuildings)
        if (building.type == type) return &building;
    return nullptr;
}

const EquipRecord* LevelRow(int type, int level) {
    // The tables are keyed by one byte, so the range is checked before the cast; 256 would
    // otherwise turn into key 0.
    if (level < 0 || level > UINT8_MAX) return nullptr;
    const auto key = static_cast<uint8_t>(level);
    switch (type) {
        case kHouseInvest: return QXHouseInvestTable::getInstance()->getData(key);
        case kLooksTalent: return QXLooksTalentTable::getInstance()->getData(key);
        case kNationality: return QXNationalityTable::getInstance()->getData(key);
        case kEducation: return QXEducationTable::getInstance()->getData(key);
        default: return nullptr;
    }
}

QXGame::GetEquipData& Shop() {
    return QXGame::Logic().cardShop();
}

uint8_t MaxLevel(int type, uint32_t roleLevel) {
    const auto level = static_cast<uint16_t>(roleLevel);
    switch (type) {
        case kHouseInvest: return QXHouseInvestTable::getInstance()->getMaxUplevel(level);
        case kLooksTalent: return QXLooksTalentTable::getInstance()->getMaxUplevel(level);
        case kNationality: return QXNationalityTable::getInstance()->getMaxUplevel(level);
        case kEducation: return QXEducationTable::getInstance()->getMaxUplevel(level);
        default: return 1;
    }
}

}  // namespace buildings
