/*
 * Owns the state of the game's features and writes part of it to three files: main, mission and
 * mail. The feature objects sit together in one heap block, and the accessors hand out references
 * into it; the fight record alone is fetched from Role. Init takes in what comes from the tables,
 * and Reset puts the block and the loose fields back to their defaults for the next account. Each
 * file starts with its own tag, which the matching load checks before it changes anything. Every
 * load has to read in the order in which its save wrote.
 */
#include "GameLogicInfo.h"

#include "ActivityData.h"
#include "BeatBadManData.h"
#include "ContestData.h"
#include "EmailData.h"
#include "FlirtPlayerData.h"
#include "GetEquipData.h"
#include "GrabGiftPlayerData.h"
#include "GuidMissionData.h"
#include "HandBookData.h"
#include "InvestData.h"
#include "KXIStream.h"
#include "KXOStream.h"
#include "MeetGirlData.h"
#include "MissionState.h"
#include "PlayerFightRequest.h"
#include "QXBeatRichData.h"
#include "QXHydrangeaData.h"
#include "QXRankData.h"
#include "QXReincarnateData.h"
#include "QXSaveGirlData.h"
#include "QXShopData.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "SMakeMoneyData.h"
#include "SaveBlock.h"
#include "SociatyData.h"

namespace QXGame {

namespace {

constexpr BlockTag kMainFile{0x4C474943, 102};
// The mission and mail tags share their first number. Only the second, 101 against 100, tells the
// two files apart, so they must not become equal.
constexpr BlockTag kMissionFile{0x4D495353, 101};
constexpr BlockTag kMailFile{0x4D495353, 100};
// Has to equal the length of what activity().SaveData writes. Otherwise LoadFromBin takes the
// guide's flags, its step and the stamp from the wrong place.
constexpr size_t kActivityBlockSize = 16;

}  // namespace

// Defined here so that the header can do with forward declarations. A feature that is added as a
// member is covered by Reset without further work, but still needs its accessor below.
struct GameLogicInfo::Features {
    SEnterInfo enter;
    PlayerFightRequest playerFight;
    SEquipRequestQueue equipQueue;
    PropelMissionRTData propel;
    SGiftMissionRTState giftBoard;
    SFlirtGirlRTState flirtGirl;
    EmailData mail;
    QXReincarnateData reincarnation;
    ActivityData activity;
    QXShopData shop;
    GuidMissionData guideMissions;
    QXHydrangeaData hydrangea;
    BeatBadManData badMan;
    QXBeatRichData tyrant;
    QXSaveGirlData saveGirl;
    SociatyData sociaty;
    GrabGiftPlayerData grabGift;
    FlirtPlayerData flirt;
    ContestData contest;
    QXRankData rank;
    GetEquipData cardShop;
    InvestData invest;
    SMakeMoneyData garden;
    MeetGirlData metGirls;
    HandBookData handbook;
};

// clang-format off
SFightInfo& GameLogicInfo::fight() { return Role::getInstance()->fightRecord(); }
SEnterInfo& GameLogicInfo::enter() { return m_features->enter; }
PlayerFightRequest& GameLogicInfo::playerFight() { return m_features->playerFight; }
SEquipRequestQueue& GameLogicInfo::equipQueue() { return m_features->equipQueue; }
PropelMissionRTData& GameLogicInfo::propel() { return m_features->propel; }
SGiftMissionRTState& GameLogicInfo::giftBoard() { return m_features->giftBoard; }
SFlirtGirlRTState& GameLogicInfo::flirtGirl() { return m_features->flirtGirl; }
EmailData& GameLogicInfo::mail() { return m_features->mail; }
QXReincarnateData& GameLogicInfo::reincarnation() { return m_features->reincarnation; }
ActivityData& GameLogicInfo::activity() { return m_features->activity; }
QXShopData& GameLogicInfo::shop() { return m_features->shop; }
GuidMissionData& GameLogicInfo::guideMissions() { return m_features->guideMissions; }
QXHydrangeaData& GameLogicInfo::hydrangea() { return m_features->hydrangea; }
BeatBadManData& GameLogicInfo::badMan() { return m_features->badMan; }
QXBeatRichData& GameLogicInfo::tyrant() { return m_features->tyrant; }
QXSaveGirlData& GameLogicInfo::saveGirl() { return m_features->saveGirl; }
SociatyData& GameLogicInfo::sociaty() { return m_features->sociaty; }
GrabGiftPlayerData& GameLogicInfo::grabGift() { return m_features->grabGift; }
FlirtPlayerData& GameLogicInfo::flirt() { return m_features->flirt; }
ContestData& GameLogicInfo::contest() { return m_features->contest; }
QXRankData& GameLogicInfo::rank() { return m_features->rank; }
GetEquipData& GameLogicInfo::cardShop() { return m_features->cardShop; }
InvestData& GameLogicInfo::invest() { return m_features->invest; }
SMakeMoneyData& GameLogicInfo::garden() { return m_features->garden; }
MeetGirlData& GameLogicInfo::metGirls() { return m_features->metGirls; }
HandBookData& GameLogicInfo::handbook() { return m_features->handbook; }
// clang-format on

GameLogicInfo::GameLogicInfo() : GameData(Kind::GameLogic), m_features(std::make_unique<Features>()) {}

// Must stay in this file: destroying the unique_ptr needs the complete Features type.
GameLogicInfo::~GameLogicInfo() = default;

void GameLogicInfo::Init() {
    activity().notices.UpdateFromTable();
    rank().Init();
}

// Assigns into the existing block instead of allocating another, so references that screens got
// from the accessors stay valid and see the fresh state. The network configuration is kept, but
// fetchNetConfig is raised so that it is asked for again.
void GameLogicInfo::Reset() {
    // All at once, so that no feature can be forgotten and leak into the next account.
    *m_features = Features();
    guide = {};
    lastPurchase = {};
    sweep = {};
    askedTraining.clear();
    flashGirlStamp = 0;
    barLevel = 0;
    fetchNetConfig = true;
}

std::string GameLogicInfo::GetNetConfig(const std::string& key) const {
    // Uses find because operator[] would add an empty entry for each unknown key, and could not be
    // called in a const method.
    const auto found = m_netConfig.find(key);
    return found == m_netConfig.end() ? "" : found->second;
}

// The layout is the tag, the activity block, then flags, step and stamp. A change of order or size
// here needs the same change in LoadFromBin.
void GameLogicInfo::SaveToBin(KXFoundation::OStream& out) {
    WriteBlockTag(out, kMainFile);
    activity().SaveData(out);
    out.Write(guide.finishedFlags);
    out.Write(guide.step);
    out.Write(flashGirlStamp);
}

void GameLogicInfo::LoadFromBin(KXFoundation::IStream& in) {
    if (!BlockReader(in).opens(kMainFile)) return;
    // The words behind the activity block count even if that block is of another version and is not read.
    KXFoundation::IStream block = in;
    // Activity reads from a copy of the stream. However far it gets, `in` still stands at the
    // start of the block, and the skip below leads to the flags.
    activity().LoadData(block);

    BlockReader words(in);
    words.skip(kActivityBlockSize);
    const auto [flags, step, stamp] = words.read<std::array<uint32_t, 3>>();
    // The three words are stored only when all were read, so a file that ends early leaves the
    // guide and the stamp as they were. The activity data may have been taken by then.
    if (!words.ok()) return;
    guide.finishedFlags = flags;
    guide.step = step;
    flashGirlStamp = stamp;
}

void GameLogicInfo::SaveMissionDataToBin(KXFoundation::OStream& out) {
    WriteBlockTag(out, kMissionFile);
    propel().SaveData(out);
    flirtGirl().SaveData(out);
    garden().SaveData(out);
}

// The features share one stream with no fixed block sizes between them, unlike the main file. Each
// LoadData must therefore consume just what its SaveData wrote, or those after it read shifted
// data. With a foreign tag all three keep their present state.
void GameLogicInfo::LoadMissionDataFromBin(KXFoundation::IStream& in) {
    if (!BlockReader(in).opens(kMissionFile)) return;
    propel().LoadData(in);
    flirtGirl().LoadData(in);
    garden().LoadData(in);
}

void GameLogicInfo::SaveMailFTToBin(KXFoundation::OStream& out) {
    WriteBlockTag(out, kMailFile);
    mail().SaveData(out);
}

void GameLogicInfo::LoadMailFTFromBin(KXFoundation::IStream& in) {
    if (!BlockReader(in).opens(kMailFile)) return;
    mail().LoadData(in);
}

}  // namespace QXGame
