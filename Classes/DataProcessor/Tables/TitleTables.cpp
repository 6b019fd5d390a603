#include "TitleTables.h"

#include "CardTables.h"
#include "TableRow.h"

bool TitleRecord::load(TableRow& row) {
    if (!row.read(id, kind, name, cardIds, description, attributeIds, neededReincarnations)) return false;
    for (size_t i = 0; i < kCards; ++i) {
        if (cardIds[i] == 0) continue;
        const CardRecord* card = QXCardTable::getInstance()->getData(cardIds[i]);
        cardNames[i] = card ? card->name : "NULL";
    }
    return true;
}

bool TitleRecord::checkActivate(std::span<const uint32_t> templateIds, unsigned reincarnations) const {
    const auto isMet = [&](uint32_t id) { return id == 0 || std::ranges::count(templateIds, id) > 0; };
    return reincarnations >= neededReincarnations && std::ranges::all_of(cardIds, isMet);
}

bool GroupRecord::load(TableRow& row) {
    return row.read(id, category, name, cardIds, description, bonusPercent);
}
