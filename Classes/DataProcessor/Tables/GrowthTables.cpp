/*
 * Loads the tables behind raising a card and computes rolls, prices and chances from them. Several
 * tables are keyed by two or three values packed into one integer, and their getRecord methods
 * build that key with the record's own key function. Attribute rolls and training draw fresh
 * random numbers on each call, so repeated calls can give different answers. Some lookups reach
 * into the card or attribute table, which must be loaded by then. A missing row yields null, zero,
 * false, a default cost or a result code, depending on the method.
 */
#include "GrowthTables.h"

#include "CardTables.h"
#include "OurRandom.h"
#include "QXCardType.h"
#include "ResultCode.h"
#include "Role.h"
#include "TableRow.h"

namespace {

constexpr uint32_t kUnknownIdentifyCost = 10000;

}  // namespace

bool AttributeRecord::load(TableRow& row) {
    // The bounds are read as 16-bit numbers and only then widened into the record's fields.
    RangeOf<uint16_t> bounds;
    if (!row.read(id, cell::Raw{name}, type, cell::FirstTwo{bounds})) return false;
    min = bounds.low;
    max = bounds.high;
    return true;
}

uint32_t AttributeRecord::roll() const {
    return OurRandom::getRandomAtRange(min, max);
}

std::array<uint32_t, 4> QXAttributeTable::rollCardValues(const std::vector<uint32_t>& attributeIds) const {
    std::array<uint32_t, 4> values{};
    for (const uint32_t id : attributeIds) {
        const AttributeRecord* attribute = getData(id);
        if (!attribute) continue;
        const uint32_t rolled = attribute->roll();  // drawn even if it feeds nothing
        // Types 1 to 4 map to the indexes 0 to 3. Type 0 wraps to a huge index and types from 5 on
        // lie past the end, so neither writes a value.
        if (const size_t index = attribute->type - 1; index < values.size()) values[index] = rolled;
    }
    return values;
}

bool TrainCostRecord::load(TableRow& row) {
    return row.read(id, diamondCost, coinCost, diamondGain, coinGain, cap, mainCap);
}

int QXTrainCostTable::train(int cardType, uint16_t level, CostTypeEnum cost, int current, uint32_t& price,
                            rep_glm_info& gains) const {
    const TrainCostRecord* training = getData(level);
    if (!training) return ResultCode::NotEnoughCoinsToTrain;

    const bool withDiamonds = cost == CostTypeEnum::Diamonds;
    price = withDiamonds ? training->diamondCost : training->coinCost;
    const RangeOf<int> range = withDiamonds ? training->diamondGain : training->coinGain;

    std::array<uint32_t, 4> rolls{};
    // 64 bits hold the current value and four int gains without overflow. The signed gain is added
    // here, so a negative one lowers the total.
    int64_t total = current;
    for (uint32_t& roll : rolls) {
        const int gain = OurRandom::getRandomAtRange(range.low, range.high);
        roll = gain;
        total += gain;
    }
    // The cap applies to the sum of all four gains, and reaching it exactly is allowed: with 95 so
    // far and a cap of 100, gains of 5 pass and gains of 6 are refused. A refusal clears the
    // gains, but the price has already been set.
    if (total > (QXCardType::isMainType(cardType) ? training->mainCap : training->cap)) {
        gains = {};
        return ResultCode::TrainAtMaxStar;
    }
    gains = {rolls[0], rolls[1], rolls[2], rolls[3]};
    return ResultCode::Success;
}

bool CostRecord::load(TableRow& row) {
    return row.read(id) && row.readRest(coinsByGrade);
}

bool UplevelExprRecord::Feed::load(TableRow& row) {
    return row.read(experience, coinCost);
}

bool UplevelExprRecord::load(TableRow& row) {
    return row.read(level, cardType, neededExperience) && row.readRest(feedByStar);
}

const UplevelExprRecord* QXUplevelExprTable::getRecord(uint16_t cardType, uint32_t level) const {
    // The key takes the level first, the reverse of this method's parameter order.
    return getData(UplevelExprRecord::key(level, cardType));
}

bool QXUplevelExprTable::getNeedExpr(uint32_t cardType, uint16_t level, uint32_t& need) const {
    const UplevelExprRecord* record = getRecord(cardType, level);
    // Without a row, need keeps the value that the caller put there.
    if (record) need = record->neededExperience;
    return record;
}

bool UplevelAttrRecord::load(TableRow& row) {
    // A card has four values for attributes to feed, so a longer list rejects the row.
    return row.read(cardType, star, quality, attributeIds) && attributeIds.size() <= kMaxAttributes;
}

const UplevelAttrRecord* QXUplevelAttrTable::getRecord(uint16_t cardType, uint16_t quality, uint16_t star) const {
    return getData(UplevelAttrRecord::key(cardType, quality, star));
}

uint32_t QXUplevelAttrTable::getUpstarGrowthRoom(uint16_t cardType, uint16_t quality, uint16_t star) const {
    const UplevelAttrRecord* growth = getRecord(cardType, quality, star);
    if (!growth) return 0;
    uint32_t sum = 0;
    for (const uint32_t id : growth->attributeIds)
        if (const AttributeRecord* attribute = QXAttributeTable::getInstance()->getData(id)) sum += attribute->roll();
    // The halving comes before the multiplication and drops the remainder: a rolled sum of 15
    // counts as 7 for each level.
    return sum / 2 * QXCardType::getMaxCardLevel();
}

bool UpstarProbRecord::load(TableRow& row) {
    return row.read(id, successRate, failureBonus, boostPrice, boostRate, keepPotentialPrice, failureLoss,
                    mainPotential, otherPotential, cell::Skip{2});
}

uint32_t UpstarProbRecord::neededPotential(int cardType) const {
    return QXCardType::isMainType(cardType) ? mainPotential : otherPotential;
}

bool IdentifyCostRecord::load(TableRow& row) {
    return row.readAll(id, mainCosts, otherCosts);
}

uint32_t QXIdentifyCostTable::getIdentifyCost(uint32_t templateId) const {
    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    // The cost row is chosen by the card's star; an unknown card and a star without a row both end
    // at the fixed cost.
    const IdentifyCostRecord* record = card ? getData(card->star) : nullptr;
    if (!record) return kUnknownIdentifyCost;

    const auto& costs = QXCardType::isMainType(card->type) ? record->mainCosts : record->otherCosts;
    const size_t index = card->getQuality() - 1;
    // Qualities 1 to 3 pick the costs 0 to 2. Any other quality, including 0, whose index wraps,
    // takes the middle cost at index 1.
    return costs[index < costs.size() ? index : costs.size() / 2];
}

bool ReincarnateRecord::load(TableRow& row) {
    return row.read(id, minLimit, maxLimit, cell::skip);
}

bool ReinProbRecord::load(TableRow& row) {
    return row.read(star, quality, count, neededLevel, favor, chance);
}

uint32_t ReinProbRecord::chanceAt(uint32_t gathered) const {
    // With favor 100|300 and chance 2000|5000, 50 gathered gives 2000 * 50 / 100 = 1000. The
    // product is formed in 64 bits, and a low bound of 0 never gets here, so there is no division
    // by zero.
    if (gathered < favor.low) return uint64_t{chance.low} * gathered / favor.low;
    if (gathered >= favor.high) return chance.high;
    // In the same example 200 gathered gives 2000 + 3000 * 100 / 200 = 3500. The two tests above
    // leave only amounts from low up to just under high, so the divisor is at least 1. The signed
    // difference also allows a chance that falls.
    return chance.low + (int64_t{chance.high} - chance.low) * (gathered - favor.low) / (favor.high - favor.low);
}

const ReinProbRecord* QXReincarnateProbTable::getRecord(uint8_t star, uint8_t quality, uint8_t count) const {
    return getData(ReinProbRecord::key(star, quality, count));
}

uint32_t QXReincarnateProbTable::getMaxFavor(uint8_t star, uint8_t quality, uint8_t current) const {
    // Rows are filed by the count that a step reaches, so a card reincarnated twice looks up count
    // 3. No such row gives 0.
    const ReinProbRecord* step = getRecord(star, quality, current + 1);
    return step ? step->favor.high : 0;
}

bool ReinGirlRecord::load(TableRow& row) {
    return row.read(girlId, count, cell::Exactly{skillIds}, cell::Exactly{gains});
}

const ReinGirlRecord* QXReincarnateGirlTable::getRecord(uint32_t girlId, uint8_t count) const {
    return getData(ReinGirlRecord::key(girlId, count));
}

bool ReinChildRecord::load(TableRow& row) {
    return row.read(star, quality, count, cell::Exactly{gains});
}

const ReinChildRecord* QXReincarnateChildTable::getRecord(uint16_t star, uint8_t quality, uint8_t count) const {
    return getData(ReinChildRecord::key(star, quality, count));
}
