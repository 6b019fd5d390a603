// The files that the game-state centre keeps: two for the device and six for each account.
#include <functional>

#include "ChatData.h"
#include "FileManager.h"
#include "GameInfoCenter.h"
#include "KXFileSystem.h"
#include "KXOStream.h"
#include "PasswordVault.h"
#include "RoleData.h"
#include "SEnterInfo.h"
#include "SaveBlock.h"
#include "engine/Log.h"

namespace QXGame {

namespace {

using KXFoundation::IStream;
using KXFoundation::OStream;

// Renaming one of these abandons the saves already on a device, as an absent file simply loads
// nothing.
constexpr char kLoginFile[] = "qxUserConfig.l";
constexpr char kSettingsFile[] = "doconf.l";
constexpr char kRoleSuffix[] = "_tempData1.l";
constexpr char kChatSuffix[] = "_tempData3.l";
constexpr char kReceiptSuffix[] = "_rpData4.l";

// These tags have no version, so a block with a changed layout needs another magic word to be told
// from the old one.
constexpr BlockTag kLoginTag{20130802};
constexpr BlockTag kSettingsTag{20130801};
constexpr BlockTag kReceiptTag{20140210};

// Keeps the writer, the reader and the suffix of one part together, so that saving and loading use
// the same file.
struct LogicFile {
    ESaveDataFlag flag;
    const char* suffix;
    void (GameLogicInfo::*save)(OStream&);
    void (GameLogicInfo::*load)(IStream&);

    bool isAmong(ESaveDataFlag which) const { return which == ESaveDataFlag::All || which == flag; }
};

// `SaveGameLogicInfo` and `LoadGameLogicInfo` both walk this table in this order; with `All` they
// handle every row.
constexpr LogicFile kLogicFiles[] = {
    {ESaveDataFlag::Main, "_tempData2_1.l", &GameLogicInfo::SaveToBin, &GameLogicInfo::LoadFromBin},
    {ESaveDataFlag::Mission, "_tempData2_2.l", &GameLogicInfo::SaveMissionDataToBin,
     &GameLogicInfo::LoadMissionDataFromBin},
    {ESaveDataFlag::Mail, "_tempData2_3.l", &GameLogicInfo::SaveMailFTToBin, &GameLogicInfo::LoadMailFTFromBin},
};

/// Followed by the account's name and its sealed password.
WIRE_RECORD SavedLogin {
    uint64_t accountId;
    uint32_t roleId;
    uint32_t serverId;
    uint8_t autoLogin;
    uint32_t loginType;
};

// Goes to the file as raw bytes: changing the order or width of a field makes existing files
// unreadable.
WIRE_RECORD SavedSettings {
    uint32_t dataVersion;
    uint32_t mainVersion;
    uint32_t platformId;
    uint8_t musicOn;
    uint8_t effectsOn;
};

std::string PathOf(const std::string& name) {
    return Utility::FileManager::GetSigleton().DocumentPath(name);
}

// The content is built in memory and then saved in one call. The default argument is evaluated
// where `Save` is called, so a failure is reported against the function that saves, not against
// this helper.
void Save(const std::string& name, const std::function<void(OStream&)>& write,
          std::source_location caller = std::source_location::current()) {
    OStream out;
    write(out);
    engine::check(KXFoundation::FileSystem::SaveFile(PathOf(name), out.View()), caller);
}

void Load(const std::string& name, const std::function<void(IStream&)>& read) {
    const auto bytes = KXFoundation::FileSystem::LoadFile(PathOf(name));
    // `read` isn't called for a missing or empty file, so a loader that needs defaults must set
    // them beforehand.
    if (!bytes || bytes->empty()) return;
    IStream in(*bytes);
    read(in);
}

/// For a file that is one block.
void Load(const std::string& name, BlockTag tag, const std::function<void(BlockReader&)>& read) {
    Load(name, [&](IStream& in) {
        // A file with another tag is passed over like a missing one. The reader lives only within
        // this statement.
        if (BlockReader file(in); file.opens(tag)) read(file);
    });
}

}  // namespace

void GameInfoCenter::SaveConfigData() {
    SEnterInfo& enter = m_logic.enter();
    // Saving also updates the live state: an accepted login turns automatic login on, and any
    // other type, such as a guest's, turns it off.
    enter.autoLogin = enter.loginType == kLoginAccepted;
    Save(kLoginFile, [&](OStream& out) {
        const SavedLogin login{enter.accountId, enter.activeRoleId, enter.lastServerId, enter.autoLogin,
                               enter.loginType};
        WriteBlockTag(out, kLoginTag);
        out.WriteData(&login, sizeof login);
        out.Write(enter.accountName);
        // If sealing fails, an empty string is written; the rest of the login is still kept and
        // the password loads as empty.
        out.Write(SealPassword(enter.password));
    });
}

void GameInfoCenter::LoadConfigData() {
    Load(kLoginFile, kLoginTag, [&enter = m_logic.enter()](BlockReader& file) {
        const auto login = file.read<SavedLogin>();
        // The strings carry no names, so they must be read in the order of writing: account name,
        // then sealed password.
        const std::string name = file.string();
        const std::string sealedPassword = file.string();
        if (!file.ok()) return;
        enter.accountId = login.accountId;
        enter.activeRoleId = login.roleId;
        // One saved id fills both fields, so after loading `GetServerStateByID` reports that
        // server as last used.
        enter.lastServerId = enter.currentServerId = login.serverId;
        enter.autoLogin = login.autoLogin != 0;
        enter.loginType = login.loginType;
        enter.accountName = name;
        // A password that can't be opened becomes empty without undoing the fields restored above.
        enter.password = OpenPassword(sealedPassword);
    });
}

void GameInfoCenter::SaveDocumentConfigData() {
    Save(kSettingsFile, [this](OStream& out) {
        const SavedSettings settings{dataVersion, mainVersion, platform.id, musicOn, effectsOn};
        WriteBlockTag(out, kSettingsTag);
        out.WriteData(&settings, sizeof settings);
    });
}

void GameInfoCenter::LoadDocumentConfigData() {
    // The defaults come first: with a missing, foreign or damaged file the versions stay 0 and the
    // sound stays on.
    dataVersion = mainVersion = 0;
    musicOn = effectsOn = true;
    noticeText.clear();
    Load(kSettingsFile, kSettingsTag, [this](BlockReader& file) {
        const auto settings = file.read<SavedSettings>();
        if (!file.ok()) return;
        dataVersion = settings.dataVersion;
        mainVersion = settings.mainVersion;
        musicOn = settings.musicOn != 0;
        effectsOn = settings.effectsOn != 0;
    });
}

std::string GameInfoCenter::_GetSaveFileName() {
    const SEnterInfo& enter = m_logic.enter();
    // The two ids are joined without a separator: role 12 of account 345 gives "12345", and its
    // role file is "12345_tempData1.l". Outside the game the name is the fixed "XX".
    return enter.inGame ? std::to_string(role().record.role_id) + std::to_string(enter.accountId) : "XX";
}

void GameInfoCenter::SaveAllData() {
    // Outside the game the files would be written under "XX", which belongs to no account. The
    // single savers below don't check this themselves.
    if (!m_logic.enter().inGame) return;
    SaveRoleData();
    SaveGameLogicInfo(ESaveDataFlag::All);
    SaveChatData();
}

// Call it once `inGame` and the ids are set, because they decide which files are read. Receipts
// are not included; they have their own loader.
void GameInfoCenter::LoadAllData() {
    LoadRoleData();
    LoadGameLogicInfo(ESaveDataFlag::All);
    LoadChatData();
}

void GameInfoCenter::SaveRoleData() {
    Save(_GetSaveFileName() + kRoleSuffix, [](OStream& out) { role().SaveToBin(out); });
}

void GameInfoCenter::LoadRoleData() {
    Load(_GetSaveFileName() + kRoleSuffix, [](IStream& in) { role().LoadFromBin(in); });
}

void GameInfoCenter::SaveGameLogicInfo(ESaveDataFlag which) {
    // The member function is bound to `m_logic`, which leaves the stream as the one argument that
    // `Save` passes.
    for (const LogicFile& file : kLogicFiles)
        if (file.isAmong(which)) Save(_GetSaveFileName() + file.suffix, std::bind_front(file.save, &m_logic));
}

void GameInfoCenter::LoadGameLogicInfo(ESaveDataFlag which) {
    for (const LogicFile& file : kLogicFiles)
        if (file.isAmong(which)) Load(_GetSaveFileName() + file.suffix, std::bind_front(file.load, &m_logic));
}

void GameInfoCenter::SaveChatData() {
    // This also trims the live history, since `ChatData::SaveToBin` drops old lines before
    // writing.
    Save(_GetSaveFileName() + kChatSuffix, [this](OStream& out) { m_chat->SaveToBin(out); });
}

void GameInfoCenter::LoadChatData() {
    Load(_GetSaveFileName() + kChatSuffix, [this](IStream& in) { m_chat->LoadFromBin(in); });
}

void GameInfoCenter::SaveReceiptData() {
    Save(_GetSaveFileName() + kReceiptSuffix, [this](OStream& out) {
        WriteBlockTag(out, kReceiptTag);
        // The count comes first because the loader uses it to know how many strings follow.
        out.Write(static_cast<uint32_t>(m_receipts.size()));
        for (const std::string& receipt : m_receipts) out.Write(receipt);
    });
}

void GameInfoCenter::LoadReceiptData() {
    // Cleared even if there is no file, so receipts loaded under another name don't stay in the
    // queue.
    m_receipts.clear();
    Load(_GetSaveFileName() + kReceiptSuffix, kReceiptTag, [this](BlockReader& file) {
        // Checking `ok` in the loop stops a damaged count at the first failed read instead of
        // letting it run through billions of rounds.
        for (auto left = file.read<uint32_t>(); left > 0 && file.ok(); --left) m_receipts.push_back(file.string());
        // A list cut short is dropped whole, with the receipts that did read well.
        if (!file.ok()) m_receipts.clear();
    });
}

// The receipts form a queue: they are added at the back, looked at with `GetFirstReceiptData` and
// removed with `DeleteFirstReceiptData`. Each change is saved at once, so a receipt that hasn't
// been removed is still there after a restart.
void GameInfoCenter::PushReceiptData(const std::string& receipt) {
    if (receipt.empty()) return;
    m_receipts.push_back(receipt);
    SaveReceiptData();
}

bool GameInfoCenter::GetFirstReceiptData(std::string& out) const {
    // `out` is overwritten in any case; the result tells whether there was a receipt.
    out = m_receipts.empty() ? "" : m_receipts.front();
    return !m_receipts.empty();
}

void GameInfoCenter::DeleteFirstReceiptData() {
    // With nothing to remove, the file isn't rewritten either.
    if (m_receipts.empty()) return;
    m_receipts.erase(m_receipts.begin());
    SaveReceiptData();
}

}  // namespace QXGame
