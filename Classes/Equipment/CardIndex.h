// The two indexes that own the player's cards, wherever these sit. An int result is a ResultCode.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Equipment.h"
#include "Item.h"

template <class Owned>
class CardIndex {
public:
    Owned* getCard(uint32_t id) const {
        const auto found = m_cards.find(id);
        return found != m_cards.end() ? found->second.get() : nullptr;
    }

    /// In order of id.
    std::vector<Owned*> getAll() const {
        std::vector<Owned*> all;
        for (const auto& [id, card] : m_cards) all.push_back(card.get());
        return all;
    }

    /// A card that already has the id stays, and is the one returned.
    Owned& addCard(std::unique_ptr<Owned> card) {
        const uint32_t id = card->getId();
        return *m_cards.try_emplace(id, std::move(card)).first->second;
    }

    /// Destroys the card.
    void removeCard(const Owned& card) { m_cards.erase(card.getId()); }

private:
    std::map<uint32_t, std::unique_ptr<Owned>> m_cards;
};

/// The dynamic cards, by card id.
class EquipmentSlots : public CardIndex<Equipment> {
public:
    /// The card of that id, made if there is none.
    Equipment& createCardWithDynamicID(uint32_t cardId, uint32_t ownerId, const CardRecord& record);
    /// The cards to feed to another: each must exist and lie in the package.
    int getCardList(std::span<const uint32_t> cardIds, std::vector<const Equipment*>& materials) const;
    /// What feeding these cards to one of the target template gives and costs.
    int getSacrificeData(uint32_t targetTemplateId, std::span<const uint32_t> materialIds, uint32_t& experience,
                         uint32_t& coins) const;
};

/// The stacks, by template id.
class ItemSlots : public CardIndex<Item> {
public:
    Item* getCardPtr(uint32_t templateId) const { return getCard(templateId); }
    /// Adds to the template's stack, made if there is none.
    Item& createCard(uint32_t ownerId, const CardRecord& record, uint32_t count);
    int checkItems(std::span<const card_num_info> wanted) const;
    std::vector<card_num_info> getCardList(std::span<const uint32_t> templateIds) const;
};
