/*
 * Groups the rows of the handbook table by category and looks up cards owned before.
 */
#include "HandBookData.h"

#include <algorithm>

#include "TitleTables.h"

namespace QXGame {

void HandBookData::LoadHandBookData() {
    // Without this a second load would list each group twice.
    groups.clear();
    for (const GroupRecord& group : QXHandbookTable::getInstance()->rows()) groups[group.category].push_back(group.id);
}

bool HandBookData::IsCardCunZai(int templateId) const {
    return std::ranges::find(ownedOnce, static_cast<uint32_t>(templateId)) != ownedOnce.end();
}

}  // namespace QXGame
