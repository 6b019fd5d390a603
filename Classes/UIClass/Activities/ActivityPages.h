// Which page belongs to which activity.
#pragma once

#include <cstdint>

#include "engine/Node.h"

/// The page that the activity centre shows; null for an activity that has none.
engine::Ref<engine::Node> CreateActivityPage(uint32_t activityId);
/// The page that the info dialog shows, with nothing on it to press; null likewise.
engine::Ref<engine::Node> CreateActivityInfoPage(uint32_t activityId);
