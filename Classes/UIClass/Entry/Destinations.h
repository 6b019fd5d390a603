// The screens that the main screen, its panel and the tutorial each open from several places.
#pragma once

#include <cstdint>

/// On the page of that activity.
void OpenActivityCentre(uint32_t activityId);
/// Whether the role is in its first week, and the server offers a page of its own for that.
bool HasFirstWeekRewards();
void OpenFirstWeekRewards();
void OpenRankList();
