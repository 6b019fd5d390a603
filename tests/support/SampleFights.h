// Fights for the fight scene's tests and pictures.
#pragma once

#include "FightTables.h"
#include "QXGuidDialog.h"
#include "SampleGame.h"

namespace test {

inline constexpr uint32_t kStreetFight = 102;
inline constexpr uint32_t kWeakMonster = 101;
inline constexpr uint32_t kEvenMonster = 1409;
inline constexpr uint32_t kStrongMonster = 2409;

/// Lets the rules fill the role's fight record, as a reply of the server would.
inline QXGame::SFightInfo& buildFight(uint32_t monsterId, uint32_t seed = 1) {
    Role& role = *Role::getInstance();
    const fight_monster_out reply{.seed = seed};
    role.fightRecord() = {};
    role.fightRecord().PrepareReqFight();
    ENGINE_CHECK(role.BuildMonsterFight(kStreetFight, monsterId, &reply, nullptr));
    return role.fightRecord();
}

/// An action of the first skill in the table that has this type.
inline QXGame::SAttackRoundInfo skillAction(QXGame::AttackKind kind, SkillType type, int value, int damage) {
    const SkillRecord* skill =
        QXFightMagicTable::getInstance()->firstWhere([&](auto& row) { return row.type == type; });
    return {.kind = kind, .skillName = skill->name, .value = value, .damage = damage, .skillId = skill->id};
}

/// A won fight of these actions, the player's first, between two sides that are each worth 1000.
inline QXGame::SFightInfo& stageFight(std::vector<QXGame::SAttackRoundInfo> actions) {
    QXGame::SFightInfo& fight = buildFight(kEvenMonster);
    fight.own.totalHp = fight.other.totalHp = 1000;
    fight.rounds = std::move(actions);
    fight.ownStruckFirst = fight.won = true;
    return fight;
}

/// Runs frames until the condition holds. Five minutes without it are logged as an error.
template <class Condition>
bool playUntil(Condition holds) {
    constexpr int kMostFrames = 5 * 60 * 60;
    for (int frames = 0; frames < kMostFrames && !holds(); ++frames) SampleGame::frame();
    return ENGINE_CHECK(holds());
}

inline bool playUntilShown(std::string_view name) {
    return playUntil([&] { return SampleGame::find(name) != nullptr; });
}

/// Taps through the tutorial's dialogue.
inline void readDialogue() {
    playUntil([] {
        if (!SampleGame::find<QXGuidDialog>()) return true;
        SampleGame::tap({240, 160});
        return false;
    });
}

}  // namespace test
