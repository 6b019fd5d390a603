// What is remembered of a fight against another player between its request and its answer.
#pragma once

#include <cstdint>

#include "RequestWord.h"
#include "SharedRecords.h"

namespace QXGame {

struct PlayerFightRequest {
    int word = kWordIdle;  ///< A `RequestWord`, or a result code.
    uint32_t verdict = 0;
    uint32_t fightType = 0;
    uint32_t target = 0;
    opponent_brief_info opponent{};
};

}  // namespace QXGame
