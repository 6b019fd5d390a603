// Questions about the whole inventory, wherever a card lies.
#pragma once

#include <algorithm>

#include "CardTables.h"
#include "EquipProxy.h"

/// In the package or in a slot.
inline bool OwnsCard(const EquipProxy& inventory, uint32_t templateId) {
    if (!inventory.getCardsByTemplateId(templateId).empty()) return true;
    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    return card &&
           std::ranges::count(inventory.getAllEquipCardByType(card->type), templateId, &Equipment::getTemplateId) > 0;
}
