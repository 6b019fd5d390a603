#include "CardIndex.h"

#include "CardTables.h"
#include "Proportion.h"
#include "ResultCode.h"

Equipment& EquipmentSlots::createCardWithDynamicID(uint32_t cardId, uint32_t ownerId, const CardRecord& record) {
    Equipment* known = getCard(cardId);
    return known ? *known : addCard(std::make_unique<Equipment>(cardId, ownerId, record));
}

int EquipmentSlots::getCardList(std::span<const uint32_t> cardIds, std::vector<const Equipment*>& materials) const {
    for (uint32_t cardId : cardIds) {
        const Equipment* card = getCard(cardId);
        if (!card) return ResultCode::NoSuchDynamicCard;
        if (!QXCardType::isInPackage(card->getLocation())) return ResultCode::CardSyncFailed;
        materials.push_back(card);
    }
    return ResultCode::Success;
}

int EquipmentSlots::getSacrificeData(uint32_t targetTemplateId, std::span<const uint32_t> materialIds,
                                     uint32_t& experience, uint32_t& coins) const {
    std::vector<const Equipment*> materials;
    if (const int error = getCardList(materialIds, materials)) return error;

    experience = coins = 0;
    for (const Equipment* material : materials) {
        uint32_t given = 0;
        uint32_t cost = 0;
        if (!material->getSacrificeData(given, cost)) return ResultCode::NoSacrificeRecord;
        experience += given;
        coins += cost;
    }
    if (experience == 0 || coins == 0) return ResultCode::NoSacrificeRecord;

    const double factor = QXCardTable::getInstance()->getSacrificeFactor(targetTemplateId);
    experience = truncateToUnsigned(experience * factor);
    return ResultCode::Success;
}

Item& ItemSlots::createCard(uint32_t ownerId, const CardRecord& record, uint32_t count) {
    Item& stack = addCard(std::make_unique<Item>(ownerId, record, 0));
    stack.addNumber(count);
    return stack;
}

int ItemSlots::checkItems(std::span<const card_num_info> wanted) const {
    std::map<uint32_t, uint64_t> totals;  // A template may be listed more than once.
    for (const auto [templateId, count] : wanted) {
        if (templateId == 0) continue;
        const Item* stack = getCard(templateId);
        if (!stack) return ResultCode::NoSuchStaticCard;
        if (stack->getNum() < (totals[stack->getId()] += count)) return ResultCode::NotEnoughItems;
    }
    return ResultCode::Success;
}

std::vector<card_num_info> ItemSlots::getCardList(std::span<const uint32_t> templateIds) const {
    std::vector<card_num_info> counts;
    for (uint32_t templateId : templateIds) {
        const Item* stack = getCard(templateId);
        counts.push_back({templateId, stack ? stack->getNum() : 0u});
    }
    return counts;
}
