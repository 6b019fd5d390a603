/*
 * Draws a card from weighted rules and lists the cards that a rule can yield. A draw picks an
 * entry by weight and follows nested rules and props that open into a drop, until it ends in a
 * card or in nothing. The listing walks nested rules recursively and draws no numbers;
 * checkQXDropTable uses it to look for unknown cards.
 */
#include "QXDropTable.h"

#include <numeric>

#include "CardTables.h"
#include "OurRandom.h"
#include "QXCardType.h"
#include "TableRow.h"

namespace {

/// A draw that is still going after this many rules is caught in a cycle.
constexpr int kLongestChain = 64;

uint32_t pickByWeight(const QXDropTableRule& rule, uint16_t& drawnType) {
    const int drawn = OurRandom::getRandomAtRange(1, QXDropTableRule::kCertain);
    int64_t sum = 0;
    for (size_t i = 0; i < rule.ids.size(); ++i) {
        sum += rule.weights[i];
        // The running sum picks the entry: with weights 300000 and 700000, a drawn 300000 takes
        // the first and 300001 the second. If the weights add up to less than the drawn number,
        // the result is 0.
        if (sum < drawn) continue;
        drawnType = rule.type;
        return rule.ids[i];
    }
    return 0;
}

const PropCardRecord* asDropProp(uint32_t cardId) {
    const auto* prop = QXCardTable::getInstance()->getAs<PropCardRecord>(cardId);
    return prop && prop->isDropType() ? prop : nullptr;
}

/// `path` holds the nested rules that led here; one that comes up again adds nothing.
void listCards(const QXDropTableRule& rule, std::vector<uint32_t> path, std::vector<uint32_t>& out) {
    if (rule.type != QXDropTableRule::kNested) return rule.getDropCardIds(out);
    if (std::ranges::count(path, rule.id) > 0) return;
    // Each branch gets its own copy of `path`, so a rule reached by two separate branches is
    // listed twice, and only one nested in itself is cut off.
    path.push_back(rule.id);
    for (const uint32_t id : rule.ids) {
        const QXDropTableRule* inner = QXDropTable::getInstance()->getData(id);
        if (!inner) return;
        listCards(*inner, path, out);
    }
}

}  // namespace

bool QXDropTableRule::load(TableRow& row) {
    // pickByWeight indexes `weights` by positions in `ids`, so a row with unequal lengths is
    // refused.
    return row.read(id, cell::Raw{name}, type, ids, weights) && ids.size() == weights.size();
}

int QXDropTableRule::getDropId(uint16_t& drawnType, uint32_t& cardId) const {
    const QXDropTableRule* rule = this;
    for (int step = 0; rule && step < kLongestChain; ++step) {
        cardId = pickByWeight(*rule, drawnType);
        if (cardId == 0) break;

        uint32_t nextRule = cardId;
        if (rule->type != kNested) {
            const PropCardRecord* prop = asDropProp(cardId);
            // A card that is no drop prop ends the chain and stays in `cardId` as the result.
            if (!prop) return 1;
            // A usable prop is opened here rather than by `beUsed`, so that its rule counts towards the chain.
            if (prop->type != kCardUsableProp) return prop->beUsed(nullptr, &cardId) == 0;
            nextRule = prop->value;
        }
        rule = QXDropTable::getInstance()->getData(nextRule);
    }
    // Clears the id of a nested rule or prop left by the last step, so a chain that breaks off
    // reports no card.
    cardId = 0;
    return 0;
}

void QXDropTableRule::getDropCardIds(std::vector<uint32_t>& out) const {
    out.insert(out.end(), ids.begin(), ids.end());
}

bool QXDropTableRule::checkDropProp() const {
    // The int64_t start value makes accumulate add in 64 bits, where large weights can't wrap.
    return ids.size() == weights.size() && std::accumulate(weights.begin(), weights.end(), int64_t{0}) == kCertain;
}

int QXDropTable::getDropId(uint32_t ruleId, uint16_t& drawnType, uint32_t& cardId) const {
    const QXDropTableRule* rule = getData(ruleId);
    return rule ? rule->getDropId(drawnType, cardId) : 0;
}

void QXDropTable::getDropCardIds(uint32_t ruleId, std::vector<uint32_t>& out) const {
    if (const QXDropTableRule* rule = getData(ruleId)) listCards(*rule, {}, out);
}

int checkQXDropTable() {
    const auto isUnknown = [](uint32_t id) { return id != 0 && !QXCardTable::getInstance()->getData(id); };
    int problems = 0;
    for (const QXDropTableRule& rule : QXDropTable::getInstance()->rows()) {
        std::vector<uint32_t> cardIds;
        listCards(rule, {}, cardIds);
        // A rule with wrong weights and two unknown cards adds 3. An unknown card in a nested rule
        // counts again for each outer rule that lists it.
        problems += !rule.checkDropProp() + std::ranges::count_if(cardIds, isUnknown);
    }
    return problems;
}
