// The root of the client's state, with its settings, its save files and the loading of the tables.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogicInfo.h"
#include "SRewardTemplateData.h"

enum class UseTypeEnum : uint16_t;

namespace QXGame {

class ChatData;
class RoleData;
struct QXMetaPackage;

/// One line of a title list.
struct SChenHaoDesc {
    int kind = 0;
    std::string text;  ///< Rich text: the cards that the title takes.
    uint32_t titleId = 0;
    uint32_t levelNeeded = 0;
    bool active = false;
};

enum class ESaveDataFlag { All = 0, Mail = 1, Main = 2, Mission = 3 };

/// The kinds of common reward that a screen looks for in the event-reward slots.
enum RewardKind : uint8_t {
    kRewardFight = 1,
    kRewardDrop = 2,
    kRewardTaskPass = 3,
    kRewardPlayerFight = 4,
    kRewardBadMan = 5,
    kRewardRescueStars = 15,
    kRewardBadManStars = 16,
    kRewardKindCount = 20
};

/// What the platform tables say of this build.
struct PlatformSettings {
    uint32_t id = 0;
    uint32_t codeVersion = 0;
    uint32_t mainVersion = 0;
    uint32_t dataVersion = 0;
    std::string name;
    std::string updateUrlFormat;
    std::string webPageUrl;
    std::array<std::string, 3> connection;  ///< The last is the contact that the error dialog shows.
};

class GameInfoCenter {
public:
    static constexpr int kInitializeSteps = 5;

    static GameInfoCenter& GetSigleton();

    /// One step of the start-up, which takes a frame each so that the splash keeps drawing.
    bool Initialize(int step);
    bool UnInitialize() { return true; }
    void LoadPlatformConfig();
    void LoadRoleNameTable();
    void ReleaseRoleNameTable();
    bool tablesLoaded() const { return m_tablesLoaded; }

    /// The logout reset.
    void ClearAllData();

    static RoleData& role();
    GameLogicInfo& logic() { return m_logic; }
    QXMetaPackage& metaPackage() { return *m_metaPackage; }
    ChatData& chat() { return *m_chat; }
    /// Null for a kind outside 1..20.
    SRewardTemplateData* rewardSlot(int kind);

    // Cards and titles.
    bool IsCardExistByTemplateID(uint32_t templateId);
    void GetAllStaticCardForUsage(UseTypeEnum use, std::vector<Card*>& out);
    bool IsCardActiveTitile(int slot, uint32_t templateId);
    std::string GetChenHaoActiveDesc(int slot, uint32_t titleId, bool active);
    void GetCardChenHao(uint32_t templateId, bool activeOnly, std::vector<SChenHaoDesc>& out, int slot, int level);
    void GetSlotChenHao(int slot, std::vector<SChenHaoDesc>& out, int level);

    // Purchase receipts that the server has not confirmed.
    void PushReceiptData(const std::string& receipt);
    bool GetFirstReceiptData(std::string& out) const;
    void DeleteFirstReceiptData();

    // The device's files.
    void SaveConfigData();
    void LoadConfigData();
    void SaveDocumentConfigData();
    void LoadDocumentConfigData();

    // The account's files.
    void SaveAllData();
    void LoadAllData();
    void SaveRoleData();
    void LoadRoleData();
    void SaveGameLogicInfo(ESaveDataFlag which);
    void LoadGameLogicInfo(ESaveDataFlag which);
    void SaveChatData();
    void LoadChatData();
    void SaveReceiptData();
    void LoadReceiptData();
    /// What their names begin with.
    std::string _GetSaveFileName();

    PlatformSettings platform;
    uint32_t dataVersion = 0;  ///< Of the resources on the device.
    uint32_t mainVersion = 0;
    bool musicOn = true;
    bool effectsOn = true;
    std::vector<std::string> loginServers;
    std::string noticeText;

private:
    GameInfoCenter();
    ~GameInfoCenter();

    void _Init();
    void _BuildCardTitleMap();
    const std::vector<uint32_t>& titlesOfCard(uint32_t templateId) const;
    SChenHaoDesc describeTitle(int slot, uint32_t titleId, bool active, std::optional<int> level);

    bool m_tablesLoaded = false;
    std::array<SRewardTemplateData, kRewardKindCount> m_rewardSlots;
    GameLogicInfo m_logic;
    std::unique_ptr<QXMetaPackage> m_metaPackage;
    std::unique_ptr<ChatData> m_chat;
    std::map<uint32_t, std::vector<uint32_t>> m_titlesByCard;
    std::vector<std::string> m_receipts;
};

inline GameInfoCenter& Center() {
    return GameInfoCenter::GetSigleton();
}

}  // namespace QXGame
