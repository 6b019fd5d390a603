// The four card buildings. Layouts know a building by its tag, the game state, the wire and the role by its type.
#pragma once

#include <cstdint>

#include "BuildingTables.h"
#include "QXCardType.h"

namespace QXGame {
class GetEquipData;
}

namespace buildings {

inline constexpr int kTags = 4;

struct Building {
    int tag;
    uint8_t type;
    const char* sign;         ///< on the interior's top bar
    const char* priceButton;  ///< a format, with the price button's number
    const char* backdrop;
    CardSubTypeEnum packagePage;  ///< where its cards go
};

/// Null for a tag or type outside 1..4.
const Building* ByTag(int tag);
const Building* ByType(int type);

const EquipRecord* LevelRow(int type, int level);
uint8_t MaxLevel(int type, uint32_t roleLevel);

/// The state of the building that the player is in, or is about to enter.
QXGame::GetEquipData& Shop();

}  // namespace buildings
