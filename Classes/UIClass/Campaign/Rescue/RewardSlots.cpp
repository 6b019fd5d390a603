/*
 * Reads the template ids of the cards in a reward slot; taking them copies the ids before the slot
 * is cleared, so a second take without new cards returns an empty list.
 */
#include "RewardSlots.h"

#include "Card.h"

namespace QXGame {

std::vector<uint32_t> RewardedCards(RewardKind kind) {
    std::vector<uint32_t> templates;
    for (const Card* card : RewardSlot(kind).cards) templates.push_back(card->getTemplateId());
    return templates;
}

std::vector<uint32_t> TakeRewardedCards(RewardKind kind) {
    std::vector<uint32_t> templates = RewardedCards(kind);
    RewardSlot(kind).cards.clear();
    return templates;
}

}  // namespace QXGame
