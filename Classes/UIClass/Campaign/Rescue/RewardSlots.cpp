#include "RewardSlots.h"

#include <algorithm>

#include "Role.h"

namespace QXGame {

std::vector<uint32_t> RewardedCards(RewardKind kind) {
    // A slot only points at its cards, and the player may have fed one to another before it is shown.
    EquipProxy& inventory = Role::getInstance()->inventory();
    const auto cards = inventory.getAllDCards();
    const auto items = inventory.getAllSCards();
    std::vector<uint32_t> templates;
    for (const Card* card : RewardSlot(kind).cards)
        if (std::ranges::count(cards, card) || std::ranges::count(items, card))
            templates.push_back(card->getTemplateId());
    return templates;
}

std::vector<uint32_t> TakeRewardedCards(RewardKind kind) {
    std::vector<uint32_t> templates = RewardedCards(kind);
    RewardSlot(kind).cards.clear();
    return templates;
}

}  // namespace QXGame
