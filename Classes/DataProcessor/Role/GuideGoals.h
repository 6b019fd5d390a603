// The conditions of the guide missions. The client offers a reward by them, and the server pays by them.
#pragma once

#include <cstdint>

class Role;

/// What some goals ask about that the role does not hold itself.
struct GuideStanding {
    int flirtWinStreak = 0;
    uint32_t rankPlace = 0;  ///< 0 for none.
};

/// `goal` is a mission's type; an unknown one is never met.
bool IsGuideGoalMet(uint32_t goal, const Role& role, GuideStanding standing);

/// The bit of the finished-guide mask that marks a mission as finished.
uint32_t GuideMissionFlag(uint32_t missionId);
