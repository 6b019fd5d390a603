#include "Backpack.h"

#include <algorithm>

void Backpack::acquireCard(Card& card) {
    card.setLocation(kInPackage);
    const int index = QXCardType::getTypePackageIndex(card.getType());
    if (index == QXCardType::kNoPage) return;

    std::vector<Card*>& page = m_pages[index];
    if (std::ranges::find(page, &card) == page.end()) page.push_back(&card);
}

void Backpack::removeCard(const Card& card) {
    const int index = QXCardType::getTypePackageIndex(card.getType());
    if (index != QXCardType::kNoPage) std::erase(m_pages[index], &card);
}

std::span<Card* const> Backpack::getPage(int32_t type) const {
    const int index = QXCardType::getTypePackageIndex(type);
    if (index == QXCardType::kNoPage) return {};
    return m_pages[index];
}

size_t Backpack::getSize() const {
    size_t size = 0;
    for (const auto& page : m_pages) size += page.size();
    return size;
}

std::vector<Card*> Backpack::getAllGiftExceptNeed(std::span<const uint32_t> neededTemplates) const {
    std::vector<Card*> gifts;
    for (int32_t type = kCardFirstGift; type <= kCardLastGift; ++type) {
        for (Card* gift : getPage(type)) {
            if (std::ranges::count(neededTemplates, gift->getTemplateId()) == 0) gifts.push_back(gift);
        }
    }
    return gifts;
}
