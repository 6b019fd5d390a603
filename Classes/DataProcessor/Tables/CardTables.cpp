/*
 * Builds card templates from table rows and answers questions about them by card id. The type
 * column picks the record class, then each class reads its base's columns before its own from the
 * same row. Using a prop either changes the role, draws a card from a drop rule or just hands back
 * the prop's value. Lookups of an unknown id return a neutral default or an error code, so callers
 * need not check the id first.
 */
#include "CardTables.h"

#include "GrowthTables.h"
#include "QXCardType.h"
#include "QXDropTable.h"
#include "ResultCode.h"
#include "Role.h"
#include "TableRow.h"
#include "engine/Log.h"

namespace {

// Must match the place of the type in CardRecord::load, second after the id, because it is read
// before the record's class is known.
constexpr size_t kTypeColumn = 1;
constexpr std::array kSacrificeFactors = {1.0f, 1.1f, 1.2f, 1.3f};

/// Gives the role what the prop holds, and reports the new total. The role itself applies the other effects.
void grant(const PropCardRecord& prop, Role& role, uint32_t& total) {
    switch (prop.useType) {
        case UseTypeEnum::Experience:
            role.addExpr(prop.value);
            total = role.getExpr();
            break;
        case UseTypeEnum::Coins:
            role.addCoin(prop.value);
            total = role.getCoin();
            break;
        case UseTypeEnum::Diamonds:
            role.addDiamond(prop.value);
            total = role.getDiamond();
            break;
        case UseTypeEnum::Energy:
            role.addEnergy(prop.value);
            total = role.getEnergy();
            break;
        case UseTypeEnum::Strength:
            role.addStrength(prop.value);
            total = role.getStrength();
            break;
        // Other effects leave the total as the caller set it.
        default: break;
    }
}

// Turns a draw without a result into kNothingDrawn. The card id is zeroed first so that no earlier
// value is taken for a card.
int drawFrom(uint32_t ruleId, uint32_t& cardId) {
    uint16_t ruleType = 0;
    cardId = 0;
    if (!QXDropTable::getInstance()->getDropId(ruleId, ruleType, cardId)) return PropCardRecord::kNothingDrawn;
    return ResultCode::Success;
}

}  // namespace

// Derived loaders call this first and go on from the column after the star, so a change to these
// columns shifts theirs too.
bool CardRecord::load(TableRow& row) {
    return row.read(id, type, name, iconId, cell::LongQuoted{description}, star);
}

bool SlaveCardRecord::load(TableRow& row) {
    return CardRecord::load(row) && row.read(quality, grade, growthClass, baseAttributeIds) &&
           baseAttributeIds.size() <= kMaxBaseAttributes;
}

// Class 1 gives 1.0 and class 4 gives 1.3. Class 0 wraps round to a huge index, so the bounds
// check gives it 1.0, as it does for class 5.
float SlaveCardRecord::getSacrificeFactor() const {
    const size_t index = growthClass - 1;
    return index < kSacrificeFactors.size() ? kSacrificeFactors[index] : 1.0f;
}

// Replaces the caller's list. True says that this kind of card has attributes, even if the list is
// empty.
bool SlaveCardRecord::getBaseAttri(std::vector<uint32_t>& ids) const {
    ids = baseAttributeIds;
    return true;
}

bool GirlCardRecord::load(TableRow& row) {
    return SlaveCardRecord::load(row) && row.read(style, skillIds, meetPrice);
}

// The starting skills also serve when no record exists for that number of reincarnations.
GirlCardRecord::Skills GirlCardRecord::getSkills(uint8_t reincarnations) const {
    const ReinGirlRecord* reborn = QXReincarnateGirlTable::getInstance()->getRecord(id, reincarnations);
    return reincarnations > 0 && reborn ? reborn->skillIds : skillIds;
}

bool ChildCardRecord::load(TableRow& row) {
    return SlaveCardRecord::load(row) && row.read(totalMilk);
}

bool GiftCardRecord::load(TableRow& row) {
    return CardRecord::load(row) && row.read(staySeconds, cell::LongQuoted{source}, cell::LongQuoted{usage});
}

bool PropCardRecord::load(TableRow& row) {
    return CardRecord::load(row) &&
           row.read(grade, useType, useMode, value, cell::LongQuoted{source}, cell::LongQuoted{usage});
}

bool PropCardRecord::isPromptlyUsedType() const {
    return type == kCardUsableProp && useMode == UseMode::AtOnce;
}

// The output is checked before anything is granted, so a call refused for lack of it changes
// nothing. A drop prop returns early with a card and needs no role. Types from kCardStarUpProp to
// kCardEugenicProp leave the role alone and only report their value, which relies on those codes
// being contiguous.
int PropCardRecord::beUsed(Role* role, uint32_t* out, uint32_t) const {
    if (!out) return ResultCode::PropTypeMismatch;
    if (type == kCardUsableProp) {
        if (isDropType()) return drawFrom(value, *out);
        if (ENGINE_CHECK(role)) grant(*this, *role, *out);
    }
    if (type >= kCardStarUpProp && type <= kCardEugenicProp) *out = value;
    return ResultCode::Success;
}

// Props that act at once are refused here with PropSubtypeMismatch; they have to go through
// beUsed.
int PropCardRecord::beUsedByUser(Role* role, uint32_t* out) const {
    if (type != kCardUsableProp) return ResultCode::PropTypeMismatch;
    if (useMode != UseMode::ByPlayer) return ResultCode::PropSubtypeMismatch;
    return beUsed(role, out);
}

// Girl and child come before the slave test, so a type that passes both gets the derived record
// with its extra columns. An unknown type gives null.
std::shared_ptr<CardRecord> QXCardTable::createRecord(int type) {
    if (QXCardType::isGirlType(type)) return std::make_shared<GirlCardRecord>();
    if (QXCardType::isChildType(type)) return std::make_shared<ChildCardRecord>();
    if (QXCardType::isSlaveType(type)) return std::make_shared<SlaveCardRecord>();
    if (QXCardType::isPropType(type)) return std::make_shared<PropCardRecord>();
    if (QXCardType::isGiftType(type)) return std::make_shared<GiftCardRecord>();
    return nullptr;
}

std::shared_ptr<CardRecord> QXCardTable::createObj(TableRow& columns) {
    // Peeking leaves the row at its start, since the chosen record reads the id and type again.
    return loaded(createRecord(columns.peek<int>(kTypeColumn)), columns);
}

uint16_t QXCardTable::getStar(uint32_t id) const {
    const CardRecord* card = getData(id);
    return card ? card->star : 0;
}

uint16_t QXCardTable::getCardQuality(uint32_t id) const {
    const CardRecord* card = getData(id);
    return card ? card->getQuality() : 1;
}

uint16_t QXCardTable::getCardType(uint32_t id) const {
    const CardRecord* card = getData(id);
    return card ? card->type : 0;
}

float QXCardTable::getSacrificeFactor(uint32_t id) const {
    const CardRecord* card = getData(id);
    return card ? card->getSacrificeFactor() : 1.0f;
}

int QXCardTable::getPropCardRecord(uint32_t id, const PropCardRecord*& record) const {
    record = getAs<PropCardRecord>(id);
    return record ? ResultCode::Success : ResultCode::NoSuchProp;
}

bool QXCardTable::getCardIdByTypeStar(int type, int star, uint32_t& id) const {
    const CardRecord* found =
        firstWhere([&](const CardRecord& card) { return card.type == type && card.star == star; });
    id = found ? found->id : 0;
    return found;
}

// The attributes are cleared first, so a failed call leaves none behind. Props and gifts end in
// NoPublicAttributes. Each pair is put in ascending order: rolls of 7, 3, 5 and 9 are stored as 3,
// 7, 5, 9.
int QXCardTable::createCardAttr(uint32_t id, rep_glm_info& attributes) const {
    attributes = {};
    const CardRecord* card = getData(id);
    if (!card) return ResultCode::NoSuchStaticCard;
    std::vector<uint32_t> attributeIds;
    if (!card->getBaseAttri(attributeIds)) return ResultCode::NoPublicAttributes;

    const auto [a1, a2, b1, b2] = QXAttributeTable::getInstance()->rollCardValues(attributeIds);
    attributes = {std::min(a1, a2), std::max(a1, a2), std::min(b1, b2), std::max(b1, b2)};
    return ResultCode::Success;
}
