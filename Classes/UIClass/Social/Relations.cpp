#include "Relations.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "SociatyData.h"

namespace social {

size_t CountOf(RelationFlag flag) {
    const auto& relations = QXGame::Logic().sociaty().relations;
    return std::ranges::count_if(relations, [flag](const relation_info& each) { return (each.flags & flag) != 0; });
}

bool IsFull(RelationFlag flag) {
    return CountOf(flag) >= kMostRelations;
}

}  // namespace social
