/*
 * Keeps, for each slot and for the set as a whole, the ids of the earned titles and the bonus
 * factor rolled from them. Equipping a card changes the templates remembered for its slot, after
 * which calcAttribute scans the title table again and rolls the bonuses from scratch. A host card
 * also lands in the shared list of main cards, from which the global titles are worked out.
 * Readers get the stored results through earnedBy, so reading rolls nothing.
 */
#include "TitleProxy.h"

#include <algorithm>
#include <limits>
#include <span>

#include "GrowthTables.h"
#include "TitleTables.h"

namespace {

/// The types of attribute that a title can carry. Global titles feel only the two marked so.
enum TitleAttribute : uint16_t {
    kAMin = 5,
    kAMax = 6,
    kBMin = 7,
    kBMax = 8,
    kGlobalAAll = 9,
    kGlobalBAll = 10,
    kAAll = 11,
    kBAll = 12,
};

// Types 9 and 11 share one field, as do 10 and 12. Null means that the type feeds no field, and
// rollFactor then drops its bonus.
int32_t* factorFedBy(uint16_t attributeType, IncFactor& factor) {
    switch (attributeType) {
        case kAMin: return &factor.aMin;
        case kAMax: return &factor.aMax;
        case kBMin: return &factor.bMin;
        case kBMax: return &factor.bMax;
        case kGlobalAAll:
        case kAAll: return &factor.aAll;
        case kGlobalBAll:
        case kBAll: return &factor.bAll;
        default: return nullptr;
    }
}

std::vector<uint32_t> earnedTitles(uint32_t firstId, uint32_t lastId, std::span<const uint32_t> templates,
                                   uint8_t reincarnationCount) {
    std::vector<uint32_t> ids;
    for (const TitleRecord& title : QXTitleTable::getInstance()->rows()) {
        // Both bounds are inclusive, so neighbouring ranges must start one above the last bound.
        if (title.id >= firstId && title.id <= lastId && title.checkActivate(templates, reincarnationCount)) {
            ids.push_back(title.id);
        }
    }
    return ids;
}

IncFactor rollFactor(std::span<const uint32_t> titleIds, bool global) {
    IncFactor factor;
    for (uint32_t titleId : titleIds) {
        // The title ids were taken from this table's own rows, so the row is used without a null
        // check.
        for (uint32_t attributeId : QXTitleTable::getInstance()->getData(titleId)->attributeIds) {
            const AttributeRecord* attribute = QXAttributeTable::getInstance()->getData(attributeId);
            if (attributeId == 0 || !attribute) continue;

            // The roll comes before the global filter, so an attribute that the filter drops has
            // still been rolled.
            const uint32_t bonus = attribute->roll();
            if (global && attribute->type != kGlobalAAll && attribute->type != kGlobalBAll) continue;
            // The sum is made unsigned and cast back, so a bonus that holds a negative number
            // lowers the factor: 300 plus the bit pattern of -100 gives 200.
            if (int32_t* fed = factorFedBy(attribute->type, factor)) *fed = static_cast<int32_t>(*fed + bonus);
        }
    }
    return factor;
}

}  // namespace

void TitleProxy::SlotInfo::calcAttribute() {
    titles = earnedTitles(0, kLastSlotTitle, templates, reincarnationCount);
    factor = rollFactor(titles, false);
}

void TitleProxy::SlotInfo::equipCard(uint32_t templateId, uint32_t displaced, bool host, uint8_t count) {
    // A displaced template that is not in the list changes nothing there, but the titles are still
    // worked out and rolled again.
    if (displaced == 0) {
        templates.push_back(templateId);
    } else if (const auto found = std::ranges::find(templates, displaced); found != templates.end()) {
        *found = templateId;
    }
    if (host) reincarnationCount = count;
    calcAttribute();
}

void TitleProxy::SlotInfo::unequipCard(uint32_t templateId, bool host) {
    if (host) reincarnationCount = 0;
    const auto found = std::ranges::find(templates, templateId);
    if (found == templates.end()) return;
    *found = 0;
    calcAttribute();
}

void TitleProxy::GlobalInfo::calcAttribute(SlotType type) {
    // Household sets look at ids 10001 to 20000 and girls' sets at 20001 upward; lower ids are
    // left to the slots.
    titles = type == SlotType::Household
                 ? earnedTitles(kLastSlotTitle + 1, kLastHouseholdTitle, mainTemplates, 0)
                 : earnedTitles(kLastHouseholdTitle + 1, std::numeric_limits<uint32_t>::max(), mainTemplates, 0);
    factor = rollFactor(titles, true);
}

std::optional<size_t> TitleProxy::indexOf(int slot) const {
    // The location is counted from the first slot of this type, so valid indexes run from 0 to 19.
    const int index = slot - firstSlotOf(m_type);
    if (index < 0 || index >= kSlotCount) return std::nullopt;
    return index;
}

void TitleProxy::setMainCard(size_t index, uint32_t templateId) {
    m_global.mainTemplates[index] = templateId;
    m_global.calcAttribute(m_type);
}

// The slot's titles draw their bonuses first, then the global ones.
void TitleProxy::equipCard(uint32_t templateId, int32_t type, uint32_t displaced, int slot,
                           uint8_t reincarnationCount) {
    const auto index = indexOf(slot);
    if (!index) return;

    const bool host = QXCardType::isMainType(type);
    m_slots[*index].equipCard(templateId, displaced, host, reincarnationCount);
    // Global titles depend on the hosts alone, so equipping another card leaves their rolled
    // bonuses as they are.
    if (host) setMainCard(*index, templateId);
}

void TitleProxy::unequipCard(uint32_t templateId, int32_t type, int slot) {
    if (const auto index = indexOf(slot)) m_slots[*index].unequipCard(templateId, QXCardType::isMainType(type));
}

void TitleProxy::forgetMainCard(int slot) {
    // An entry of 0 means that no main card is recorded; the test then spares the global bonuses a
    // needless new roll.
    if (const auto index = indexOf(slot); index && m_global.mainTemplates[*index] != 0) setMainCard(*index, 0);
}

const TitleProxy::Earned& TitleProxy::earnedBy(int slot) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const Earned kNothing;
    if (slot == kGlobal) return m_global;
    const auto index = indexOf(slot);
    return index ? m_slots[*index] : kNothing;
}

std::vector<uint32_t> TitleProxy::getTitles() const {
    std::vector<uint32_t> all;
    for (const SlotInfo& slot : m_slots) all.insert(all.end(), slot.titles.begin(), slot.titles.end());
    all.insert(all.end(), m_global.titles.begin(), m_global.titles.end());
    return all;
}
