// What a card widget shows: nothing, a template, or one of the player's cards, which may be used up meanwhile.
#pragma once

#include <optional>

#include "Equipment.h"

class ShownCard {
public:
    ShownCard() = default;
    explicit ShownCard(uint32_t templateId);
    explicit ShownCard(const Card* card);

    bool empty() const { return m_templateId == 0; }
    uint32_t templateId() const { return m_templateId; }
    /// Null for a template that the table lacks.
    const CardRecord* record() const;
    bool isOwned() const { return m_owned; }

    /// The owned card as it is now or was last seen, or a template's card of level 1. Null for an item.
    const Equipment* equipment() const;
    /// Null for a template, and once the card is gone.
    Card* inInventory() const;

private:
    uint32_t m_templateId = 0;
    bool m_owned = false;
    std::optional<Equipment> m_copy;
};
