// Skills, kinds of fight, what fighters shout, and the monsters and bad men to be fought.
#pragma once

#include <array>

#include "DataBase.h"
#include "SharedRecords.h"

class Battler;
struct SkillEffect;

enum class SkillType : uint16_t { None, Ban, Strike, Rebound, Absorb, Drain, Reflect, ChanceHit, Cleanse };

struct SkillRecord {
    static constexpr size_t kCards = 4;

    uint32_t id = 0;
    SkillType type{};
    uint32_t value = 0;   ///< a chance or a share, in ten-thousandths
    int damageBonus = 0;  ///< in ten-thousandths
    std::string name;
    std::array<uint32_t, kCards> cardIds{};  ///< the equipment that it needs; 0 for none
    std::string description;
    std::array<std::string, kCards> cardNames;

    /// Copies names from the card table, which must be loaded first.
    bool load(TableRow& row);
    /// A type beyond the known ones does nothing.
    void beUsed(Battler& actor, Battler& target, SkillEffect& effect) const;
};
class QXFightMagicTable : public Table<QXFightMagicTable, uint32_t, SkillRecord> {
public:
    /// The type of a side's skill at that place in its list.
    SkillType getSkillType(int index, const fight_info& side) const;
    /// How well a skill answers the other side's last one. A ban also makes the other side skip a step.
    static int checkForbear(SkillType type, SkillType otherType, bool& otherSkips);
};

/// In a plain fight both sides deal the defender's damage, without skills; in a mirrored one both have its HP.
enum class FightMode : uint8_t { Plain = 1, Mirrored = 2, Normal = 3 };

struct FightTypeRecord {
    uint32_t id = 0;
    FightMode mode{};
    uint32_t sceneId = 0;  ///< in QXTileSceneTable
    int firstStrike = 0;   ///< 0: the attacker; else the side with more health

    bool load(TableRow& row);
    bool attackerAlwaysFirst() const { return firstStrike == 0; }
};
class QXFightTypeTable : public Table<QXFightTypeTable, uint32_t, FightTypeRecord> {};

struct FightWordRecord {
    uint32_t id = 0;
    std::array<std::string, 9> lines;

    bool load(TableRow& row);
};
class QXFightScriptTable : public Table<QXFightScriptTable, uint32_t, FightWordRecord> {
public:
    static constexpr uint32_t kAnyScript = 0;

    /// `kAnyScript` draws one of the common scripts anew on each call.
    std::string getShoutWord(uint32_t scriptId, unsigned line) const;
};

struct MonsterRecord {
    struct Reward {
        uint32_t experience = 0;
        uint32_t coins = 0;

        bool load(TableRow& row);
    };
    struct Drop {
        uint32_t ruleId = 0;
        uint8_t count = 0;
    };

    uint32_t id = 0;
    uint8_t level = 0;
    fight_info fight{};  ///< with the skill ids as the table has them, before FixSkill
    Reward win;
    Reward loss;
    std::array<Drop, 4> drops{};

    bool load(TableRow& row);
};
class QXMonsterTable : public Table<QXMonsterTable, uint32_t, MonsterRecord> {};

/// How the monster of the same id looks.
struct NPCShowRecord {
    uint32_t id = 0;
    std::string name;
    uint8_t level = 0;
    uint32_t scriptId = 0;  ///< in QXFightScriptTable
    uint32_t modelId = 0;
    std::vector<uint32_t> cardIds;
    std::string girlName;
    uint16_t girlLevel = 0;
    uint32_t girlModelId = 0;
    std::vector<uint32_t> attachedCardIds;

    bool load(TableRow& row);
};
class QXMonsterShowTable : public Table<QXMonsterShowTable, uint32_t, NPCShowRecord> {};

struct MonsterReincarnateRecord {
    uint8_t id = 0;  ///< the hundreds digit of a skill id, plus one
    uint8_t level = 0;

    bool load(TableRow& row);
    uint8_t getId() const { return id; }
};
class QXMonsterReincarnateTable : public Table<QXMonsterReincarnateTable, uint8_t, MonsterReincarnateRecord> {
public:
    /// The reincarnated form of a monster's skill, if there is one.
    uint32_t FixSkill(uint32_t skillId) const;
    void FixSkill(uint32_t* skillIds, size_t count) const;
    void FixSkill(skill_pair* skills, size_t count) const;
};

/// A rung of the bad-man ladder.
struct RogueRecord {
    uint16_t id = 0;
    std::string name;
    std::string speech;
    std::string description;  ///< of what he may drop
    uint32_t monsterId = 0;
    uint32_t fightType = 0;
    uint32_t girlId = 0;  ///< the girl he holds
    uint32_t energyCost = 0;

    bool load(TableRow& row);
};
class QXRogueTable : public Table<QXRogueTable, uint16_t, RogueRecord> {};
