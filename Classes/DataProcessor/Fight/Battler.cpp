/*
 * Tracks one side's HP, its place in the skill list and the states put on it. useSkill takes the
 * next skill or falls back to a plain attack, and hit passes the damage to the target's beAttacked
 * and the reflected part back to the actor. Absorb and reflect factors are cleared as they are
 * read, so calcDamage and beAttacked must run just once per blow.
 */
#include "Battler.h"

#include <algorithm>
#include <utility>

#include "FightTables.h"
#include "OurRandom.h"
#include "Proportion.h"

namespace {

constexpr double kLeastDamageFactor = 0.1;
constexpr double kBanChanceLostPerBan = 0.1;

uint32_t roll(const rep_glm_info& ranges) {
    // Separate statements fix the order of the two draws; within one sum either could come first,
    // and the same seed would then give other values.
    const uint32_t a = OurRandom::getRandomAtRange(ranges.a_min, ranges.a_max);
    const uint32_t b = OurRandom::getRandomAtRange(ranges.b_min, ranges.b_max);
    return a + b;
}

}  // namespace

Battler::Battler(const fight_info& info, uint32_t helperCardId, uint32_t helperHp, std::array<uint32_t, 2> helperSkills)
    : Battler(info) {
    m_info.hp.a_min += helperHp;
    m_info.hp.a_max += helperHp;

    int lent = 0;
    for (uint32_t skillId : helperSkills) {
        if (skillId != 0) m_info.skills[lent++] = {helperCardId, skillId};
    }
    // Copies from info because the front of m_info.skills is already overwritten. With two lent
    // skills, the side's own move back by two and its last two fall off.
    std::copy_n(info.skills, fight_info::kSkillCount - lent, m_info.skills + lent);
}

Battler::Battler(const MonsterRecord& monster, uint32_t hp) : Battler(monster.fight) {
    for (skill_pair& pair : m_info.skills) {
        pair.skill_id = QXMonsterReincarnateTable::getInstance()->FixSkill(pair.skill_id);
    }
    setAttribute(hp);
}

void Battler::variableInit() {
    setAttribute(0);
    m_skillCursor = 0;
    m_rebound = m_banned = false;
    m_absorbFactor = m_reflectFactor = 0;
    resetBannedProbFactor();
}

uint32_t Battler::calcAttribute() {
    setAttribute(roll(m_info.hp));
    return m_attribute;
}

uint32_t Battler::addAttribute(uint32_t healing) {
    if (m_attribute + healing > m_maxHp) healing = m_maxHp - m_attribute;
    m_attribute += healing;
    return healing;
}

uint32_t Battler::calcDamage(int32_t bonus) {
    const uint32_t rolled = roll(m_info.damage);
    // With a bonus of 0, an absorb of half kWhole gives a factor of 0.5; a full kWhole gives 0,
    // which is raised to a tenth.
    const auto netBonus = static_cast<int32_t>(int64_t{bonus} - std::exchange(m_absorbFactor, 0));
    return truncateToUnsigned(rolled * std::max(static_cast<double>(netBonus) / kWhole + 1, kLeastDamageFactor));
}

uint32_t Battler::beAttacked(uint32_t damage) {
    const uint32_t reflected = m_reflectFactor > 0 ? shareOf(damage, std::exchange(m_reflectFactor, 0)) : 0;
    m_attribute = subtractToZero(m_attribute, subtractToZero(damage, reflected));
    return reflected;
}

void Battler::hit(Battler& target, uint32_t damage, SkillEffect& effect) {
    effect.damage = damage;
    effect.counter = target.beAttacked(damage);
    // Even a counter of 0 uses up this side's own reflect factor.
    beAttacked(effect.counter);
}

SkillEffect Battler::useSkill(Battler& target) {
    if (!target.hasGirl()) return scorn(target);
    if (m_skillCursor >= fight_info::kSkillCount) return commonAttack(target);

    // The cursor moves on even past an empty or unknown slot. A turn lost to a ban does not get
    // here, so that skill is only delayed.
    const skill_pair pair = m_info.skills[m_skillCursor++];
    if (pair.skill_id == 0) return commonAttack(target);

    const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(pair.skill_id);
    if (!skill) return {};  // An unknown skill costs the turn.

    SkillEffect effect{.cardId = pair.template_id, .skillId = pair.skill_id};
    skill->beUsed(*this, target, effect);
    return effect;
}

SkillEffect Battler::commonAttack(Battler& target) {
    SkillEffect effect;
    hit(target, calcDamage(0), effect);
    return effect;
}

SkillEffect Battler::scorn(Battler& target) {
    SkillEffect effect;
    hit(target, target.getAttribute(), effect);
    return effect;
}

bool Battler::checkBanned() {
    return std::exchange(m_banned, false);
}

bool Battler::checkRebound() {
    return std::exchange(m_rebound, false);
}

void Battler::fixBannedProbFactor() {
    m_bannedProbFactor = static_cast<float>(m_bannedProbFactor - kBanChanceLostPerBan);
}

// Peeks at the slot useSkill would take next without moving the cursor.
bool Battler::isCanBeCleansed() const {
    return QXFightMagicTable::getInstance()->getSkillType(m_skillCursor, m_info) == SkillType::Cleanse;
}
