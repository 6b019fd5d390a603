// What it takes and brings to level, upgrade, train, star up, identify and reincarnate a card.
#pragma once

#include <array>

#include "DataBase.h"

struct rep_glm_info;
enum class CostTypeEnum : int;

struct AttributeRecord {
    uint32_t id = 0;
    std::string name;
    uint16_t type = 0;  ///< which value the roll feeds: 1 to 4 on a card, 5 to 12 through a title
    uint32_t min = 0;
    uint32_t max = 0;

    bool load(TableRow& row);
    /// One draw from OurRandom between the bounds.
    uint32_t roll() const;
};
class QXAttributeTable : public Table<QXAttributeTable, uint32_t, AttributeRecord> {
public:
    /// Rolls each attribute in turn into the one of a card's four values that it feeds, replacing an earlier roll.
    std::array<uint32_t, 4> rollCardValues(const std::vector<uint32_t>& attributeIds) const;
};

struct TrainCostRecord {
    uint16_t id = 0;  ///< the card's star
    uint32_t diamondCost = 0;
    uint32_t coinCost = 0;
    RangeOf<int> diamondGain;
    RangeOf<int> coinGain;
    int cap = 0;
    int mainCap = 0;  ///< for girls and children

    bool load(TableRow& row);
};
class QXTrainCostTable : public Table<QXTrainCostTable, uint16_t, TrainCostRecord> {
public:
    /// Rolls one training of a card that has been trained by `current` so far. A negative gain wraps.
    int train(int cardType, uint16_t level, CostTypeEnum cost, int current, uint32_t& price, rep_glm_info& gains) const;
};

struct CostRecord {
    uint16_t id = 0;                     ///< the card's star
    std::vector<uint32_t> coinsByGrade;  ///< grade 1 first

    bool load(TableRow& row);
};
class QXUpCoinCostTable : public Table<QXUpCoinCostTable, uint16_t, CostRecord> {};

struct UplevelExprRecord {
    /// A card of this level and type as food for another.
    struct Feed {
        uint32_t experience = 0;
        uint32_t coinCost = 0;

        bool load(TableRow& row);
    };

    uint32_t level = 0;
    uint16_t cardType = 0;
    uint16_t neededExperience = 0;  ///< to reach this level
    std::vector<Feed> feedByStar;   ///< star 1 first

    bool load(TableRow& row);
    static uint64_t key(uint32_t level, uint16_t cardType) { return level | uint64_t{cardType} << 32; }
    uint64_t getId() const { return key(level, cardType); }
};
class QXUplevelExprTable : public Table<QXUplevelExprTable, uint64_t, UplevelExprRecord> {
public:
    const UplevelExprRecord* getRecord(uint16_t cardType, uint32_t level) const;
    bool getNeedExpr(uint32_t cardType, uint16_t level, uint32_t& need) const;
};

struct UplevelAttrRecord {
    static constexpr size_t kMaxAttributes = 4;

    uint16_t cardType = 0;
    uint16_t star = 0;
    uint16_t quality = 0;
    std::vector<uint32_t> attributeIds;

    bool load(TableRow& row);
    static uint64_t key(uint16_t cardType, uint16_t quality, uint16_t star) {
        return cardType | uint64_t{quality} << 16 | uint64_t{star} << 32;
    }
    uint64_t getId() const { return key(cardType, quality, star); }
};
class QXUplevelAttrTable : public Table<QXUplevelAttrTable, uint64_t, UplevelAttrRecord> {
public:
    const UplevelAttrRecord* getRecord(uint16_t cardType, uint16_t quality, uint16_t star) const;
    /// A rolled estimate of what such a card gains over all its levels.
    uint32_t getUpstarGrowthRoom(uint16_t cardType, uint16_t quality, uint16_t star) const;
};

/// Rates are in ten-thousandths, prices in diamonds.
struct UpstarProbRecord {
    uint16_t id = 0;  ///< the star to be reached
    uint16_t successRate = 0;
    uint16_t failureBonus = 0;
    uint32_t boostPrice = 0;
    uint16_t boostRate = 0;
    uint32_t keepPotentialPrice = 0;
    uint16_t failureLoss = 0;
    uint32_t mainPotential = 0;  ///< what a girl or child needs for the star
    uint32_t otherPotential = 0;

    bool load(TableRow& row);
    uint32_t neededPotential(int cardType) const;
};
class QXUpstarProbTable : public Table<QXUpstarProbTable, uint16_t, UpstarProbRecord> {};

struct IdentifyCostRecord {
    using CostByQuality = std::array<uint32_t, 3>;

    uint16_t id = 0;  ///< the card's star
    CostByQuality mainCosts{};
    CostByQuality otherCosts{};

    bool load(TableRow& row);
};
class QXIdentifyCostTable : public Table<QXIdentifyCostTable, uint16_t, IdentifyCostRecord> {
public:
    uint32_t getIdentifyCost(uint32_t templateId) const;
};

struct ReincarnateRecord {
    uint32_t id = 0;  ///< a card template
    /// A new card rolls between these how often it can be reincarnated.
    uint8_t minLimit = 0;
    uint8_t maxLimit = 0;

    bool load(TableRow& row);
};
class QXReincarnateTable : public Table<QXReincarnateTable, uint32_t, ReincarnateRecord> {};

/// In the three tables below, `count` is the number of reincarnations that the step reaches.
struct ReinProbRecord {
    uint8_t star = 0;
    uint8_t quality = 0;
    uint8_t count = 0;
    uint16_t neededLevel = 0;
    Range favor;
    Range chance;  ///< in ten-thousandths, at the two bounds of `favor`

    bool load(TableRow& row);
    /// Rises in a straight line from nothing to the low bound, and in another from there to the high one.
    uint32_t chanceAt(uint32_t gathered) const;
    static uint32_t key(uint8_t star, uint8_t quality, uint8_t count) { return star | quality << 8 | count << 16; }
    uint32_t getId() const { return key(star, quality, count); }
};
class QXReincarnateProbTable : public Table<QXReincarnateProbTable, uint32_t, ReinProbRecord> {
public:
    const ReinProbRecord* getRecord(uint8_t star, uint8_t quality, uint8_t count) const;
    /// For the next step of a card that has been reincarnated `current` times.
    uint32_t getMaxFavor(uint8_t star, uint8_t quality, uint8_t current) const;
};

struct ReinGirlRecord {
    uint32_t girlId = 0;
    uint8_t count = 0;
    std::array<uint32_t, 2> skillIds{};
    std::array<uint32_t, 2> gains{};  ///< to the card's first two attribute values

    bool load(TableRow& row);
    static uint64_t key(uint32_t girlId, uint8_t count) { return girlId | uint64_t{count} << 32; }
    uint64_t getId() const { return key(girlId, count); }
};
class QXReincarnateGirlTable : public Table<QXReincarnateGirlTable, uint64_t, ReinGirlRecord> {
public:
    const ReinGirlRecord* getRecord(uint32_t girlId, uint8_t count) const;
};

struct ReinChildRecord {
    uint16_t star = 0;
    uint8_t quality = 0;
    uint8_t count = 0;
    std::array<uint32_t, 2> gains{};

    bool load(TableRow& row);
    static uint32_t key(uint16_t star, uint8_t quality, uint8_t count) {
        return star | quality << 16 | uint32_t{count} << 24;
    }
    uint32_t getId() const { return key(star, quality, count); }
};
class QXReincarnateChildTable : public Table<QXReincarnateChildTable, uint32_t, ReinChildRecord> {
public:
    const ReinChildRecord* getRecord(uint16_t star, uint8_t quality, uint8_t count) const;
};
