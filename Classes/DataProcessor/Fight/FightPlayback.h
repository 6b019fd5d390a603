// Turns a decided fight into what the fight scene shows: both sides with their lines, and the list of actions.
#pragma once

#include <span>

#include "BattleSystem.h"
#include "SFightInfo.h"

struct NPCShowRecord;

/// The attacker is the fight record's own side.
enum class FightSide { Attacker, Defender };

uint32_t meanDamage(const fight_info& side);

/// Fill in both sides first, then record the actions.
class FightPlayback {
public:
    FightPlayback(const FightResult& result, QXGame::SFightInfo& fight) : m_result(result), m_fight(fight) {}

    void _GetRoleFightData(FightSide side, const opponent_brief_info& brief, const opponent_info& info,
                           std::span<const uint32_t> slaveIds);
    /// A monster always defends.
    void _GetRoleFightData(const NPCShowRecord& show, const fight_info& info);
    void recordActions();

private:
    QXGame::SFightRoleInfo& shown(FightSide side) { return side == FightSide::Attacker ? m_fight.own : m_fight.other; }
    bool struckFirst(FightSide side) const { return (side == FightSide::Attacker) == m_result.attackerStruckFirst; }

    QXGame::SFightRoleInfo& startSide(FightSide side, uint32_t scriptId, const fight_info& info,
                                      std::span<const uint32_t> attachedCards);
    void summonGirl(FightSide side, const std::string& name);
    void _changeFightGirl(FightSide side, uint32_t templateId);
    void _RoundFight();

    const FightResult& m_result;
    QXGame::SFightInfo& m_fight;
    bool m_defenderIsMonster = false;
};
