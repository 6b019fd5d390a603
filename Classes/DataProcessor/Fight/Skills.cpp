// What the eight types of skill do, and how they score against each other.
// The order of the draws is part of the rules: the server replays every fight from its seed.

#include <array>

#include "Battler.h"
#include "FightTables.h"
#include "OurRandom.h"
#include "Proportion.h"

namespace {

/// The effect's value for the skills that may fail.
enum Outcome : int32_t { kRebounded = -1, kMissed = 0, kLanded = 1 };

uint32_t rollChance() {
    return OurRandom::getRandomAtRange(1, kWhole);
}

/// One use of a skill. The target's rebound is used up by any skill, though only three of them feel it.
class SkillUse {
public:
    SkillUse(const SkillRecord& skill, Battler& actor, Battler& target, SkillEffect& effect)
        : m_value(skill.value), m_bonus(skill.damageBonus), m_actor(actor), m_target(target), m_effect(effect) {}

    /// The target loses its next turn.
    int32_t ban() {
        const uint32_t damage = m_actor.calcDamage(m_bonus);
        const bool succeeds =
            static_cast<float>(rollChance()) <= static_cast<float>(m_value) * m_actor.getBannedProbFactor();
        const bool rebounded = m_target.checkRebound();
        if (!succeeds) {
            m_actor.resetBannedProbFactor();
            hitUnlessHarmless(damage);
            return kMissed;
        }
        m_actor.fixBannedProbFactor();
        if (!rebounded) m_target.beBanned();
        hitUnlessHarmless(rebounded ? 0 : damage);
        return rebounded ? kRebounded : kLanded;
    }

    int32_t strike() {
        hit(static_cast<int32_t>(m_value + m_bonus));
        return static_cast<int32_t>(m_value);
    }

    /// May shield the actor against the next skill.
    int32_t rebound() {
        hit(m_bonus);
        if (rollChance() > m_value) return kMissed;
        m_actor.setRebound();
        return kLanded;
    }

    /// Weakens the target's next hit; a rebound weakens this one instead.
    int32_t absorb() {
        const uint32_t damage = m_actor.calcDamage(m_bonus);
        if (m_target.checkRebound()) {
            hitUnlessHarmless(subtractToZero(damage, shareOf(damage, m_value)));
            return static_cast<int32_t>(-m_value);
        }
        m_target.setAbsorbFactor(static_cast<int32_t>(m_value));
        hitUnlessHarmless(damage);
        return static_cast<int32_t>(m_value);
    }

    /// Heals by a share of the damage.
    int32_t drain() {
        hit(m_bonus);
        return heal(m_effect.damage);
    }

    /// Sends back a share of the next hit.
    int32_t reflect() {
        hit(m_bonus);
        m_actor.setReflectFactor(static_cast<int32_t>(m_value));
        return kLanded;
    }

    /// All or nothing; a rebound turns it on its user.
    int32_t chanceHit() {
        const uint32_t damage = m_actor.calcDamage(m_bonus);
        const bool lands = rollChance() <= m_value;
        if (!m_target.checkRebound()) {
            hitUnlessHarmless(lands ? damage : 0);
            return lands ? kLanded : kMissed;
        }
        hitUnlessHarmless(0);
        if (lands) {
            m_effect.damage = damage;
            m_actor.beAttacked(damage);
        }
        return kRebounded;
    }

    /// Shakes off an absorb, and heals by a share of full HP.
    int32_t cleanse() {
        m_actor.cleanse();
        hit(m_bonus);
        return heal(m_actor.getMaxHP());
    }

private:
    void hit(int32_t bonus) {
        m_target.checkRebound();
        m_actor.hit(m_target, m_actor.calcDamage(bonus), m_effect);
    }

    /// A blow without damage still uses up the target's reflect factor, but not the actor's.
    void hitUnlessHarmless(uint32_t damage) {
        if (damage == 0) return m_target.setReflectFactor(0);
        m_actor.hit(m_target, damage, m_effect);
    }

    /// This also revives an actor that the reflected damage has just brought to 0.
    int32_t heal(uint32_t base) { return static_cast<int32_t>(m_actor.addAttribute(shareOf(base, m_value))); }

    const uint32_t m_value;
    const int32_t m_bonus;
    Battler& m_actor;
    Battler& m_target;
    SkillEffect& m_effect;
};

constexpr size_t kTypeCount = static_cast<size_t>(SkillType::Cleanse) + 1;

/// A row for each skill type; a column for each type that the other side used last.
constexpr int8_t kCounterScores[kTypeCount][kTypeCount] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},     // none
    {2, 2, 2, -2, 2, 2, 1, 2, 2},    // ban
    {1, 1, 1, 1, -1, 1, -1, 1, 1},   // strike
    {0, 0, 0, 0, 0, 0, 0, 0, 0},     // rebound
    {1, 1, 1, -1, 1, 1, 1, 1, 1},    // absorb
    {0, 1, 1, 1, -1, 1, 1, 1, 1},    // drain
    {0, 0, 0, 0, 0, 0, 0, 0, 0},     // reflect
    {1, 1, 1, -1, -1, 1, -1, 1, 1},  // chance hit
    {0, 3, 0, 1, 2, 0, 1, 0, 0},     // cleanse
};

}  // namespace

void SkillRecord::beUsed(Battler& actor, Battler& target, SkillEffect& effect) const {
    SkillUse use(*this, actor, target, effect);
    switch (type) {
        case SkillType::Ban: effect.value = use.ban(); break;
        case SkillType::Strike: effect.value = use.strike(); break;
        case SkillType::Rebound: effect.value = use.rebound(); break;
        case SkillType::Absorb: effect.value = use.absorb(); break;
        case SkillType::Drain: effect.value = use.drain(); break;
        case SkillType::Reflect: effect.value = use.reflect(); break;
        case SkillType::ChanceHit: effect.value = use.chanceHit(); break;
        case SkillType::Cleanse: effect.value = use.cleanse(); break;
        default: break;
    }
}

SkillType QXFightMagicTable::getSkillType(int index, const fight_info& side) const {
    if (index < 0 || index >= fight_info::kSkillCount) return SkillType::None;
    const SkillRecord* skill = getData(side.skills[index].skill_id);
    return skill ? skill->type : SkillType::None;
}

int QXFightMagicTable::checkForbear(SkillType type, SkillType otherType, bool& otherSkips) {
    if (type > SkillType::Cleanse) return 0;
    if (otherType > SkillType::Cleanse) otherType = SkillType::Strike;
    if (type == SkillType::Ban && otherType != SkillType::Rebound) otherSkips = true;
    return kCounterScores[static_cast<size_t>(type)][static_cast<size_t>(otherType)];
}
