// The beginner's goals. The client works them out alone, from the table and the role's progress.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace QXGame {

enum class GuidMissionState : uint32_t { NotMet, Claimable, Finished };

struct SGuidMissionDesc {
    uint32_t id = 0;
    uint32_t type = 0;
    GuidMissionState state = GuidMissionState::NotMet;
};

class GuidMissionData {
public:
    /// The main screen points at the activity centre until the missions up to this one are finished.
    static constexpr uint32_t kOpeningMissions = 4;

    /// The bit of the finished-guide mask that marks a mission as finished.
    static uint32_t FinishFlag(uint32_t missionId);

    void RecheckData();

    GuidMissionState GetMissionState(uint32_t id) const;
    /// The number by which the mission's reward is claimed; 0 when it is not listed.
    uint32_t GetMissionReward(uint32_t id) const;
    /// The most pressing state of any mission.
    GuidMissionState IsNeedTip() const;
    bool IsFinsihFirst4() const;

    /// Finished ones first and claimable ones last, each by falling id.
    std::vector<SGuidMissionDesc> missions;
    /// The mission whose reward has been asked for, or 0. Only a good reply finishes it.
    uint32_t claimUnderWay = 0;
    /// For the page that lists the missions.
    std::function<void()> onClaimed;

private:
    const SGuidMissionDesc* _Find(uint32_t id) const;
};

}  // namespace QXGame
