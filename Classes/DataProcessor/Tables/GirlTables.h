// Life with the girls: meeting them, gifts, their lines, flirting, children and the garden.
#pragma once

#include <array>

#include "DataBase.h"
#include "SharedRecords.h"

/// The gifts that a girl asks for.
struct GiftRecord {
    uint32_t id = 0;  ///< the girl
    std::vector<card_num_info> gifts;

    bool load(TableRow& row);
    /// Reads a gift from each column from `first` on; -1 at a bad cell.
    int loadGift(TableRow& row, size_t first);
};
class QXGirlGiftTable : public Table<QXGirlGiftTable, uint32_t, GiftRecord> {};

/// Raising a gift to a star on the gift board. Rates are in ten-thousandths.
struct BuyGiftRecord {
    uint32_t id = 0;  ///< the star
    uint16_t plainRate = 0;
    uint16_t diamondRate = 0;
    uint16_t diamondPrice = 0;
    std::array<uint32_t, 12> squareWeights{};

    bool load(TableRow& row);
};
class QXBuyGiftTable : public Table<QXBuyGiftTable, uint8_t, BuyGiftRecord> {};

/// In QXShopTable: the price of one more slot for a met girl, by the number that are open.
inline constexpr uint32_t kMetGirlSlotSale = 10002;

struct ConnectGirlRecord {
    uint8_t id = 0;              ///< the role's star
    uint16_t refreshPrice = 0;   ///< in diamonds, once the free refreshes are used
    uint32_t refreshPoints = 0;  ///< exchange points for a paid refresh

    bool load(TableRow& row);
};
class QXConnectGirlTable : public Table<QXConnectGirlTable, uint8_t, ConnectGirlRecord> {};

/// One pool of flash cards.
struct PickInfo {
    uint32_t price = 0;  ///< of one pick, in diamonds
    uint32_t freeEverySeconds = 0;
    uint32_t dropRule = 0;
    uint32_t bonusDropRule = 0;
    uint8_t multiPickCount = 0;
    uint8_t bonusCount = 0;

    bool load(TableRow& row);
    /// One card of the multiple pick is free.
    uint32_t multiPickPrice() const { return multiPickCount == 0 ? 0 : price * (multiPickCount - 1); }
};
struct RefreshGirlRecord {
    uint8_t id = 0;                 ///< the shop, from 1
    std::array<PickInfo, 2> pools;  ///< girls, children

    bool load(TableRow& row);
};
class QXRefreshGirlTable : public Table<QXRefreshGirlTable, uint8_t, RefreshGirlRecord> {
public:
    /// Shop and pool count from 0.
    int getPickInfo(uint8_t shop, uint8_t pool, PickInfo& info) const;
};

struct GiftGrabRecord {
    uint32_t id = 0;  ///< the gift's star
    uint32_t energyCost = 0;
    std::array<Range, 8> opponentWorth{};  ///< as percentages of the player's

    bool load(TableRow& row);
};
class QXGrabGiftTable : public Table<QXGrabGiftTable, uint32_t, GiftGrabRecord> {};

/// The occasions on which a girl speaks.
enum class EGirlWordType : uint32_t {
    Nickname = 0,
    CallForHelp = 1,
    Rescued = 2,
    Offered = 3,
    Met = 4,
    Waiting = 5,
    Released = 6,
    Resting = 7,
    Adopted = 8,
    BeforeBirth = 9,
    AfterBirth = 10,
    Expired = 11,
    AskPrice = 12,  ///< a format for the price
    MainScreen = 13,
    Visiting = 14,
    EnterFight = 15,
    LeaveFight = 16,
    None = 17,
};

struct QXGirlWordRecord {
    uint32_t id = 0;  ///< the girl
    std::array<std::vector<std::string>, static_cast<size_t>(EGirlWordType::None)> linesByType;

    bool load(TableRow& row);
};
class QXGirlScriptTable : public Table<QXGirlScriptTable, uint32_t, QXGirlWordRecord> {
public:
    /// One of her lines at random, or "...".
    std::string getWordByType(uint32_t girlId, EGirlWordType type) const;
};

struct FlowerRecord {
    uint8_t id = 0;
    std::string name;
    uint32_t growthSeconds = 0;
    uint32_t energyCost = 0;
    std::vector<uint32_t> outputs;
    std::string listPicture;
    std::string plantPicture;

    bool load(TableRow& row);
    /// Coins a minute for a role of that star; 0 outside the list.
    uint32_t getOutput(uint16_t star) const;
};
class QXFlowerTable : public Table<QXFlowerTable, uint8_t, FlowerRecord> {};

/// What a fight in a bar pays.
struct MolestRewardRecord {
    uint8_t id = 0;  ///< the bar
    uint32_t experience = 0;
    uint32_t coins = 0;
    uint32_t lossExperience = 0;
    uint32_t lossCoins = 0;

    bool load(TableRow& row);
};
class QXMolestRewardTable : public Table<QXMolestRewardTable, uint8_t, MolestRewardRecord> {};

/// Rates are in ten-thousandths.
struct BirthChildRecord {
    uint32_t id = 0;  ///< the mother
    uint32_t strengthCost = 0;
    uint16_t failureBonus = 0;
    uint16_t successRate = 0;
    uint16_t eugenicRate = 0;
    std::array<uint32_t, 2> dropRules{};

    bool load(TableRow& row);
    /// Appends the children that she can have.
    void getChildList(std::vector<uint32_t>& out) const;
};
class QXBirthChildTable : public Table<QXBirthChildTable, uint32_t, BirthChildRecord> {
public:
    /// The girls who can have that child, in key order. The drop rules must be loaded by now.
    std::vector<uint32_t> mothersOf(uint32_t childId);
    /// Of one attempt; 1 for a girl without a row.
    uint16_t strengthCostOf(uint32_t girlId) const;

private:
    void afterReload() override { m_mothers.clear(); }
    void _buildChildGirlMap();

    std::map<uint32_t, std::vector<uint32_t>> m_mothers;
};
