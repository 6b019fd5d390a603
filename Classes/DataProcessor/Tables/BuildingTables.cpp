/*
 * Fills a building level from its row and instantiates the two loaders that the header only
 * declares.
 */
#include "BuildingTables.h"

#include "TableRow.h"

template <size_t OfferColumns>
bool EquipRecordOf<OfferColumns>::load(TableRow& row) {
    return row.readAll(id, neededRoleLevel, upgradeCoins, offers);
}

template bool EquipPairRecord::load(TableRow&);
template bool EquipSingleRecord::load(TableRow&);
