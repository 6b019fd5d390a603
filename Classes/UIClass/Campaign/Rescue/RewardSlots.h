// What the campaign's screens read of the cards that a reply has granted.
#pragma once

#include <vector>

#include "GameInfoCenter.h"

namespace QXGame {

inline SRewardTemplateData& RewardSlot(RewardKind kind) {
    return *Center().rewardSlot(kind);
}

/// The templates of the slot's cards, even of those that have been used up since.
std::vector<uint32_t> RewardedCards(RewardKind kind);
/// The same, and the slot forgets them.
std::vector<uint32_t> TakeRewardedCards(RewardKind kind);

}  // namespace QXGame
