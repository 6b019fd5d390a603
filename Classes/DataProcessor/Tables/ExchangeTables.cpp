/*
 * Reads rows of the exchange, invitation and roulette tables into records, where a false result
 * from a load rejects the row. Roulette records are filed under a key packed from cost type and
 * step, so lookups must build it with the same function.
 */
#include "ExchangeTables.h"

#include "TableRow.h"

bool ExchangeGoodsRecord::load(TableRow& row) {
    return row.readAll(id, mainPoints, otherPoints);
}

bool ExchangePointRecord::load(TableRow& row) {
    return row.readAll(id, points, cell::skip);
}

bool ExchangeGiftRecord::load(TableRow& row) {
    return row.readAll(id, cell::CardsAndCounts{needs}, rewardCardId, isFestival);
}

bool ExchangeCollectRecord::load(TableRow& row) {
    if (!row.readAll(id, type, cell::CardsAndCounts{needs}, rewardCardId, costType, price)) return false;
    // Pairs with a zero id or count are dropped after reading; a row left with no needs is still
    // accepted.
    std::erase_if(needs, [](const card_num_info& need) { return need.template_id == 0 || need.count == 0; });
    return true;
}

bool InviteKeyRecord::load(TableRow& row) {
    return row.read(id, neededFriends, codePackageId, rewardPackageId, redeemLevel, inviteLevel);
}

bool RouletteRecord::load(TableRow& row) {
    // Multipliers and weights are matched by slot, so lists of unequal length reject the row.
    return row.read(costType, step, cost, multipliers, weights) && multipliers.size() == weights.size();
}

const RouletteRecord* QXRouletteTable::getRecordPtr(uint8_t costType, uint8_t step) const {
    return getData(RouletteRecord::key(costType, step));
}

uint8_t QXRouletteTable::stepCount(uint8_t costType) const {
    return std::count_if(begin(), end(), [costType](const RouletteRecord& step) { return step.costType == costType; });
}
