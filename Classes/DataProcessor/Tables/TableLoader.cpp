/*
 * Holds the lists that tie each table file to the singleton it fills, and walks them to load,
 * clear or reload tables. There are two ways in: TableLoader takes the groups, finds each file
 * through the file manager and collects the failures, while QXStaticTableManager takes its own
 * list and reads below one directory. Both fill the same singletons, so what one loads the other
 * sees and clears. The order within and between the lists is the order of loading.
 */
#include "TableLoader.h"

#include <span>

#include "ActivityTables.h"
#include "BuildingTables.h"
#include "CampaignTables.h"
#include "CardTables.h"
#include "ExchangeTables.h"
#include "FightTables.h"
#include "FileManager.h"
#include "GirlTables.h"
#include "GrowthTables.h"
#include "InvestTables.h"
#include "ModelTables.h"
#include "QXCommonConfigTable.h"
#include "QXDirtyWordTable.h"
#include "QXDropTable.h"
#include "RewardTables.h"
#include "RoleTables.h"
#include "ScriptTables.h"
#include "ShopTables.h"
#include "TitleTables.h"

namespace {

// Used for the groups only; the directory list gets its prefix from m_dir. Unlike the constexpr
// lists this string is built while the program starts, so assetPath shouldn't be called from
// another source file's static initialisers.
const std::string kTableFolder = "ConfigDoc/";

// One line of a load list. Several entries may name the same table, whose rows then come from
// several files.
struct TableFile {
    std::string_view path;  ///< under the table folder; one without a folder of its own lies beside that
    // A function instead of a reference, so that the lists can be constexpr and a table is built
    // only when its entry is first used.
    TableBase& (*table)();

    // "Common/QXPayConfig.bin" becomes "ConfigDoc/Common/QXPayConfig.bin", while
    // "QXPlatformConfig.bin" has no slash and stays as it is.
    std::string assetPath() const { return (path.find('/') == path.npos ? "" : kTableFolder) + std::string(path); }
};

// Makes an entry from a table class and a path. The path is kept as a view, so it has to outlive
// the list, as a string literal does.
template <class TableClass>
constexpr TableFile file(std::string_view path) {
    // A lambda without captures converts to the plain function pointer that TableFile stores.
    // Returning TableBase& makes the compiler refuse a class that isn't derived from it.
    return {path, []() -> TableBase& { return *TableClass::getInstance(); }};
}

// Order matters: tasks look up their scenes, and skills and titles their cards, while they load.

constexpr TableFile kPlatformFiles[] = {
    file<QXPlatformConfig>("QXPlatformConfig.bin"),
    file<QXPlatformConnection>("Common/QXPlatformConnection.bin"),
};

// QXPropelSceneTable stands ahead of QXPropelTaskTable to keep the rule above. A new table whose
// rows look up another one while loading belongs after that one, here or in a later group.
constexpr TableFile kFirstFiles[] = {
    file<QXCommonConfigTable>("Common/QXCommonConfigTable.bin"),
    file<QXGiftPackageTable>("Common/QXGiftPackageTable.bin"),
    file<GuidWords>("Common/QXGuideScript.bin"),
    file<QXGuidMission>("Common/QXGuidMission.bin"),
    file<QXDirtyWordTable>("Common/QXDirtyWordTable.bin"),
    file<QXStrategyTable>("Common/QXStrategyTable.bin"),
    file<QXFrameAnimation>("Common/QXFrameAnimation.bin"),
    file<QXPayConfig>("Common/QXPayConfig.bin"),
    file<QXInformTable>("Common/QXInformTable.bin"),
    file<QXVipConfigTable>("VIP/QXVipConfigTable.bin"),
    file<QXActivityTable>("Activity/QXActivityTable.bin"),
    file<QXImpactStarTable>("Activity/QXImpactStarTable.bin"),
    file<QXActnessTable>("Activity/QXActnessTable.bin"),
    file<QXActnessRewardTable>("Activity/QXActnessRewardTable.bin"),
    file<QXFestivalTable>("Activity/QXFestivalTable.bin"),
    file<QXFightTyrantTable>("Activity/QXFightTyrantTable.bin"),
    file<QXLotharioTable>("Activity/QXLotharioTable.bin"),
    file<QXSignInTable>("Activity/QXSignInTable.bin"),
    file<QXCostRebateTable>("Activity/QXCostRebateTable.bin"),
    file<QXHydrangeaTable>("Activity/QXHydrangeaTable.bin"),
    file<QXRankRewardTable>("Rank/QXRankRewardTable.bin"),
    file<QXFestivalRankRewardTable>("Rank/QXFestivalRankRewardTable.bin"),
    file<QXContestRankRewardTable>("Rank/QXContestRankRewardTable.bin"),
    file<QXRoleUpLevelTable>("Role/QXRoleUpLevelTable.bin"),
    file<QXPropelScriptTable>("Goddess/QXPropelScriptTable.bin"),
    file<QXTileSceneTable>("Goddess/QXTileSceneTable.bin"),
    file<QXPropelSceneTable>("Goddess/QXPropelSceneTable.bin"),
    file<QXPropelTaskTable>("Goddess/QXPropelTaskTable.bin"),
    file<QXBuyGiftTable>("Goddess/QXBuyGiftTable.bin"),
    file<QXGirlGiftTable>("Goddess/QXGirlGiftTable.bin"),
    file<QXFlowerTable>("PlantFlower/QXFlowerTable.bin"),
    file<QXConnectGirlTable>("Goddess/QXConnectGirlTable.bin"),
    file<QXRefreshGirlTable>("Goddess/QXRefreshGirlTable.bin"),
    file<QXGrabGiftTable>("Goddess/QXGrabGiftTable.bin"),
    file<QXMusicTable>("Music/QXMusicTable.bin"),
    file<QXMolestRewardTable>("Molest/QXMolestRewardTable.bin"),
};

// Five files fill the one QXCardTable, so a load has to add to the rows already there. The card
// files sit in this group so that the titles, two groups later, find their cards.
constexpr TableFile kSecondFiles[] = {
    file<QXCardTable>("Card/QXCardTableGift.bin"),
    file<QXCardTable>("Card/QXCardTableGirl.bin"),
    file<QXCardTable>("Card/QXCardTableChild.bin"),
    file<QXCardTable>("Card/QXCardTableProp.bin"),
    file<QXBirthChildTable>("Birth/QXBirthChildTable.bin"),
    file<QXCardTable>("Card/QXCardTableSlave.bin"),
    file<QXFightMagicTable>("Fight/QXFightMagicTable.bin"),
    file<QXFightTypeTable>("Fight/QXFightTypeTable.bin"),
    file<QXFightScriptTable>("Fight/QXFightScriptTable.bin"),
    file<QXMonsterShowTable>("Fight/QXMonsterShowTable.bin"),
    file<QXRogueTable>("Fight/QXRogueTable.bin"),
    file<QXInvestAreaTable>("Invest/QXInvestAreaTable.bin"),
    file<QXInvestHouseTable>("Invest/QXInvestHouseTable.bin"),
    file<QXReincarnateProbTable>("CardEnhance/QXReincarnateProbTable.bin"),
    file<QXReincarnateGirlTable>("CardEnhance/QXReincarnateGirlTable.bin"),
    file<QXReincarnateTable>("CardEnhance/QXReincarnateTable.bin"),
    file<QXReincarnateChildTable>("CardEnhance/QXReincarnateChildTable.bin"),
    file<QXMonsterReincarnateTable>("Fight/QXMonsterReincarnateTable.bin"),
};

// Nothing here is loaded until the first two groups are through, provided the caller keeps the
// order of the enum; load itself doesn't check that earlier groups have run.
constexpr TableFile kThirdFiles[] = {
    file<QXMonsterTable>("Fight/QXMonsterTable.bin"),
    file<QXModelTable>("Common/QXModelTable.bin"),
    file<QXRoleAvatarTable>("Role/QXRoleAvatarTable.bin"),
    file<QXModelIconTable>("Common/QXModelIconTable.bin"),
    file<QXAttributeTable>("Common/QXAttributeTable.bin"),
    file<QXBlocTable>("Bloc/QXBlocTable.bin"),
    file<QXGirlScriptTable>("Goddess/QXGirlScriptTable.bin"),
    file<QXNoticeTable>("Common/QXNoticeTable.bin"),
    file<QXDailyRewardTable>("Common/QXDailyRewardTable.bin"),
    file<QXVictoryRewardTable>("Common/QXVictoryRewardTable.bin"),
    file<QXDropTable>("Drop/QXDropTable.bin"),
    file<QXExchangeGoodsTable>("Exchange/QXExchangeGoodsTable.bin"),
    file<QXExchangePointTable>("Exchange/QXExchangePointTable.bin"),
    file<QXExchangeGiftTable>("Exchange/QXExchangeGiftTable.bin"),
    file<QXInviteKeyTable>("Exchange/QXInviteKeyTable.bin"),
    file<QXExchangeCollectTable>("Exchange/QXExchangeCollectTable.bin"),
    file<QXRouletteTable>("Exchange/QXRouletteTable.bin"),
};

// Both shop files go into QXShopTable and share its range of ids. The id alone, not the file,
// decides whether a row becomes goods or an action price, as the table draws the line at
// kLastGoodsId.
constexpr TableFile kFourthFiles[] = {
    file<QXTitleTable>("Title/QXTitleTable.bin"),
    file<QXHandbookTable>("Title/QXHandbookTable.bin"),
    file<QXTrainCostTable>("CardEnhance/QXTrainCostTable.bin"),
    file<QXUpCoinCostTable>("CardEnhance/QXUpCoinCostTable.bin"),
    file<QXUplevelExprTable>("CardEnhance/QXUplevelExprTable.bin"),
    file<QXUplevelAttrTable>("CardEnhance/QXUplevelAttrTable.bin"),
    file<QXUpstarProbTable>("CardEnhance/QXUpstarProbTable.bin"),
    file<QXIdentifyCostTable>("CardEnhance/QXIdentifyCostTable.bin"),
    file<QXHouseInvestTable>("EquipCard/QXHouseInvestTable.bin"),
    file<QXLooksTalentTable>("EquipCard/QXLooksTalentTable.bin"),
    file<QXNationalityTable>("EquipCard/QXNationalityTable.bin"),
    file<QXEducationTable>("EquipCard/QXEducationTable.bin"),
    file<QXShopTable>("Shop/QXShopTable.bin"),
    file<QXShopTable>("Shop/QXShopCommonTable.bin"),
    file<QXRechargeTable>("Shop/QXRechargeTable.bin"),
};

// A group of its own, so the names can be loaded apart from the rest; loadAll takes it last.
constexpr TableFile kRoleNameFiles[] = {
    file<QXRoleNameTable>("Role/QXRoleNameTable.bin"),
};

// Serves both loadTable and reload. It isn't a subset of the groups: QXLoginLotteryTable,
// QXGMTable, QXGuideRewardTable, QXFightPVPRewardTable and QXRoleLevelTable appear only here. The
// order rule holds here too, with the card files ahead of the titles and the scenes ahead of their
// tasks. File names have to be unique even without their folders, because reload searches by the
// bare name and stops at the first match.
constexpr TableFile kDirectoryFiles[] = {
    file<QXCommonConfigTable>("Common/QXCommonConfigTable.bin"),
    file<QXDailyRewardTable>("Common/QXDailyRewardTable.bin"),
    file<QXGiftPackageTable>("Common/QXGiftPackageTable.bin"),
    file<QXActivityTable>("Activity/QXActivityTable.bin"),
    file<QXActnessRewardTable>("Activity/QXActnessRewardTable.bin"),
    file<QXActnessTable>("Activity/QXActnessTable.bin"),
    file<QXImpactStarTable>("Activity/QXImpactStarTable.bin"),
    file<QXLoginLotteryTable>("Activity/QXLoginLotteryTable.bin"),
    file<QXBirthChildTable>("Birth/QXBirthChildTable.bin"),
    file<QXBlocTable>("Bloc/QXBlocTable.bin"),
    file<QXCardTable>("Card/QXCardTableChild.bin"),
    file<QXCardTable>("Card/QXCardTableGift.bin"),
    file<QXCardTable>("Card/QXCardTableGirl.bin"),
    file<QXCardTable>("Card/QXCardTableProp.bin"),
    file<QXCardTable>("Card/QXCardTableSlave.bin"),
    file<QXTrainCostTable>("CardEnhance/QXTrainCostTable.bin"),
    file<QXUpCoinCostTable>("CardEnhance/QXUpCoinCostTable.bin"),
    file<QXUplevelAttrTable>("CardEnhance/QXUplevelAttrTable.bin"),
    file<QXUplevelExprTable>("CardEnhance/QXUplevelExprTable.bin"),
    file<QXUpstarProbTable>("CardEnhance/QXUpstarProbTable.bin"),
    file<QXAttributeTable>("Common/QXAttributeTable.bin"),
    file<QXGMTable>("Common/QXGMTable.bin"),
    file<QXGuideRewardTable>("Common/QXGuideRewardTable.bin"),
    file<QXInformTable>("Common/QXInformTable.bin"),
    file<QXNoticeTable>("Common/QXNoticeTable.bin"),
    file<QXDropTable>("Drop/QXDropTable.bin"),
    file<QXEducationTable>("EquipCard/QXEducationTable.bin"),
    file<QXHouseInvestTable>("EquipCard/QXHouseInvestTable.bin"),
    file<QXLooksTalentTable>("EquipCard/QXLooksTalentTable.bin"),
    file<QXNationalityTable>("EquipCard/QXNationalityTable.bin"),
    file<QXExchangeGoodsTable>("Exchange/QXExchangeGoodsTable.bin"),
    file<QXExchangePointTable>("Exchange/QXExchangePointTable.bin"),
    file<QXFightMagicTable>("Fight/QXFightMagicTable.bin"),
    file<QXFightPVPRewardTable>("Fight/QXFightPVPRewardTable.bin"),
    file<QXFightScriptTable>("Fight/QXFightScriptTable.bin"),
    file<QXFightTypeTable>("Fight/QXFightTypeTable.bin"),
    file<QXMonsterTable>("Fight/QXMonsterTable.bin"),
    file<QXRogueTable>("Fight/QXRogueTable.bin"),
    file<QXBuyGiftTable>("Goddess/QXBuyGiftTable.bin"),
    file<QXConnectGirlTable>("Goddess/QXConnectGirlTable.bin"),
    file<QXGirlGiftTable>("Goddess/QXGirlGiftTable.bin"),
    file<QXGrabGiftTable>("Goddess/QXGrabGiftTable.bin"),
    file<QXPropelSceneTable>("Goddess/QXPropelSceneTable.bin"),
    file<QXPropelTaskTable>("Goddess/QXPropelTaskTable.bin"),
    file<QXTileSceneTable>("Goddess/QXTileSceneTable.bin"),
    file<QXInvestAreaTable>("Invest/QXInvestAreaTable.bin"),
    file<QXInvestHouseTable>("Invest/QXInvestHouseTable.bin"),
    file<QXMolestRewardTable>("Molest/QXMolestRewardTable.bin"),
    file<QXFlowerTable>("PlantFlower/QXFlowerTable.bin"),
    file<QXRankRewardTable>("Rank/QXRankRewardTable.bin"),
    file<QXRoleLevelTable>("Role/QXRoleLevelTable.bin"),
    file<QXRoleNameTable>("Role/QXRoleNameTable.bin"),
    file<QXRoleUpLevelTable>("Role/QXRoleUpLevelTable.bin"),
    file<QXRechargeTable>("Shop/QXRechargeTable.bin"),
    file<QXShopTable>("Shop/QXShopCommonTable.bin"),
    file<QXShopTable>("Shop/QXShopTable.bin"),
    file<QXTitleTable>("Title/QXTitleTable.bin"),
    file<QXVipConfigTable>("VIP/QXVipConfigTable.bin"),
};

using TableLoader::Group;

// Drives loadAll and clearAll. A new Group value has to be added here as well as in filesOf, or
// both would pass over its files.
constexpr Group kGroups[] = {Group::Platform, Group::First,  Group::Second,
                             Group::Third,    Group::Fourth, Group::RoleNames};

// The span only refers to one of the constant lists above, which last as long as the program, so
// callers may keep it.
std::span<const TableFile> filesOf(Group group) {
    switch (group) {
        case Group::Platform: return kPlatformFiles;
        case Group::First: return kFirstFiles;
        case Group::Second: return kSecondFiles;
        case Group::Third: return kThirdFiles;
        case Group::Fourth: return kFourthFiles;
        case Group::RoleNames: return kRoleNameFiles;
    }
    // Reached only with a value outside the enum. The empty span makes load do nothing and report
    // no failure.
    return {};
}

// Puts the directory in front and supplies the slash between: "data" and "Common/QXGMTable.bin"
// give "data/Common/QXGMTable.bin". The table folder used by assetPath doesn't appear in it.
std::string directoryPath(const TableFile& file) {
    return QXStaticTableManager::pathComple("/" + std::string(file.path));
}

}  // namespace

// Goes through the group's files in list order and carries on after a failure, so one bad file
// costs only its own rows.
std::vector<std::string> TableLoader::load(Group group) {
    std::vector<std::string> failed;
    for (const TableFile& file : filesOf(group)) {
        const std::string path = Utility::FileManager::GetSigleton().FullPath(file.assetPath());
        // Any result but kLoaded counts as a failure. The asset path is reported, not the resolved
        // one, so the entry reads the same wherever the file was looked for.
        if (file.table().loadFromFile(path) != TableBase::kLoaded) failed.push_back(file.assetPath());
    }
    return failed;
}

std::vector<std::string> TableLoader::loadAll() {
    std::vector<std::string> failed;
    // Appends each group's failures in loading order; an empty result means that every file of
    // every group was loaded.
    for (const Group group : kGroups) std::ranges::move(load(group), std::back_inserter(failed));
    return failed;
}

// Needs both lists, since some tables appear only in the groups and others only in the directory
// list. A table named several times is cleared several times, which changes nothing after the
// first.
void TableLoader::clearAll() {
    for (const Group group : kGroups)
        for (const TableFile& file : filesOf(group)) file.table().ClearData();
    for (const TableFile& file : kDirectoryFiles) file.table().ClearData();
}

void QXStaticTableManager::loadTable(const std::string& dir) {
    // Has to come before the loads, because directoryPath reads it through pathComple. It is kept
    // afterwards, so that a later reload looks in the same directory.
    m_dir = dir;
    // The rows of these files replace those that were there: a table that keeps more than its rows, such as the
    // rescue tasks' girls, would otherwise hold each one twice. Some tables are filled from more than one file.
    for (const TableFile& file : kDirectoryFiles) file.table().ClearData();
    // A loop of its own, after all the clearing: if each table were cleared just before its file
    // was loaded, QXCardTable would end up with the rows of its last file only.
    for (const TableFile& file : kDirectoryFiles) file.table().loadFromFile(directoryPath(file));
}

int QXStaticTableManager::reload(const std::string& name) {
    // Compares what follows the first slash, so "QXGMTable" finds "Common/QXGMTable.bin". Case
    // counts, and a name given with its folder or extension matches nothing.
    for (const TableFile& file : kDirectoryFiles)
        if (file.path.substr(file.path.find('/') + 1) == name + ".bin")
            return file.table().reloadFromFile(directoryPath(file));
    // No entry bears that name, and no table has been touched.
    return kUnknownTable;
}
