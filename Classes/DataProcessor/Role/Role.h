// The one way to read and change a role. The client has a single one; a server makes one for each player.
// The setters of level, looks, balances and bonuses also raise the role data's change counter, which screens poll.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "RoleData.h"
#include "RoleDelegate.h"
#include "SFightInfo.h"

struct CardRecord;
struct ModelRecord;
struct TitleRecord;

enum class CostTypeEnum : int { Coins = 1, Diamonds = 2, Energy = 3, Strength = 4 };

enum class FreeNumTypeEnum : int { GirlRefresh = 0, GardenVisit, GardenShake, ArenaChallenge, WorldChat };

enum class ExchangePointTypeEnum : int { GirlPoints = 0, CardPoints = 1 };

/// Daily reward n is bit n.
enum UserFlagEnum : uint32_t {
    kFlagWorldChatClosed = 0x4,
    kFlagFirstActivenessTier = 0x40,
    kFlagDailyVipReward = 0x400,
    /// What may be claimed once a day, which a new day gives back: the meals (daily rewards 3 to 5), the four
    /// activeness tiers and the VIP wage.
    kFlagsOfTheDay = 0x38 | 0xf * kFlagFirstActivenessTier | kFlagDailyVipReward,
    kFlagSecondRechargeUsed = 0x80000,
    kFlagGiftCodeRedeemed = 0x100000,
    kFlagFriendCodeRedeemed = 0x200000,
};

enum class PropUse { Refused = 0, Sent = 1, OpenRenameDialog = 2 };

/// Luck, 0..50.
int calcLuckValueBySexyValue(int glamour);
/// Negative glamour costs up to half of the experience.
void calcExprBySexyValue(int glamour, uint32_t& experience);

class Role {
public:
    static constexpr uint32_t kMaxEnergy = 500;
    static constexpr uint32_t kMaxStrength = 50;
    static constexpr int kMaxGlamour = 100;
    static constexpr uint8_t kUnlimitedFreeUses = 255;

    /// The player's own role.
    static Role* getInstance();

    Role();
    /// Null for none. The delegate is not owned.
    void setDelegate(RoleDelegate* delegate);

    QXGame::RoleData& data() { return m_data; }
    const QXGame::RoleData& data() const { return m_data; }
    role_base_info& record() { return m_data.record; }
    const role_base_info& record() const { return m_data.record; }
    EquipProxy& inventory() { return m_data.inventory(); }
    const EquipProxy& inventory() const { return m_data.inventory(); }
    QXGame::SFightInfo& fightRecord() { return m_fight; }

    /// Takes over the record, opens the slots of its level and loads the cards into them.
    void Enter(const role_base_info& entered, uint32_t propelProgress, std::span<const dynamic_card_info> cards);

    // ---- Identity and level ----
    uint32_t GetRoleID() const { return record().role_id; }
    std::string getName() const { return record().name.str(); }
    uint16_t getUserType() const { return record().user_type; }
    void SetUserType(uint16_t type);
    uint8_t getStar() const { return record().star; }
    void setStar(uint8_t star);
    uint32_t getLevel() const { return record().level; }
    void setLevel(uint32_t level);
    /// Adds levels (0 after entering), and opens the slots that come with them.
    void UpdateUserLevel(uint32_t levelsGained);
    uint32_t getExpr() const { return record().experience; }
    void setExpr(uint32_t experience);
    void addExpr(uint32_t experience) { setExpr(getExpr() + experience); }
    bool IsMeCEO() const { return record().guild_leader_id == GetRoleID(); }

    // ---- Balances. `cost` takes the amount if it is there; `check` asks, and with `spend` takes it too. ----
    uint32_t getCoin() const { return record().coins; }
    void setCoin(uint32_t coins);
    void addCoin(uint32_t coins) { setCoin(getCoin() + coins); }
    bool checkCoin(uint32_t amount, bool spend) { return checkBalance(CostTypeEnum::Coins, amount, spend); }
    bool costCoin(uint32_t amount) { return checkCoin(amount, true); }

    uint32_t getDiamond() const { return record().diamonds; }
    void setDiamond(uint32_t diamonds);
    void addDiamond(uint32_t diamonds) { setDiamond(getDiamond() + diamonds); }
    bool checkDiamond(uint32_t amount, bool spend) { return checkBalance(CostTypeEnum::Diamonds, amount, spend); }
    bool costDiamond(uint32_t amount) { return checkDiamond(amount, true); }

    uint32_t getEnergy() const { return record().energy; }
    /// Also restarts the wait for the next point, as `setStrength` does.
    void setEnergy(uint32_t energy);
    void addEnergy(uint32_t energy);
    bool checkEnergy(uint32_t amount, bool spend) { return checkBalance(CostTypeEnum::Energy, amount, spend); }
    bool costEnergy(uint32_t amount) { return checkEnergy(amount, true); }

    uint32_t getStrength() const { return record().strength; }
    void setStrength(uint32_t strength);
    void addStrength(uint32_t strength);
    bool checkStrength(uint32_t amount, bool spend) { return checkBalance(CostTypeEnum::Strength, amount, spend); }
    bool costStrength(uint32_t amount) { return checkStrength(amount, true); }

    /// Prices the purchase of shop goods after `count` earlier ones, and checks it. Returns a ResultCode.
    int checkCost(CostTypeEnum type, uint32_t goodsId, uint32_t count, bool spend, uint32_t& price);

    // ---- Regeneration ----
    uint32_t getEnergyTimeStamp() const { return record().energy_stamp; }
    uint32_t getStrengthTimeStamp() const { return record().strength_stamp; }
    void updateEnergy(uint32_t now);
    void updateStrength(uint32_t now);
    /// Both first catch up with the clock, then give the seconds until the next point.
    int getEnergyLeftTime();
    int getStrengthLeftTime();

    // ---- Counters and flags. An index out of range reads 0 and writes nothing. ----
    uint8_t GetContestLeftTimes() const { return record().contests_left; }
    void SetContestLeftTimes(uint8_t times) { record().contests_left = times; }
    bool CostContestLeftTimes();
    bool IsFreeLottoryOver() const { return record().free_lottery_used >= record().free_lottery_allowed; }

    uint8_t getFreeNum(FreeNumTypeEnum kind) const;
    /// Unlike `setFreeNum`, leaves the change counter alone.
    void SetFreeNum(FreeNumTypeEnum kind, uint8_t uses);
    void setFreeNum(FreeNumTypeEnum kind, uint8_t uses);
    void costFreeNum(FreeNumTypeEnum kind, uint32_t uses);
    bool checkFreeNum(FreeNumTypeEnum kind, uint32_t uses) const;

    uint32_t getExchangePoint(ExchangePointTypeEnum kind) const;
    void setExchangePoint(ExchangePointTypeEnum kind, uint32_t points);
    bool checkExchangePoint(ExchangePointTypeEnum kind, uint32_t points, bool spend);

    bool getUserFlag(uint32_t mask) const { return (record().user_flags & mask) != 0; }
    void setUserFlag(uint32_t mask, bool on);
    void SetCloseWorldMsg(bool closed) { setUserFlag(kFlagWorldChatClosed, closed); }
    /// A new day: what is claimed once a day may be claimed again. Client and server clear the same flags.
    void TurnDay() { setUserFlag(kFlagsOfTheDay, false); }
    /// What the server's record holds of the day: its claims, free uses, contests and free draws.
    void TakeDayCounters(const role_base_info& server);

    /// The level of card-shop building 1..4.
    uint8_t getGetEquipLevel(int building) const;
    void setGetEquipLevel(int building, uint8_t level);

    // ---- VIP and recharges ----
    uint8_t getVipLevel() const { return record().vip_level; }
    void SetVIPLevel(uint8_t level);
    bool isVipUser() const { return getVipLevel() != 0; }
    bool GetVIPBuyState(uint8_t pack) const;
    void SetVIPBuyState(uint8_t pack, bool bought);

    uint32_t getRecharge() const { return record().recharge_total; }
    /// Stores the new total. A role's very first purchase is remembered for its reward.
    void UpdateRechage(uint32_t total, uint32_t rechargeId);
    bool IsRecharged() const { return getRecharge() != 0; }
    bool IsFirstRechargeOK() const { return record().first_recharge != 0; }
    void SetFirstRechargeFinish() { record().first_recharge = 0; }
    bool IsSecondRecharge() const;

    // ---- Glamour and girls ----
    int GetGlam() const { return record().glamour; }
    /// Returns the new glamour.
    int AddGlam(int delta, bool show);
    int GetFortune() const { return calcLuckValueBySexyValue(GetGlam()); }
    uint32_t GetFortuneGirl() const { return record().fortune_girl; }
    void SetFortuneGirl(uint32_t templateId) { record().fortune_girl = templateId; }
    void setSexLuckGirl(uint32_t templateId) { SetFortuneGirl(templateId); }
    /// The girl of the last opponent beaten, who may yet be won over; 0 for none.
    uint32_t getPendingWonGirl() const { return m_pendingWonGirl; }
    void setPendingWonGirl(uint32_t templateId) { m_pendingWonGirl = templateId; }

    void ResetFlashGirlLeftTime();
    /// Seconds until the next free refresh of the girls to meet.
    int getFlashGirlLeftTime() const;

    // ---- Cards ----
    /// A granted card. Of its attributes only range A is kept; `b_max` carries the reincarnation maximum.
    void addCard(uint32_t templateId, uint32_t cardId, const RepGlmInfo& attributes);
    /// That many items, or the card with this id.
    void addCard(uint32_t templateId, uint32_t count, uint32_t cardId);
    /// After a card's attributes changed: recomputes its slot and the household sum.
    void updateRoleData(const Equipment* card);
    RepGlmInfo GetRepGlmInfo() const { return record().household_sum; }
    void UpdateEquipAtrribute(const RepGlmInfo& delta) { record().household_sum = GetRepGlmInfo() + delta; }
    bool isCanEquipCard(const Equipment* card) const;
    /// The items owned and not yet promised elsewhere.
    uint32_t getLeftSCardNum(uint32_t templateId) const;

    /// The template of the girl in the first slot, or 0.
    uint32_t getPlayerGirlID() const;
    const ModelRecord* getPlayerGirlModel() const;
    void SetChenHao(uint32_t titleId) { record().shown_title = titleId; }
    /// The chosen title while it is held, else the first one held, else null.
    const TitleRecord* getShowingTile() const;

    // ---- Props ----
    /// Tells the player itself why a prop cannot be used.
    PropUse RequestConsumePropCard(const Card* card);
    void processUseProp(const use_prop_res& reply);

    // ---- Fights ----
    uint8_t getHandbookHP() const { return record().handbook_hp; }
    void setHandbookHP(uint8_t percent);
    uint8_t getHandbookAttack() const { return record().handbook_attack; }
    void setHandbookAttack(uint8_t percent);
    /// The value with the handbook's bonus.
    uint32_t FixHP(uint32_t value) const;
    uint32_t FixAttack(uint32_t value) const;

    opponent_brief_info GetOpponentBriefInfo() const;
    /// This role as one side of a fight; `slaveIds` becomes the list that follows the record.
    opponent_info GetOpponentInfo(std::vector<uint32_t>& slaveIds) const;
    fight_info getFightInfo() const;

    // Both builders run the fight, with this role attacking, and fill `fightRecord()`; false if a table lacks a row.
    // With kNoVerdict from the server, the simulated outcome stands.
    bool BuildPlayerFight(uint32_t fightType, const opponent_brief_info& brief, const opponent_info& opponent,
                          std::span<const uint32_t> slaveIds);
    /// Without `reply` the seed comes from the clock. A monster HP of 0 is rolled.
    bool BuildMonsterFight(uint32_t fightType, uint32_t monsterId, const fight_monster_out* reply,
                           const helper_info* helper, uint32_t monsterHp = 0);

    // ---- Pictures ----
    /// An avatar's model and that model's frame names; false, and model 0, if a table lacks it.
    static bool getPlayerShowImage(uint32_t avatarId, uint32_t& modelId, std::string& body, std::string& head);
    static std::string getPlayerShowHead(uint32_t avatarId);
    /// A card template's model id, or 0.
    static uint32_t getCardModel(uint32_t templateId);

    bool IsCanCutPic() const;
    static std::string GetCutPicPath();
    static bool CreateCutPicPath();
    /// Empty when either is 0.
    static std::string GetCutPicNameByRoleID(uint32_t roleId, uint32_t pictureCounter);
    std::string GetCutPicFileName() const;
    std::string GetCutPicFullName() const { return GetCutPicPath() + GetCutPicFileName(); }
    static std::string GetCutPicTempName() { return GetCutPicPath() + "CutPicTempFile.png"; }

    /// "1:2:5", or "2:5" without the hours.
    static std::string getTimeStr(uint32_t seconds, bool withHours);

private:
    /// The record, for a change that screens are to notice.
    role_base_info& changing();
    int energyInterval() const;
    int strengthInterval() const;
    bool checkBalance(CostTypeEnum type, uint32_t amount, bool spend);
    PropUse refuseProp(int textId);
    void _appendUnActiveSkills(QXGame::SFightRoleInfo& side) const;

    QXGame::RoleData m_data;
    QXGame::SFightInfo m_fight;
    RoleDelegate* m_delegate;
    uint32_t m_pendingWonGirl = 0;
};
