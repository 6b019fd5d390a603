// What the screens show of a reward.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "SharedRecords.h"

namespace QXGame {

inline std::vector<uint32_t> TemplateIdsOf(std::span<const one_prop_reward> rewards) {
    std::vector<uint32_t> ids;
    for (const one_prop_reward& reward : rewards) ids.push_back(uint32_t{reward.template_id});
    return ids;
}

/// 0 when there is no reward.
inline uint32_t FirstTemplateIdOf(std::span<const one_prop_reward> rewards) {
    return rewards.empty() ? 0 : rewards.front().template_id;
}

}  // namespace QXGame
