// A granted reward, kept for the screen that shows it.
#pragma once

#include <cstdint>
#include <vector>

class Card;

namespace QXGame {

struct SRewardTemplateData {
    uint32_t value = 0;        ///< What was rewarded: a task, an event, a chapter.
    std::vector<Card*> cards;  ///< Owned by the inventory.
};

}  // namespace QXGame
