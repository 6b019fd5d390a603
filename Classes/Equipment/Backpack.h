// The package: the cards that sit in no slot, on one page a type. They belong to the inventory's indexes.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "Card.h"
#include "QXCardType.h"

class Backpack {
public:
    /// Lists the card, once, and marks it as lying here. A type without a page is not listed.
    void acquireCard(Card& card);
    void removeCard(const Card& card);

    /// Empty for a type without a page.
    std::span<Card* const> getPage(int32_t type) const;
    size_t getSize() const;
    std::vector<Card*> getAllGiftExceptNeed(std::span<const uint32_t> neededTemplates) const;

private:
    std::array<std::vector<Card*>, QXCardType::getTypeNum()> m_pages;
};
