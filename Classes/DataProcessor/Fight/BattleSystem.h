// Decides a fight from its seed. The same sides and seed give the same fight on the server and on every device.
#pragma once

#include <vector>

#include "Battler.h"

struct FightArg {
    Battler& attacker;
    Battler& defender;
    uint32_t fightTypeId;
    uint32_t seed;
};

/// The two actions of a round in striking order; all zero for a side that did not act.
struct RoundInfo {
    SkillEffect first;
    SkillEffect second;
};

enum class FightOutcome { AttackerWon = kFightWon, DefenderWon = kFightLost, UnknownType = 3 };

struct FightResult {
    FightOutcome result = FightOutcome::AttackerWon;
    bool attackerStruckFirst = true;
    uint32_t attackerStart = 0;  ///< HP when the rounds began.
    uint32_t defenderStart = 0;
    std::vector<RoundInfo> rounds;
    uint8_t stars = 0;
    /// How well each side's skills countered the other's. Only counted after a close loss.
    int32_t attackerTally = 0;
    int32_t defenderTally = 0;
};

class BattleSystem {
public:
    static constexpr size_t kMaxRounds = 10;

    /// Reseeds OurRandom, and leaves both Battlers as the fight ended. Returns a ResultCode.
    static int startFight(const FightArg& arg, FightResult& result);

private:
    /// Fights the rounds and scores them; true if the attacker won.
    static bool secondStep(const FightArg& arg, FightResult& result);
};
