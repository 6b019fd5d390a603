// The recorded fights' lines of JSON: what came of a fight, as the replay compares it.
#pragma once

#include <nlohmann/json.hpp>

#include "BattleSystem.h"
#include "OurRandom.h"

namespace test {

inline nlohmann::json describe(const SkillEffect& effect) {
    return {{"card", effect.cardId},
            {"skill", effect.skillId},
            {"damage", effect.damage},
            {"counter", effect.counter},
            {"value", effect.value}};
}

/// The outcome of a fight that has just been fought: its code and winner, and for a fought one where each side ended
/// and where the rules' random stream stands.
inline nlohmann::json outcomeOf(int code, const FightResult& result, const Battler& attacker, const Battler& defender) {
    nlohmann::json outcome = {{"code", code}, {"winner", result.result}};
    if (code == 0) {
        outcome.update({{"first", result.attackerStruckFirst ? 1 : 2},
                        {"start", {result.attackerStart, result.defenderStart}},
                        {"left", {attacker.getAttribute(), defender.getAttribute()}},
                        {"stars", result.stars},
                        {"tally", {result.attackerTally, result.defenderTally}},
                        {"draws", OurRandom::count},
                        {"state", OurRandom::next}});
    }
    return outcome;
}

}  // namespace test
