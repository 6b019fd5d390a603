// The stars won on each stage of a ladder.
#pragma once

#include <cstdint>
#include <map>

#include "FightEventRecords.h"

namespace QXGame {

class PassStars {
public:
    void UpdatePassStars(const res_victory_info& reply) {
        m_stages.clear();
        for (const victory_state& stage : reply.stages) SetPassStarByID(stage.stage_id, stage);
    }

    void SetPassStarByID(uint32_t id, const victory_state& state) { m_stages[id] = state; }

    /// All zeros for a stage that was never won.
    victory_state GetPassStarByID(uint32_t id) const {
        const auto found = m_stages.find(id);
        return found == m_stages.end() ? victory_state{} : found->second;
    }

private:
    std::map<uint32_t, victory_state> m_stages;
};

}  // namespace QXGame
