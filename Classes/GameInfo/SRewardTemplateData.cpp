/*
 * Copies a granted card as equipment or, failing that, as an item.
 */
#include "SRewardTemplateData.h"

#include "Equipment.h"
#include "Item.h"

void QXGame::SRewardTemplateData::add(const Card& card) {
    if (const Equipment* equipment = card.asEquipment())
        copies.push_back(std::make_shared<Equipment>(*equipment));
    else
        copies.push_back(std::make_shared<Item>(*card.asItem()));
    // The address stays good when `copies` grows.
    cards.push_back(copies.back().get());
}
