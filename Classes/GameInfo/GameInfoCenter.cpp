// Start-up, logout, and what the centre knows of cards. Titles and save files have files of their own.
#include "GameInfoCenter.h"

#include <algorithm>
#include <cstdlib>

#include "CardTables.h"
#include "ChatData.h"
#include "OurRandom.h"
#include "OwnedCards.h"
#include "PlayerInfoManager.h"
#include "QXMetaPackage.h"
#include "QXUserShare.h"
#include "Role.h"
#include "RoleTables.h"
#include "TableLoader.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace QXGame {

namespace {

constexpr uint16_t kPlatformId = 5;

}  // namespace

GameLogicInfo& Logic() {
    return Center().logic();
}

// The first call constructs the centre, so nothing that its constructor runs may call Center() or
// Logic().
GameInfoCenter& GameInfoCenter::GetSigleton() {
    static GameInfoCenter center;
    return center;
}

GameInfoCenter::GameInfoCenter()
    : m_metaPackage(std::make_unique<QXMetaPackage>()), m_chat(std::make_unique<ChatData>()) {}

GameInfoCenter::~GameInfoCenter() = default;

RoleData& GameInfoCenter::role() {
    return Role::getInstance()->data();
}

bool GameInfoCenter::Initialize(int step) {
    using TableLoader::Group;
    switch (step) {
        case 0:
            srand48(engine::Clock::unixTime());
            OurRandom::setSeed(OurRandom::generateSeed());
            LoadConfigData();
            break;
        case 1: TableLoader::load(Group::First); break;
        case 2: TableLoader::load(Group::Second); break;
        case 3: TableLoader::load(Group::Third); break;
        case 4:
            TableLoader::load(Group::Fourth);
            // _Init comes after the last table group because GameLogicInfo::Init fills the notices
            // from a table.
            _Init();
            _BuildCardTitleMap();
            break;
        default: engine::logAssertion();
    }
    m_tablesLoaded = true;
    return true;
}

void GameInfoCenter::_Init() {
    Role::CreateCutPicPath();
    m_logic.Init();
}

void GameInfoCenter::LoadPlatformConfig() {
    TableLoader::load(TableLoader::Group::Platform);
    // The settings are emptied before the two lookups, so a missing row leaves defaults and
    // nothing of an earlier load. Without the first row the versions stay 0 and the name stays
    // "NULL". The second row is looked up separately and can fill its half alone.
    platform = {};
    platform.id = kPlatformId;
    platform.name = "NULL";
    if (const PlatformRecord* row = QXPlatformConfig::getInstance()->getData(kPlatformId)) {
        platform.codeVersion = row->codeVersion;
        platform.mainVersion = row->mainVersion;
        platform.dataVersion = row->dataVersion;
        platform.name = row->name;
    }
    if (const PlatformConnectionRecord* row = QXPlatformConnection::getInstance()->getData(kPlatformId)) {
        platform.updateUrlFormat = row->updateUrlFormat;
        platform.webPageUrl = row->webPageUrl;
        platform.connection = row->connections;
    }
}

void GameInfoCenter::LoadRoleNameTable() {
    TableLoader::load(TableLoader::Group::RoleNames);
}

void GameInfoCenter::ReleaseRoleNameTable() {
    QXRoleNameTable::getInstance()->ClearData();
}

// Covers what belongs to the account. The title map, the platform settings and the sound switches
// are not touched here. The logic is reset without its Init, so the state that comes from the
// tables needs Init again before the next account plays.
void GameInfoCenter::ClearAllData() {
    role().Reset();
    Role::getInstance()->setPendingWonGirl(0);
    m_rewardSlots = {};
    m_logic.Reset();
    m_metaPackage->Reset();
    PlayerInfoManager::GetSigleton().Clear();
    m_chat->ResetData();
    m_receipts.clear();
    QXUserShare::GetSigleton().ResetNetState();
}

SRewardTemplateData* GameInfoCenter::rewardSlot(int kind) {
    // Kinds count from 1 and the array from 0: kind 1 is element 0 and kind 20 is element 19,
    // while 0 and 21 give null.
    return kind >= 1 && kind <= kRewardKindCount ? &m_rewardSlots[kind - 1] : nullptr;
}

bool GameInfoCenter::IsCardExistByTemplateID(uint32_t templateId) {
    return OwnsCard(role().inventory(), templateId);
}

void GameInfoCenter::GetAllStaticCardForUsage(UseTypeEnum use, std::vector<Card*>& out) {
    // This assignment replaces whatever the caller had in `out`. The type alone is too wide, so
    // the filter drops cards that are no items, empty stacks, cards without a table row and those
    // with another use. The item test stands before getNum because asItem can give null.
    out = role().inventory().getAllCardInPackagebyType(kCardUsableProp);
    std::erase_if(out, [use](Card* card) {
        const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(card->getTemplateId());
        return !card->asItem() || card->asItem()->getNum() == 0 || !prop || prop->useType != use;
    });
}

}  // namespace QXGame
