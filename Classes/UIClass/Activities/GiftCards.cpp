/*
 * Fills a row of small cards from a gift package's contents, entry by entry.
 */
#include "GiftCards.h"

#include <algorithm>

#include "QXMicroCardUI.h"
#include "RewardTables.h"

void ShowGiftPackage(const GiftCards& cards, uint32_t packageId) {
    const GiftPackageRecord* package = QXGiftPackageTable::getInstance()->getData(packageId);
    if (!package) return;
    // The shorter side bounds it: six entries still fill four cards.
    for (size_t i = 0; i < std::min(cards.size(), package->contents.size()); ++i) {
        const auto [templateId, count] = package->contents[i];
        cards[i]->SetCard(templateId);
        cards[i]->SetShowCountCorner(true, count);
    }
}
