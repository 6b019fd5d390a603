// Fights against the tables' monsters, and the stars that they leave on a stage.
#pragma once

#include "FightEventRecords.h"

struct MonsterRecord;

namespace server {

class Player;

/// Fights with a fresh seed and pays the monster's reward for that outcome. The role's fight record then has the
/// details, and the result is what the client needs to replay it.
fight_monster_out fightMonster(Player& player, uint32_t fightType, uint32_t monsterId,
                               const helper_info* helper = nullptr);

/// What beating him pays: experience, coins and his drops.
void grantVictoryOver(Player& player, uint32_t monsterId);

/// Keeps a stage's best stars. The first three earn its card, which is pushed after the reply: take the reply's own
/// rewards first.
void recordStars(Player& player, VictoryTypeEnum kind, uint16_t stageId, uint8_t stars);

/// Uses up that many sweep items on a stage, which must have all its stars.
void spendSweeps(Player& player, VictoryTypeEnum kind, uint16_t stageId, uint32_t itemId, uint8_t count);

}  // namespace server
