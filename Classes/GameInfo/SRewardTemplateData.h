// A granted reward, kept for the screen that shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Card;

namespace QXGame {

struct SRewardTemplateData {
    /// Keeps a copy: the inventory's card may be sold or used up before the reward is shown.
    void add(const Card& card);

    uint32_t value = 0;                              ///< What was rewarded: a task, an event, a chapter.
    std::vector<Card*> cards = {};                   ///< As they were when granted.
    std::vector<std::shared_ptr<Card>> copies = {};  ///< What `cards` points to.
};

}  // namespace QXGame
