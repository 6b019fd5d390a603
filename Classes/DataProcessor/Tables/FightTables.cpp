/*
 * Loads skills, fights, shouts, monsters and bad men, and adjusts monster skills for
 * reincarnation. Most loads reject a row at a bad cell, while the monster load checks only the
 * column count and lets odd cells become zeros. Skill rows look up card names as they load, so the
 * card table has to come first. FixSkill joins two tables at lookup time: one gives the level to
 * add, the other confirms that the resulting skill exists.
 */
#include "FightTables.h"

#include "CardTables.h"
#include "OurRandom.h"
#include "QXCardType.h"
#include "ScriptTables.h"
#include "TableRow.h"

namespace {

constexpr uint32_t kCommonScripts = 20;

constexpr size_t kMonsterColumns = 17;
constexpr uint32_t kLastPlainSkill = 9999;
constexpr uint32_t kSkillIdsPerLevel = 100000;

// A monster's cells of the wrong shape count as zeros and do not reject it.

Range rangeOrZero(TableRow& row) {
    Range range;
    row.read(range);
    return range;
}

rep_glm_info readAttributes(TableRow& row) {
    const Range a = rangeOrZero(row);
    const Range b = rangeOrZero(row);
    return {a.low, a.high, b.low, b.high};
}

std::array<uint32_t, fight_info::kSkillCount> listOrZeros(TableRow& row) {
    std::array<uint32_t, fight_info::kSkillCount> list{};
    row.read(cell::UpTo{list});
    return list;
}

}  // namespace

bool SkillRecord::load(TableRow& row) {
    if (!row.read(id, type, value, damageBonus, name, cardIds, cell::LongQuoted{description})) return false;
    for (size_t i = 0; i < kCards; ++i) {
        // An unused place keeps an empty name. An id that is missing from the card table, or whose
        // card is not of a slave type, gets the placeholder name and does not reject the row.
        if (cardIds[i] == 0) continue;
        const CardRecord* card = QXCardTable::getInstance()->getData(cardIds[i]);
        cardNames[i] = card && QXCardType::isSlaveType(card->type) ? card->name : "error card";
    }
    return true;
}

bool FightTypeRecord::load(TableRow& row) {
    return row.readAll(id, cell::skip, mode, sceneId, firstStrike);
}

bool FightWordRecord::load(TableRow& row) {
    return row.readAll(id, cell::skip, lines);
}

std::string QXFightScriptTable::getShoutWord(uint32_t scriptId, unsigned line) const {
    // The common scripts are the ids 1 to 20: a remainder of 0 picks script 1, and 19 picks script
    // 20.
    if (scriptId == kAnyScript) scriptId = Random::getRandom() % kCommonScripts + 1;
    const FightWordRecord* script = getData(scriptId);
    return script && line < script->lines.size() ? script->lines[line] : kNoWords;
}

bool MonsterRecord::Reward::load(TableRow& row) {
    return row.read(experience, coins);
}

bool MonsterRecord::load(TableRow& row) {
    // The 17 columns are three leading cells, four attribute ranges, two lists, two rewards of two
    // numbers and four drops. This is the only test that rejects a monster, since the results of
    // the reads below are not looked at.
    if (row.size() != kMonsterColumns) return false;
    row.read(id, level, cell::skip);
    fight.hp = readAttributes(row);
    fight.damage = readAttributes(row);
    const auto cardIds = listOrZeros(row);
    const auto skillIds = listOrZeros(row);
    for (int i = 0; i < fight_info::kSkillCount; ++i) fight.skills[i] = {cardIds[i], skillIds[i]};
    row.read(win, loss);
    for (Drop& drop : drops) {
        // A drop cell "30|2" means rule 30 with a count of 2; an unreadable one leaves rule 0 and
        // count 0.
        const Range pair = rangeOrZero(row);
        drop = {pair.low, static_cast<uint8_t>(pair.high)};
    }
    return true;
}

bool NPCShowRecord::load(TableRow& row) {
    return row.readAll(id, name, level, scriptId, modelId, cardIds, girlName, girlLevel, girlModelId, attachedCardIds);
}

bool MonsterReincarnateRecord::load(TableRow& row) {
    return row.readAll(id, level);
}

uint32_t QXMonsterReincarnateTable::FixSkill(uint32_t skillId) const {
    // Zero marks an empty place, and ids above 9999 are not looked up here, so both come back
    // unchanged.
    if (skillId == 0 || skillId > kLastPlainSkill) return skillId;
    // Skill 1234 has the hundreds digit 2 and so uses row 3. If that row's level is 2, the result
    // is 1234 + 2 * 100000 = 201234, provided the skill table has it; otherwise 1234 stays.
    const uint8_t hundredsDigit = skillId % 1000 / 100;
    const MonsterReincarnateRecord* record = getData(hundredsDigit + 1);
    if (!record) return skillId;
    const uint32_t reborn = skillId + record->level * kSkillIdsPerLevel;
    return QXFightMagicTable::getInstance()->getData(reborn) ? reborn : skillId;
}

void QXMonsterReincarnateTable::FixSkill(uint32_t* skillIds, size_t count) const {
    for (size_t i = 0; i < count; ++i) skillIds[i] = FixSkill(skillIds[i]);
}

void QXMonsterReincarnateTable::FixSkill(skill_pair* skills, size_t count) const {
    for (size_t i = 0; i < count; ++i) skills[i].skill_id = FixSkill(skills[i].skill_id);
}

bool RogueRecord::load(TableRow& row) {
    return row.readAll(id, name, speech, description, monsterId, fightType, girlId, energyCost, cell::Skip{2});
}
