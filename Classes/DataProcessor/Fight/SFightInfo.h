// The fight in flight, as the fight scene plays it back: both sides, every action and the outcome.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SharedRecords.h"

namespace QXGame {

struct SCardPair {
    uint32_t templateId = 0;
    uint32_t flag = 0;
};

struct SFightSkillState {
    uint32_t skillId = 0;
    bool active = false;
};

struct SFightRoleInfo {
    uint32_t girlModelId = 0;  ///< 0: the side shows no girl.
    uint32_t girlQuality = 0;
    int32_t glamour = 0;
    uint32_t girlPower = 0;  ///< Her mean damage.
    std::string girlName;
    std::string girlEntryLine;
    std::string girlFarewellLine;
    std::vector<uint32_t> attachedCards;  ///< Template ids; a single 0 where there are none.
    std::vector<SFightSkillState> skills;

    opponent_brief_info brief{};  ///< All zero for a monster.
    uint32_t avatarModelId = 0;
    std::string avatarModelName;  ///< The body picture, which the model takes as its costume.
    int32_t totalHp = 1;
    int32_t hp = 0;
    std::string name;
    std::string openingLine;
    std::string girlShoutLine;
    std::string closingLine;
    std::vector<uint32_t> modelValues;  ///< The cards shown on the boy.
};

enum class AttackKind : int32_t {
    Drain = 0,
    Strike = 1,
    Absorb = 2,
    Rebound = 3,
    Ban = 4,
    Reflect = 5,
    ChanceHit = 6,
    Cleanse = 7,
    Plain = 8,
    NoContest = 9,
    NoAction = 10,
};

struct SAttackRoundInfo {
    AttackKind kind = AttackKind::Plain;
    std::string skillName;
    int32_t value = 0;
    int32_t damage = 0;  ///< Less the part reflected.
    int32_t reflected = 0;
    bool shieldKept = false;
    bool reflectKept = false;
    uint32_t cardModelId = 0;  ///< Of the card that brought the skill.
    uint32_t cardQuality = 0;
    uint32_t skillId = 0;
};

enum class FightResultType { ClearLoss = 1, NarrowLoss = 2, NarrowWin = 3, ClearWin = 4 };

struct SFightInfo {
    /// Marks a request as sent, and notes where the role stands before it.
    void PrepareReqFight(const role_base_info& role);
    /// The same for the player's own role.
    void PrepareReqFight();
    void EndReqFight() { requestPending = false; }

    FightResultType GetFightResultType() const;
    int GetFightScoreStar() const { return static_cast<int>(scoreStars); }

    SFightRoleInfo own;
    SFightRoleInfo other;
    uint32_t fightKind = 3;
    uint32_t background = 0;  ///< A tile scene.

    /// The sides take turns, starting with the one that `ownStruckFirst` names.
    std::vector<SAttackRoundInfo> rounds;
    bool ownStruckFirst = true;
    bool attackerAlwaysFirst = false;  ///< The fight type's rule; otherwise the side with more HP starts.

    bool won = true;               ///< The server's verdict, where it gave one.
    bool outcomeMismatch = false;  ///< The simulation came out the other way.
    bool buildFailed = true;
    uint32_t ownHpLeft = 0;
    uint32_t otherHpLeft = 0;
    uint32_t scoreStars = 0;
    int32_t ownTally = 0;  ///< How well each side's skills countered the other's, after a close loss.
    int32_t otherTally = 0;

    std::vector<SCardPair> wonCards;
    int32_t coinsWon = 0;
    int32_t experienceWon = 0;
    bool experienceApplied = false;
    uint32_t levelBefore = 0;
    uint32_t experienceBefore = 0;

    bool requestPending = false;
    bool sceneShown = false;
};

}  // namespace QXGame
