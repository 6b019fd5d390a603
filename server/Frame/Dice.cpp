/*
 * Draws luck from the object's own generator, which also reseeds OurRandom before a drop rule is
 * rolled.
 */
#include "Dice.h"

#include <algorithm>
#include <limits>

#include "OurRandom.h"
#include "QXDropTable.h"

namespace server {

uint32_t Dice::between(uint32_t low, uint32_t high) {
    // The distribution needs ordered bounds, so a high below low yields low.
    return std::uniform_int_distribution<uint32_t>(low, std::max(low, high))(m_generator);
}

uint32_t Dice::seed() {
    return between(1, std::numeric_limits<int32_t>::max() - 1);
}

uint32_t Dice::drop(uint32_t ruleId) {
    OurRandom::setSeed(seed());
    uint16_t type = 0;
    uint32_t templateId = 0;
    return QXDropTable::getInstance()->getDropId(ruleId, type, templateId) ? templateId : 0;
}

}  // namespace server
