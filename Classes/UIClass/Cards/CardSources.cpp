/*
 * Maps a slave card's type to the tag of the building that sells it and hands that tag to the
 * street scene, which opens the interior.
 */
#include "CardSources.h"

#include "QXCardType.h"
#include "QXGetEquipScene.h"

namespace {

constexpr int kNoBuilding = 0;

int BuildingTagOf(int cardType) {
    switch (cardType) {
        case kCardSharedSlave2: return 1;
        case kCardSharedSlave1: return 2;
        case kCardChildSlave1:
        case kCardChildSlave2: return 3;
        case kCardGirlSlave1:
        case kCardGirlSlave2: return 4;
        default: return kNoBuilding;
    }
}

}  // namespace

void GoToBuildingOf(int cardType) {
    if (const int tag = BuildingTagOf(cardType); tag != kNoBuilding) QXGetEquipScene::goToBuilding(tag);
}
