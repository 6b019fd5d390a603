/*
 * Runs a fight between two roles in the attacker's own role code: the defender is first copied
 * into a record, the fight is fought on that record, and the outcome goes back into it as the
 * verdict.
 */
#include "Duels.h"

#include "Player.h"
#include "Population.h"
#include "World.h"

namespace server {

OpponentFight fightRecordOf(Player& defender, uint32_t fightType, uint32_t seed) {
    OpponentFight record{};
    static_cast<opponent_info&>(record) = defender.role().GetOpponentInfo(record.entries);
    record.fight_type = fightType;
    record.seed = seed;
    // Holds until fightPlayer writes the outcome over it.
    record.verdict = kNoVerdict;
    return record;
}

PlayerFight fightPlayer(Player& attacker, Player& defender, uint32_t fightType) {
    PlayerFight fight{fightRecordOf(defender, fightType, attacker.dice().seed()), briefOf(defender)};
    require(attacker.role().BuildPlayerFight(fightType, fight.defender, fight.record, fight.record.entries),
            ResultCode::WrongPvpResult);
    fight.won = attacker.role().fightRecord().won;
    fight.record.verdict = fight.won ? kFightWon : kFightLost;
    return fight;
}

}  // namespace server
