/*
 * Works out which guide missions the player sees and whether each is finished, claimable or not
 * met. RecheckData rebuilds the list from the mission table, the finished flags and the role's
 * present state; the other queries only read that list, so they are as fresh as the last rebuild
 * and find nothing before the first.
 */
#include "GuidMissionData.h"

#include <algorithm>
#include <limits>

#include "GameInfoCenter.h"
#include "QXCardType.h"
#include "QXRankData.h"
#include "Role.h"
#include "ScriptTables.h"

namespace QXGame {
namespace {

constexpr uint32_t kFirstFlagBit = 9;
constexpr uint32_t kOpeningMissions = 4;
constexpr int kCardBuildings = 4;
constexpr uint32_t kFourStarRewardCard = 11201;
constexpr uint32_t kFiveStarRewardCard = 11302;

// These numbers are matched with the `type` of the table's rows. They run on from 5 to 21, so a
// goal inserted in the middle would shift all that follow. Any other type is never met.
enum Goal : uint32_t {
    kLevel20 = 5,
    kTenSlaveCards,
    kStar2,
    kLevel30,
    kStar3,
    kFiveFlirtWins,
    kLevel51,
    kUpgradedBuilding,
    kTwoSkills,
    kTenRescues,
    kCardOrStar4,
    kTenBadMen,
    kLevel55,
    kStar4,
    kCardOrStar5,
    kTopHundred,
    kLevel60,
};

bool HasUpgradedBuilding(const Role& role) {
    for (int building = 1; building <= kCardBuildings; ++building)
        if (role.getGetEquipLevel(building) > 1) return true;
    return false;
}

// A skill id of 0 marks an empty slot.
long CountSkills(const Role& role) {
    const fight_info fight = role.getFightInfo();
    return std::ranges::count_if(fight.skills, [](const skill_pair& skill) { return skill.skill_id != 0; });
}

bool IsGoalMet(uint32_t goal) {
    const Role& role = *Role::getInstance();
    switch (goal) {
        case kLevel20: return role.getLevel() >= 20;
        case kLevel30: return role.getLevel() >= 30;
        case kLevel51: return role.getLevel() >= 51;
        case kLevel55: return role.getLevel() >= 55;
        case kLevel60: return role.getLevel() >= 60;
        case kStar2: return role.getStar() >= 2;
        case kStar3: return role.getStar() >= 3;
        case kStar4: return role.getStar() >= 4;
        case kCardOrStar4: return Center().IsCardExistByTemplateID(kFourStarRewardCard) || role.getStar() >= 4;
        case kCardOrStar5: return Center().IsCardExistByTemplateID(kFiveStarRewardCard) || role.getStar() >= 5;
        case kTenSlaveCards: return role.inventory().getAllCardInPackagebyType(kCardChildSlave2).size() >= 10;
        case kFiveFlirtWins: return Hints().flirtWinStreak >= 5;
        case kUpgradedBuilding: return HasUpgradedBuilding(role);
        case kTwoSkills: return CountSkills(role) >= 2;
        case kTenRescues: return role.data().propelProgress > 10;
        case kTenBadMen: return role.record().bad_man_progress >= 10;
        case kTopHundred: return Logic().rank().place >= 1 && Logic().rank().place <= 100;
        default: return false;
    }
}

int Urgency(GuidMissionState state) {
    return state == GuidMissionState::Finished ? 0 : state == GuidMissionState::NotMet ? 1 : 2;
}

}  // namespace

// Mission 1 has bit 10 and mission 22 the top bit, 31. From 23 on there is no bit left: the mask
// is 0, which never counts as finished.
uint32_t GuidMissionData::FinishFlag(uint32_t missionId) {
    return missionId < std::numeric_limits<uint32_t>::digits - kFirstFlagBit ? 1u << (missionId + kFirstFlagBit) : 0;
}

void GuidMissionData::RecheckData() {
    using enum GuidMissionState;
    missions.clear();
    for (const GuidMissionRecord& row : QXGuidMission::getInstance()->rows()) {
        // A finished mission is listed whatever the level; an unfinished one only from its needed
        // level on. Goals are tested afresh, so an unclaimed mission can fall back to NotMet, as
        // when a winning streak ends.
        if (Logic().guide.IsFlagGuidFinish(FinishFlag(row.id)))
            missions.push_back({row.id, row.type, Finished});
        else if (Role::getInstance()->getLevel() >= row.neededLevel)
            missions.push_back({row.id, row.type, IsGoalMet(row.type) ? Claimable : NotMet});
    }
    // Puts finished missions first and claimable ones last, with later rows first within a state.
    // Rows 1 finished, 2 claimable, 3 not met and 4 claimable end up as 1, 3, 4, 2.
    std::ranges::reverse(missions);
    std::ranges::stable_sort(missions, {}, [](const SGuidMissionDesc& mission) { return Urgency(mission.state); });
}

// The pointer is good only until the next RecheckData, which refills the vector.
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

// One claimable mission is enough for Claimable. An empty list gives Finished, as if nothing were
// left to do.
GuidMissionState GuidMissionData::IsNeedTip() const {
    GuidMissionState mostUrgent = GuidMissionState::Finished;
    for (const SGuidMissionDesc& mission : missions)
        mostUrgent = std::ranges::max(mostUrgent, mission.state, {}, Urgency);
    return mostUrgent;
}

bool GuidMissionData::IsFinsihFirst4() const {
    for (uint32_t id = 1; id <= kOpeningMissions; ++id)
        if (GetMissionState(id) != GuidMissionState::Finished) return false;
    return true;
}

}  // namespace QXGame
