// The role as one side of a fight, and the two builders that run a fight and record it for playback.

#include "BattleSystem.h"
#include "CardTables.h"
#include "FightPlayback.h"
#include "FightTables.h"
#include "OurRandom.h"
#include "Proportion.h"
#include "Role.h"

namespace {

// The cast comes before the division, since whole-number division would drop the fraction. A bonus
// of 0 gives a factor of 1.
float bonusFactor(uint8_t percent) {
    return static_cast<float>(percent) / kPercent + 1;
}

// The value passes through float, so numbers above 16,777,216 can lose their last digits before
// the bonus is applied.
uint32_t withBonus(uint32_t value, uint8_t percent) {
    return truncateToUnsigned(static_cast<float>(value) * bonusFactor(percent));
}

/// Runs the fight and writes its outcome; false, with nothing written, if its type is unknown.
bool decideFight(const FightArg& arg, uint8_t verdict, FightResult& result, QXGame::SFightInfo& fight) {
    if (BattleSystem::startFight(arg, result) != ResultCode::Success) return false;
    // The dereference relies on startFight having failed for a type that has no row.
    const FightTypeRecord& type = *QXFightTypeTable::getInstance()->getData(arg.fightTypeId);
    const auto simulated = static_cast<uint8_t>(result.result);

    fight.buildFailed = false;
    fight.fightKind = static_cast<uint32_t>(type.mode);
    fight.background = type.sceneId;
    fight.attackerAlwaysFirst = type.attackerAlwaysFirst();
    fight.ownStruckFirst = result.attackerStruckFirst;

    // A verdict that came with the fight outranks the local simulation, which decides only when
    // there is kNoVerdict. If the verdict says won and the simulation says lost, the fight counts
    // as won and outcomeMismatch is set.
    fight.outcomeMismatch = verdict != kNoVerdict && verdict != simulated;
    fight.won = (verdict != kNoVerdict ? verdict : simulated) == kFightWon;
    fight.ownHpLeft = arg.attacker.getAttribute();
    fight.otherHpLeft = arg.defender.getAttribute();
    fight.scoreStars = result.stars;
    fight.ownTally = result.attackerTally;
    fight.otherTally = result.defenderTally;

    // The same SFightInfo serves fight after fight, so old winnings must go. BuildMonsterFight
    // fills in its rewards after this point for that reason.
    fight.wonCards.clear();
    fight.coinsWon = fight.experienceWon = 0;
    return true;
}

}  // namespace

void Role::setHandbookHP(uint8_t percent) {
    changing().handbook_hp = percent;
}

void Role::setHandbookAttack(uint8_t percent) {
    changing().handbook_attack = percent;
}

uint32_t Role::FixHP(uint32_t value) const {
    return withBonus(value, getHandbookHP());
}

uint32_t Role::FixAttack(uint32_t value) const {
    return withBonus(value, getHandbookAttack());
}

opponent_brief_info Role::GetOpponentBriefInfo() const {
    const RepGlmInfo household = GetRepGlmInfo();
    // The mean is taken in whole numbers: 301 and 400 give 350.
    const uint32_t worth = (household.a_min + household.a_max) / 2;

    opponent_brief_info brief{};
    brief.role_id = GetRoleID();
    brief.name.assign(record().name.view());
    brief.user_type = getUserType();
    brief.level = static_cast<uint16_t>(getLevel());
    // The product is formed in double, unlike in FixHP, so a large worth isn't rounded to float
    // first.
    brief.shown_power = truncateToUnsigned(worth * (double{static_cast<float>(getHandbookHP()) / kPercent} + 1));
    brief.glamour = GetGlam();
    brief.picture_counter = record().picture_counter;
    brief.flags = opponent_brief_info::kOwnFlags;
    brief.star = getStar();
    brief.guild_leader_id = record().guild_leader_id;
    return brief;
}

// Builds the full fighting figures: health from the household's totals, the rest from the
// inventory, both raised by the handbook bonuses. The caller's slaveIds are replaced, not added
// to.
opponent_info Role::GetOpponentInfo(std::vector<uint32_t>& slaveIds) const {
    opponent_info info{};
    info.role_id = GetRoleID();
    info.shown_title = record().shown_title;

    const RepGlmInfo household = GetRepGlmInfo();
    info.fight.hp = {FixHP(household.a_min), FixHP(household.a_max), FixHP(household.b_min), FixHP(household.b_max)};

    slaveIds.clear();
    inventory().getFightInfo(record().skill_order, info, slaveIds);
    // The damage has to be raised after getFightInfo, because until that call it is still zero.
    info.fight.damage.a_min = FixAttack(info.fight.damage.a_min);
    info.fight.damage.a_max = FixAttack(info.fight.damage.a_max);
    return info;
}

fight_info Role::getFightInfo() const {
    std::vector<uint32_t> slaveIds;
    return GetOpponentInfo(slaveIds).fight;
}

// Adds the slotted but inactive skills, marked false, so that the playback data lists them too.
void Role::_appendUnActiveSkills(QXGame::SFightRoleInfo& side) const {
    for (const GirlSkillState& skill : inventory().getSlottedSkills()) {
        if (!skill.active) side.skills.push_back({skill.skillId, false});
    }
}

bool Role::BuildPlayerFight(uint32_t fightType, const opponent_brief_info& brief, const opponent_info& opponent,
                            std::span<const uint32_t> slaveIds) {
    // Assume failure first: only a decided fight clears the flag, so a false return leaves it set
    // and the previous fight can't pass for this one.
    m_fight.buildFailed = true;
    std::vector<uint32_t> ownSlaveIds;
    const opponent_info own = GetOpponentInfo(ownSlaveIds);
    Battler attacker(own.fight);
    Battler defender(opponent.fight);
    FightResult result;
    if (!decideFight({attacker, defender, fightType, opponent.seed}, opponent.verdict, result, m_fight)) return false;

    FightPlayback playback(result, m_fight);
    playback._GetRoleFightData(FightSide::Attacker, GetOpponentBriefInfo(), own, ownSlaveIds);
    playback._GetRoleFightData(FightSide::Defender, brief, opponent, slaveIds);
    // The skills are cleared only after _GetRoleFightData has run for both sides. In other modes
    // just the player's side gets its inactive skills added.
    if (static_cast<FightMode>(m_fight.fightKind) == FightMode::Plain) {
        m_fight.own.skills.clear();
        m_fight.other.skills.clear();
    } else {
        _appendUnActiveSkills(m_fight.own);
    }
    // A plain fight lends the attacker the defender's damage.
    m_fight.own.girlPower = meanDamage(attacker.info());
    playback.recordActions();
    return true;
}

// Without a reply the fight is decided locally with a fresh seed; with one, the reply's seed and
// verdict are used. A null helper means the role fights alone, but a helper whose card isn't a
// known girl makes the build fail.
bool Role::BuildMonsterFight(uint32_t fightType, uint32_t monsterId, const fight_monster_out* reply,
                             const helper_info* helper, uint32_t monsterHp) {
    m_fight.buildFailed = true;
    const MonsterRecord* monster = QXMonsterTable::getInstance()->getData(monsterId);
    const NPCShowRecord* show = QXMonsterShowTable::getInstance()->getData(monsterId);
    const auto* helperGirl = helper ? QXCardTable::getInstance()->getAs<GirlCardRecord>(helper->template_id) : nullptr;
    if (!monster || !show || (helper && !helperGirl)) return false;

    std::vector<uint32_t> ownSlaveIds;
    opponent_info own = GetOpponentInfo(ownSlaveIds);
    Battler attacker =
        helper ? Battler(own.fight, helper->template_id, helper->hp, helperGirl->getSkills(0)) : Battler(own.fight);
    Battler defender(*monster, monsterHp);
    // Copied before the fight is run, so that the playback introduces the monster with its opening
    // figures rather than what the fight leaves of them.
    const fight_info monsterAsMet = defender.info();
    const uint32_t seed = reply ? reply->seed : OurRandom::generateSeed();
    const uint8_t verdict = reply ? reply->verdict : uint8_t{kNoVerdict};
    FightResult result;
    if (!decideFight({attacker, defender, fightType, seed}, verdict, result, m_fight)) return false;

    // The reward follows m_fight.won, which already respects the verdict. It must be set after
    // decideFight, which zeroes both amounts.
    const MonsterRecord::Reward& reward = m_fight.won ? monster->win : monster->loss;
    m_fight.coinsWon = static_cast<int32_t>(reward.coins);
    m_fight.experienceWon = static_cast<int32_t>(reward.experience);

    // The figures from GetOpponentInfo know nothing of the helper. The attacker was built with the
    // helper, so its figures replace them for the playback.
    own.fight = attacker.info();
    FightPlayback playback(result, m_fight);
    playback._GetRoleFightData(FightSide::Attacker, GetOpponentBriefInfo(), own, ownSlaveIds);
    _appendUnActiveSkills(m_fight.own);
    playback._GetRoleFightData(*show, monsterAsMet);
    playback.recordActions();
    return true;
}
