#include "BattleSystem.h"

#include <algorithm>
#include <utility>

#include "FightTables.h"
#include "OurRandom.h"
#include "ResultCode.h"

namespace {

constexpr int kRerolls = 10;
constexpr uint8_t kFullStars = 3;
// The share of HP left is a float, but it is held against these limits as doubles: a win with exactly 60 % left has
// three stars, one with exactly 30 % two, as the server scores them.
constexpr double kHpForThreeStars = 0.6;
constexpr double kHpForTwoStars = 0.3;
constexpr double kCloseLossLead = -0.5;

bool isKnown(FightMode mode) {
    return mode >= FightMode::Plain && mode <= FightMode::Normal;
}

void applyMode(FightMode mode, fight_info& attacker, fight_info& defender) {
    if (mode == FightMode::Mirrored) attacker.hp = defender.hp;
    if (mode == FightMode::Plain) {
        attacker.damage = defender.damage;
        std::ranges::fill(attacker.skills, skill_pair{});
        std::ranges::fill(defender.skills, skill_pair{});
    }
}

/// Rolls whatever HP is not preset; true if the attacker comes out ahead. A tie makes the attacker roll again.
bool rollForLead(Battler& attacker, Battler& defender) {
    if (!attacker.isAlive()) attacker.calcAttribute();
    if (!defender.isAlive()) defender.calcAttribute();

    int rerolls = 0;
    for (; attacker.getAttribute() == defender.getAttribute(); ++rerolls) {
        if (rerolls == kRerolls) return false;
        attacker.calcAttribute();
    }
    // The last re-roll goes to the attacker even when it is the lower.
    return rerolls == kRerolls || attacker.getAttribute() > defender.getAttribute();
}

SkillEffect takeTurn(Battler& actor, Battler& target) {
    return actor.canNotAttack() ? SkillEffect{} : actor.useSkill(target);
}

std::vector<RoundInfo> fightRounds(Battler& first, Battler& second) {
    // Life is only tested after an action, so a side that starts at 0 still gets one.
    const auto bothAlive = [&] { return first.isAlive() && second.isAlive(); };
    std::vector<RoundInfo> rounds;
    do {
        RoundInfo& round = rounds.emplace_back();
        round.first = takeTurn(first, second);
        if (bothAlive()) round.second = takeTurn(second, first);
    } while (bothAlive() && rounds.size() < BattleSystem::kMaxRounds);
    return rounds;
}

uint8_t starsOfWin(uint32_t hpLeft, uint32_t startHp) {
    if (startHp == 0) return 1;
    const float share =
        static_cast<float>(static_cast<int32_t>(hpLeft)) / static_cast<float>(static_cast<int32_t>(startHp));
    return share > kHpForThreeStars ? kFullStars : share > kHpForTwoStars ? 2 : 1;
}

bool wasClose(const FightResult& result) {
    const auto lead = static_cast<int32_t>(result.attackerStart - result.defenderStart);
    return result.attackerStart != 0 && static_cast<double>(lead) / result.attackerStart > kCloseLossLead;
}

/// One side's skill list, as it is walked against the other's for the tally.
struct SkillWalk {
    const fight_info& side;
    int index = -1;
    SkillType last = SkillType::None;
    bool skips = false;
    int32_t tally = 0;

    /// False when the list has no skill for this step.
    bool step(SkillWalk& other) {
        if (std::exchange(skips, false)) {
            last = SkillType::None;
            return true;
        }
        last = QXFightMagicTable::getInstance()->getSkillType(++index, side);
        tally += QXFightMagicTable::checkForbear(last, other.last, other.skips);
        return last != SkillType::None;
    }
};

void countTally(const FightArg& arg, FightResult& result) {
    SkillWalk attacker{arg.attacker.info()};
    SkillWalk defender{arg.defender.info()};
    SkillWalk& first = result.attackerStruckFirst ? attacker : defender;
    SkillWalk& second = result.attackerStruckFirst ? defender : attacker;

    const int lastRound = static_cast<int>(result.rounds.size()) - 1;
    while (first.index < lastRound && second.index < lastRound && first.step(second)) second.step(first);

    result.attackerTally = attacker.tally;
    result.defenderTally = defender.tally;
}

}  // namespace

int BattleSystem::startFight(const FightArg& arg, FightResult& result) {
    result = {};
    const FightTypeRecord* type = QXFightTypeTable::getInstance()->getData(arg.fightTypeId);
    if (!type || !isKnown(type->mode)) {
        result.result = FightOutcome::UnknownType;
        return ResultCode::UnknownFightType;
    }

    OurRandom::setSeed(arg.seed);
    applyMode(type->mode, arg.attacker.info(), arg.defender.info());
    const bool attackerLeads = rollForLead(arg.attacker, arg.defender);
    const bool mirrored = type->mode == FightMode::Mirrored;
    if (mirrored) arg.attacker.setAttribute(arg.defender.getAttribute());

    result.attackerStruckFirst = attackerLeads || mirrored || type->attackerAlwaysFirst();
    result.attackerStart = arg.attacker.getAttribute();
    result.defenderStart = arg.defender.getAttribute();
    result.stars = kFullStars;  // They stand, whoever wins, if no round is fought.

    const bool won = arg.attacker.hasGirl() || arg.defender.hasGirl() ? secondStep(arg, result) : attackerLeads;
    result.result = won ? FightOutcome::AttackerWon : FightOutcome::DefenderWon;
    return ResultCode::Success;
}

bool BattleSystem::secondStep(const FightArg& arg, FightResult& result) {
    result.rounds =
        result.attackerStruckFirst ? fightRounds(arg.attacker, arg.defender) : fightRounds(arg.defender, arg.attacker);
    const bool won = arg.attacker.getAttribute() >= arg.defender.getAttribute();
    result.stars = won ? starsOfWin(arg.attacker.getAttribute(), result.attackerStart) : 0;
    if (!won && wasClose(result)) countTally(arg, result);
    return won;
}
