// One side of a fight: its HP (the "attribute"), its damage rolls and the states that skills put on it.
#pragma once

#include <array>
#include <cstdint>

#include "SharedRecords.h"

struct MonsterRecord;

/// What one action did.
struct SkillEffect {
    uint32_t cardId = 0;   ///< The template that brought the skill.
    uint32_t skillId = 0;  ///< 0 for a plain attack.
    uint32_t damage = 0;   ///< As rolled, before any of it is reflected.
    uint32_t counter = 0;  ///< The part reflected onto the actor.
    int32_t value = 0;     ///< Each skill type has its own meaning for it.

    bool operator==(const SkillEffect&) const = default;
};

class Battler {
public:
    explicit Battler(const fight_info& info) : m_info(info) { variableInit(); }
    /// With a borrowed girl: her HP is added, and her skills go before the side's own.
    Battler(const fight_info& info, uint32_t helperCardId, uint32_t helperHp, std::array<uint32_t, 2> helperSkills);
    /// An HP of 0 is rolled when the fight starts.
    Battler(const MonsterRecord& monster, uint32_t hp);

    fight_info& info() { return m_info; }
    const fight_info& info() const { return m_info; }
    bool hasGirl() const { return m_info.damage.a_max != 0 || m_info.damage.b_max != 0; }

    uint32_t getAttribute() const { return m_attribute; }
    uint32_t getMaxHP() const { return m_maxHp; }
    bool isAlive() const { return m_attribute != 0; }
    /// Both set the maximum as well.
    void setAttribute(uint32_t hp) { m_attribute = m_maxHp = hp; }
    uint32_t calcAttribute();
    /// Heals up to the maximum, and returns how much.
    uint32_t addAttribute(uint32_t healing);

    /// Rolls a hit, using up the absorb factor.
    uint32_t calcDamage(int32_t bonus);
    /// Takes a hit, using up the reflect factor. Returns the part reflected.
    uint32_t beAttacked(uint32_t damage);
    /// Deals the damage and takes back what the target reflects.
    void hit(Battler& target, uint32_t damage, SkillEffect& effect);

    /// Uses up a ban; true if it costs this turn.
    bool canNotAttack() { return checkBanned() && !isCanBeCleansed(); }
    /// This side's turn.
    SkillEffect useSkill(Battler& target);

    // The states. Each `check` also clears its state.
    void beBanned() { m_banned = true; }
    bool checkBanned();
    void setRebound() { m_rebound = true; }
    bool checkRebound();
    void setAbsorbFactor(int32_t factor) { m_absorbFactor = factor; }
    void cleanse() { m_absorbFactor = 0; }
    void setReflectFactor(int32_t factor) { m_reflectFactor = factor; }

    /// Each ban in a row makes this side's next one less likely.
    float getBannedProbFactor() const { return m_bannedProbFactor; }
    void fixBannedProbFactor();
    void resetBannedProbFactor() { m_bannedProbFactor = 1; }

private:
    void variableInit();
    bool isCanBeCleansed() const;
    SkillEffect commonAttack(Battler& target);
    SkillEffect scorn(Battler& target);

    fight_info m_info;
    uint32_t m_maxHp;
    uint32_t m_attribute;
    int m_skillCursor;
    bool m_rebound;
    bool m_banned;
    int32_t m_absorbFactor;
    int32_t m_reflectFactor;
    float m_bannedProbFactor;
};
