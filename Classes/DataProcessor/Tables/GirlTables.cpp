/*
 * Loads the tables about girls, gifts, flirting, births and the garden, and answers lookups that
 * need more than a key. Lookups with no matching row return a result code, a stock line, an empty
 * list or a default instead of failing. The table of births also works backwards, from a child to
 * its possible mothers. That reverse map is derived from the drop rules on first use and dropped
 * whenever the table's rows change.
 */
#include "GirlTables.h"

#include "OurRandom.h"
#include "QXDropTable.h"
#include "ResultCode.h"
#include "ScriptTables.h"
#include "TableRow.h"

namespace {

constexpr uint8_t kCardShops = 3;
constexpr size_t kFewestFlowerOutputs = 7;

}  // namespace

bool GiftRecord::load(TableRow& row) {
    // Column 0 holds the id, so the gifts start at column 1.
    return row.read(id) && loadGift(row, 1) == 0;
}

int GiftRecord::loadGift(TableRow& row, size_t first) {
    row.seek(first);
    return row.readRest(gifts) ? 0 : -1;
}

bool BuyGiftRecord::load(TableRow& row) {
    return row.readAll(id, plainRate, diamondRate, diamondPrice, squareWeights);
}

bool ConnectGirlRecord::load(TableRow& row) {
    return row.readAll(id, refreshPrice, refreshPoints, cell::Skip{4});
}

bool PickInfo::load(TableRow& row) {
    return row.read(price, freeEverySeconds, dropRule, bonusDropRule, multiPickCount, bonusCount);
}

bool RefreshGirlRecord::load(TableRow& row) {
    return row.readAll(id, pools);
}

int QXRefreshGirlTable::getPickInfo(uint8_t shop, uint8_t pool, PickInfo& info) const {
    // Callers count shops from 0 and the table from 1, so shop 0 is row 1 and shop 2 is row 3. On
    // any error the caller's info is left untouched.
    const RefreshGirlRecord* record = shop < kCardShops ? getData(shop + 1) : nullptr;
    if (!record) return ResultCode::NoSuchFlashType;
    if (pool >= record->pools.size()) return ResultCode::NoSuchFlashAction;
    info = record->pools[pool];
    return ResultCode::Success;
}

bool GiftGrabRecord::load(TableRow& row) {
    return row.readAll(id, cell::skip, energyCost, cell::skip, opponentWorth);
}

bool QXGirlWordRecord::load(TableRow& row) {
    return row.readAll(id, linesByType);
}

std::string QXGirlScriptTable::getWordByType(uint32_t girlId, EGirlWordType type) const {
    const QXGirlWordRecord* script = getData(girlId);
    // None is also the length of linesByType, so this test keeps the index below inside the array.
    if (!script || type >= EGirlWordType::None) return kNoWords;
    const std::vector<std::string>& lines = script->linesByType[static_cast<size_t>(type)];
    // The test for an empty list also keeps the remainder from dividing by zero.
    return lines.empty() ? kNoWords : lines[Random::getRandom() % lines.size()];
}

bool FlowerRecord::load(TableRow& row) {
    // Fewer than seven outputs reject the row, so a loaded flower has a value for each of the
    // stars 1 to 7.
    return row.readAll(id, name, growthSeconds, energyCost, outputs, cell::Raw{listPicture}, cell::Raw{plantPicture}) &&
           outputs.size() >= kFewestFlowerOutputs;
}

uint32_t FlowerRecord::getOutput(uint16_t star) const {
    // Star 1 reads outputs[0]; testing for star 0 first keeps the subtraction from going below the
    // list.
    return star >= 1 && star <= outputs.size() ? outputs[star - 1] : 0;
}

bool MolestRewardRecord::load(TableRow& row) {
    return row.read(id, experience, coins, lossExperience, lossCoins);
}

bool BirthChildRecord::load(TableRow& row) {
    return row.readAll(id, strengthCost, failureBonus, successRate, eugenicRate, dropRules);
}

void BirthChildRecord::getChildList(std::vector<uint32_t>& out) const {
    for (const uint32_t rule : dropRules) QXDropTable::getInstance()->getDropCardIds(rule, out);
}

std::vector<uint32_t> QXBirthChildTable::mothersOf(uint32_t childId) {
    // An empty map means not yet built. Once filled, it is kept until this table's own rows
    // change, so the drop rules must be complete before the first call.
    if (m_mothers.empty()) _buildChildGirlMap();
    const auto found = m_mothers.find(childId);
    return found == m_mothers.end() ? std::vector<uint32_t>() : found->second;
}

void QXBirthChildTable::_buildChildGirlMap() {
    for (const BirthChildRecord& mother : rows()) {
        std::vector<uint32_t> children;
        mother.getChildList(children);
        // Mothers are visited in key order, which keeps each list sorted: if girls 5 and 9 can
        // both have child 70, m_mothers[70] becomes 5, 9.
        for (const uint32_t child : children) m_mothers[child].push_back(mother.id);
    }
}

uint16_t QXBirthChildTable::strengthCostOf(uint32_t girlId) const {
    const BirthChildRecord* row = getData(girlId);
    return row ? static_cast<uint16_t>(row->strengthCost) : 1;
}
