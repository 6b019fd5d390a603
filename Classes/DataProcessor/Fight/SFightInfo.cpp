/*
 * Notes the role's level and experience before a request, and grades a finished fight by the share
 * of HP its winner has left.
 */
#include "SFightInfo.h"

#include "Role.h"

namespace QXGame {
namespace {

constexpr float kHpOfClearResult = 0.2f;

// Exactly a fifth is not enough: 20 HP of 100 is narrow, 21 is clear. A totalHp of 0 or less skips
// the division and counts as narrow.
bool wonClearly(uint32_t hpLeft, const SFightRoleInfo& winner) {
    return winner.totalHp > 0 && static_cast<float>(hpLeft) / static_cast<float>(winner.totalHp) > kHpOfClearResult;
}

}  // namespace

void SFightInfo::PrepareReqFight(const role_base_info& role) {
    levelBefore = role.level;
    experienceBefore = role.experience;
    requestPending = true;
    attackerAlwaysFirst = false;
    experienceApplied = false;
}

void SFightInfo::PrepareReqFight() {
    PrepareReqFight(Role::getInstance()->record());
}

FightResultType SFightInfo::GetFightResultType() const {
    if (won) return wonClearly(ownHpLeft, own) ? FightResultType::ClearWin : FightResultType::NarrowWin;
    return wonClearly(otherHpLeft, other) ? FightResultType::ClearLoss : FightResultType::NarrowLoss;
}

}  // namespace QXGame
