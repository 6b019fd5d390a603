/*
 * Creates cards with their own growth, copies the server's replies into them and previews what
 * feeding or upgrading would bring. A preview reads `m_info` and the record tables, writes its
 * result into the caller's struct and leaves the card as it is. The card changes when a `Set`
 * method takes over a reply, overwriting fields with the server's values instead of adding to
 * them. Attribute previews all go through `rollGrowth`, which works out the growth for one level
 * and star.
 */
#include "Equipment.h"

#include <algorithm>
#include <array>

#include "CardRanks.h"
#include "CardTables.h"
#include "GrowthTables.h"
#include "OurRandom.h"
#include "QXCardType.h"
#include "QXCommonConfigTable.h"
#include "ResultCode.h"

namespace {

/// A new card that is fed a little past its cap stops there, in place of being refused.
constexpr uint32_t kForgivenLevels = 3;

// A template without a row gets 0, the same value that the loading constructor reads as "not
// rolled yet".
uint8_t rollReincarnationMax(uint32_t templateId) {
    const ReincarnateRecord* row = QXReincarnateTable::getInstance()->getData(templateId);
    if (!row) return 0;
    OurRandom::generateSeed();
    return static_cast<uint8_t>(OurRandom::getRandomAtRange(row->minLimit, row->maxLimit));
}

rep_glm_info rollAttributes(const CardRecord& record) {
    rep_glm_info attributes{};
    QXCardTable::getInstance()->createCardAttr(record.getId(), attributes);
    return attributes;
}

}  // namespace

// A maximum that is already set is kept, so the roll happens just for main cards that arrive with
// 0. `reload` copies its data without this step.
Equipment::Equipment(const dynamic_card_info& info) : m_info(info) {
    if (QXCardType::isMainType(info.type) && info.reincarnation_max == 0) {
        m_info.reincarnation_max = rollReincarnationMax(info.template_id);
    }
}

Equipment::Equipment(uint32_t cardId, uint32_t ownerId, const CardRecord& record)
    : Equipment(cardId, ownerId, record, rollAttributes(record)) {
    // This must follow the delegated constructor, which value-initialises `m_info`. A card built
    // with given attributes does not get this point.
    m_info.trained_points = 1;
}

// Fields not set here keep their value-initialised state. Grade must start at 1, since
// `upgradeCalc` refuses grade 0 and uses grade - 1 as an index.
Equipment::Equipment(uint32_t cardId, uint32_t ownerId, const CardRecord& record, const rep_glm_info& attributes)
    : m_info{} {
    m_info.card_id = cardId;
    m_info.template_id = record.getId();
    m_info.type = record.getType();
    m_info.owner_id = ownerId;
    m_info.level = 1;
    m_info.star = record.getStar();
    m_info.grade = 1;
    m_info.reincarnation_max = rollReincarnationMax(record.getId());
    m_info.attributes = attributes;
}

uint16_t Equipment::getStaticStar() const {
    return QXCardTable::getInstance()->getStar(getTemplateId());
}

void Equipment::uplevelSet(const res_card_uplevel_info& reply) {
    m_info.level = reply.level;
    m_info.experience = reply.experience;
    m_info.attributes = reply.attributes;
}

void Equipment::upstarSet(const res_card_upstar_info& reply) {
    // The comparison needs the old star, so it has to precede the assignment below. A reply that
    // leaves the star unchanged keeps the trained points.
    if (reply.star > getStar()) m_info.trained_points = 0;
    m_info.star = static_cast<uint16_t>(reply.star);
    m_info.potential = reply.potential;
    m_info.attributes = reply.attributes;
}

void Equipment::reincarnateSet(const card_reincarnate_res& reply) {
    m_info.reincarnation_count = reply.reincarnation_count;
    m_info.attributes = reply.attributes;
}

// One of the four conditions is enough. The first looks at the card's current star, while
// `templateStar` comes from the caller, so the two can differ for a card whose star was raised.
bool Equipment::checkIdentify(uint32_t roleStar, uint32_t templateStar) const {
    QXCommonConfigTable& settings = *QXCommonConfigTable::getInstance();
    return getStar() <= settings.firstIdentifyThreshold() || roleStar >= settings.secondIdentifyThreshold() ||
           roleStar >= templateStar || m_info.identified != 0;
}

bool Equipment::getSacrificeData(uint32_t& experience, uint32_t& coins) const {
    const UplevelExprRecord* row = QXUplevelExprTable::getInstance()->getRecord(getType(), getLevel());
    // Star 1 reads the first entry, so star 0 and stars past the end of the list are refused
    // before indexing. Both outputs are then left untouched.
    if (!row || getStar() == 0 || getStar() > row->feedByStar.size()) return false;

    const UplevelExprRecord::Feed& feed = row->feedByStar[getStar() - 1];
    experience = feed.experience;
    coins = feed.coinCost;
    return true;
}

int Equipment::uplevelCalc(UplevelInfo& info) const {
    uint32_t level = getLevel();
    uint32_t left = m_info.experience + info.experienceGained;
    // Each level is paid for in turn. With 30 points held and 100 gained, and levels 2 and 3
    // needing 50 and 60, 130 falls to 80 and then 20, so a level 1 card reaches level 3 with 20
    // left. A missing record ends the climb and the rest stays in `left`.
    while (left != 0) {
        const UplevelExprRecord* next = QXUplevelExprTable::getInstance()->getRecord(getType(), level + 1);
        if (!next || next->neededExperience > left) break;
        left -= next->neededExperience;
        ++level;
    }

    const uint32_t cap = getGrade() * kLevelsPerGrade;
    // A card that gains no level passes even if it already stands above its cap.
    if (level > getLevel() && level > cap) {
        const bool isNew = getLevel() == 1 && getGrade() == 1;
        // A new card that would land 3 levels above the cap is set to the cap, and one that would
        // land 4 above is refused. A refusal leaves `info` as it was.
        if (!isNew || level > cap + kForgivenLevels) return ResultCode::LevelCappedByGrade;
        level = cap;
    }

    info.experienceLeft = left;
    info.newLevel = static_cast<uint16_t>(level);
    info.attributeGain = level > getLevel() ? attributeDeltaCalc(info.newLevel, getStar()) : rep_glm_info{};
    return ResultCode::Success;
}

int Equipment::upgradeCalc(uint32_t coins, UpgradeInfo& info) const {
    const CostRecord* row = QXUpCoinCostTable::getInstance()->getData(getStar());
    if (!row || getGrade() == 0 || getGrade() > row->coinsByGrade.size()) return ResultCode::NoUpgradePrice;

    // The price is written before the coins are checked, so the caller has it even when they do
    // not suffice. `newGrade` is filled on success alone.
    info.coinCost = row->coinsByGrade[getGrade() - 1];
    if (coins < info.coinCost) return ResultCode::NotEnoughCoins;
    info.newGrade = getGrade() + 1;
    return ResultCode::Success;
}

rep_glm_info Equipment::attributeDeltaCalc(uint16_t level, uint16_t star) const {
    // A separate statement fixes the order: the current level is rolled before the new one. As two
    // operands of the minus, they would have no guaranteed order.
    const RepGlmInfo current = rollGrowth(getLevel(), getStar());
    return rollGrowth(level, star) - current;
}

RepGlmInfo Equipment::rollGrowth(uint16_t level, uint16_t star) const {
    const uint16_t quality = QXCardTable::getInstance()->getCardQuality(getTemplateId());
    const UplevelAttrRecord* row = QXUplevelAttrTable::getInstance()->getRecord(getType(), quality, star);
    if (!row) return {};

    // Levels 1 and 2 both count as one step, and level 5 counts as four.
    const uint32_t steps = std::max(level - 1, 1);
    std::array<uint32_t, 4> values{};
    for (uint32_t attributeId : row->attributeIds) {
        const AttributeRecord* attribute = QXAttributeTable::getInstance()->getData(attributeId);
        if (!attribute) continue;
        const uint32_t growth = attribute->roll() * steps;
        // Types 1 to 4 fill the four values in turn, and any other type is ignored. If two
        // attributes share a type, the later one replaces the earlier.
        if (attribute->type >= 1 && attribute->type <= values.size()) values[attribute->type - 1] = growth;
    }
    return {values[0], values[1], values[2], values[3]};
}
