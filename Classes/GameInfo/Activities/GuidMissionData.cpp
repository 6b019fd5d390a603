/*
 * Rates each beginner's mission from the table rows, the finished-guide flags and the role's level
 * and progress. RecheckData builds the list anew; the queries below it only read that list, so
 * their answers are as old as the last recheck, and before the first one no mission is listed.
 */
#include "GuidMissionData.h"

#include <algorithm>

#include "GameInfoCenter.h"
#include "GuideGoals.h"
#include "QXRankData.h"
#include "Role.h"
#include "ScriptTables.h"

namespace QXGame {
namespace {

bool IsGoalMet(uint32_t goal) {
    return IsGuideGoalMet(goal, *Role::getInstance(), {Hints().flirtWinStreak, Logic().rank().place});
}

// Ranks states for both the sorting and the tip. The enum's own values would not do: Finished is
// the highest there but the least urgent here.
int Urgency(GuidMissionState state) {
    return state == GuidMissionState::Finished ? 0 : state == GuidMissionState::NotMet ? 1 : 2;
}

}  // namespace

uint32_t GuidMissionData::FinishFlag(uint32_t missionId) {
    return GuideMissionFlag(missionId);
}

void GuidMissionData::RecheckData() {
    using enum GuidMissionState;
    missions.clear();
    for (const GuidMissionRecord& row : QXGuidMission::getInstance()->rows()) {
        // Tested before the level, so a finished mission stays listed whatever the level.
        if (Logic().guide.IsFlagGuidFinish(FinishFlag(row.id)))
            missions.push_back({row.id, row.type, Finished});
        else if (Role::getInstance()->getLevel() >= row.neededLevel)
            missions.push_back({row.id, row.type, IsGoalMet(row.type) ? Claimable : NotMet});
    }
    // The stable sort keeps this reversed order among equals: rows 1, 2, 3 with only 2 claimable
    // and none finished end as 3, 1, 2.
    std::ranges::reverse(missions);
    std::ranges::stable_sort(missions, {}, [](const SGuidMissionDesc& mission) { return Urgency(mission.state); });
}

const SGuidMissionDesc* GuidMissionData::_Find(uint32_t id) const {
    const auto found = std::ranges::find(missions, id, &SGuidMissionDesc::id);
    return found == missions.end() ? nullptr : &*found;
}

GuidMissionState GuidMissionData::GetMissionState(uint32_t id) const {
    const SGuidMissionDesc* mission = _Find(id);
    return mission ? mission->state : GuidMissionState::NotMet;
}

uint32_t GuidMissionData::GetMissionReward(uint32_t id) const {
    const SGuidMissionDesc* mission = _Find(id);
    return mission ? mission->type : 0;
}

GuidMissionState GuidMissionData::IsNeedTip() const {
    // The lowest rank to start from; an empty list returns it unchanged.
    GuidMissionState mostUrgent = GuidMissionState::Finished;
    for (const SGuidMissionDesc& mission : missions)
        mostUrgent = std::ranges::max(mostUrgent, mission.state, {}, Urgency);
    return mostUrgent;
}

bool GuidMissionData::IsFinsihFirst4() const {
    // A mission not listed yet, for want of level, counts as NotMet and makes this false.
    for (uint32_t id = 1; id <= kOpeningMissions; ++id)
        if (GetMissionState(id) != GuidMissionState::Finished) return false;
    return true;
}

}  // namespace QXGame
