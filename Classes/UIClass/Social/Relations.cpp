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

std::string_view FitBytes(std::string_view text, size_t most) {
    if (text.size() <= most) return text;
    size_t length = most;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

}  // namespace social
