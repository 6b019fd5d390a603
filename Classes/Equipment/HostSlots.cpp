/*
 * Moves host and slave cards in and out of numbered slots and keeps card locations, titles and
 * sums in step. Both ways in, `init` and `equipCard`, go through `put`, and both ways out,
 * `unequipCard` and `release`, end in `release`. Equipping and releasing call the derived class's
 * `recalculate` at once, while loading with `init` does not, so `initCalcRepGlm` has to follow it.
 * Slots hold plain pointers, so a card must be released before it is destroyed.
 */
#include "HostSlots.h"

#include <utility>

#include "Proportion.h"
#include "ResultCode.h"

namespace {

bool fitsASlot(const Card& card) {
    return QXCardType::isMainType(card.getType()) || QXCardType::isSlaveType(card.getType());
}

// The two bonuses are added together, not applied one after the other. With both at 0 the share is
// `kWhole`, which leaves the value unchanged.
uint32_t raised(uint32_t value, int64_t bonusForAll, int64_t ownBonus) {
    return shareOf(value, static_cast<uint32_t>(bonusForAll + ownBonus + kWhole));
}

}  // namespace

RepGlmInfo withTitleBonus(const RepGlmInfo& sum, const IncFactor& bonus) {
    return {raised(sum.a_min, bonus.aAll, bonus.aMin), raised(sum.a_max, bonus.aAll, bonus.aMax),
            raised(sum.b_min, bonus.bAll, bonus.bMin), raised(sum.b_max, bonus.bAll, bonus.bMax)};
}

// Every type that is not a slave type maps to position 0, so `checkEquip` must first turn away
// cards that fit no slot.
size_t SlotStruct::positionOf(int32_t type) {
    return QXCardType::isSlaveType(type) ? 1 + QXCardType::getTypeIndex(type) : 0;
}

Equipment* SlotStruct::addCard(Equipment& card) {
    Equipment* previous = std::exchange(m_cards[positionOf(card.getType())], &card);
    // Putting a card where it already sits returns null, so that callers do not treat it as
    // displaced by itself.
    return previous != &card ? previous : nullptr;
}

bool SlotStruct::deleteCard(const Equipment& card) {
    Equipment*& position = m_cards[positionOf(card.getType())];
    // Cards are told apart by address, so another card at the same position stays where it is.
    if (position != &card) return false;
    position = nullptr;
    return true;
}

void SlotStruct::calculate(const IncFactor& titles) {
    RepGlmInfo sum;
    for (const Equipment* card : m_cards) {
        if (card && mainCard()) sum += card->getRepGlm();
    }
    m_sum = withTitleBonus(sum, titles);
}

HostSlots::HostSlots(SlotType type, int count)
    : m_type(type), m_firstSlot(firstSlotOf(type)), m_slots(count), m_titles(type) {}

void HostSlots::enlarge(int count) {
    // Growing may move the slots in memory, so pointers from `getSlotPtr` must not be kept across
    // this call.
    if (count > getSlotNum()) m_slots.resize(count);
}

const SlotStruct* HostSlots::getSlotPtr(int slot) const {
    // With a first slot of 11 and a count of 4, locations 11 to 14 map to indices 0 to 3 and all
    // others give null.
    return slot >= m_firstSlot && slot < m_firstSlot + getSlotNum() ? &m_slots[slot - m_firstSlot] : nullptr;
}

SlotStruct* HostSlots::findSlot(int slot) {
    return getSlotPtr(slot) ? &m_slots[slot - m_firstSlot] : nullptr;
}

Equipment* HostSlots::getMainCard(int slot) const {
    const SlotStruct* found = getSlotPtr(slot);
    return found ? found->mainCard() : nullptr;
}

std::vector<Equipment*> HostSlots::getAllCardInSlot(int slot) const {
    const SlotStruct* found = getSlotPtr(slot);
    if (!found) return {};
    // The list has one entry for each position, null where it is empty, so callers must check
    // every pointer.
    return {found->cards().begin(), found->cards().end()};
}

std::vector<Equipment*> HostSlots::getAllEquipCardByType(int32_t type) const {
    std::vector<Equipment*> cards;
    if (!isMeantFor(type)) return cards;
    for (const SlotStruct& slot : m_slots) {
        if (Equipment* card = slot.cardAt(type)) cards.push_back(card);
    }
    return cards;
}

int HostSlots::missingSlotError() const {
    return m_type == SlotType::Girl ? ResultCode::CardSlotsFull : ResultCode::HouseholdSlotsFull;
}

int HostSlots::checkEquip(int slot, const Equipment& card) const {
    if (!getSlotPtr(slot)) return missingSlotError();
    return fitsASlot(card) ? ResultCode::Success : ResultCode::NoSuchEquipType;
}

Equipment* HostSlots::put(int slot, Equipment& card, uint8_t reincarnationCount) {
    // `findSlot` is not checked for null, hence the need for `checkEquip` beforehand. The
    // displaced card keeps its old location until the caller sets a new one.
    Equipment* displaced = findSlot(slot)->addCard(card);
    card.setLocation(static_cast<uint8_t>(slot));
    m_titles.equipCard(card.getTemplateId(), card.getType(), displaced ? displaced->getTemplateId() : 0, slot,
                       reincarnationCount);
    return displaced;
}

Equipment* HostSlots::init(Equipment& card) {
    // Null is returned both for a refused card and when nothing had to make way, so the result
    // does not tell the two apart.
    if (checkEquip(card.getLocation(), card) != ResultCode::Success) return nullptr;
    return put(card.getLocation(), card, m_type == SlotType::Girl ? 0 : card.getOrderCur());
}

Equipment* HostSlots::equipCard(int slot, Equipment& card) {
    Equipment* displaced = put(slot, card, card.getOrderCur());
    recalculate(slot);
    return displaced;
}

int HostSlots::unequipCard(Equipment& card) {
    // A main card outside these slots is not refused here; `release` then reports the missing
    // slot.
    if (getSlotPtr(card.getLocation()) && !QXCardType::isSlaveType(card.getType()))
        return ResultCode::CannotUnequipHost;
    return release(card);
}

int HostSlots::release(Equipment& card) {
    const int slot = card.getLocation();
    SlotStruct* found = findSlot(slot);
    if (!found) return missingSlotError();
    // This check comes before the titles are touched, so a card that is not in the slot changes
    // nothing.
    if (!found->deleteCard(card)) return ResultCode::CardNotEquipped;

    m_titles.unequipCard(card.getTemplateId(), card.getType(), slot);
    // Only a card that leaves the inventory, or that the server lists elsewhere, takes a host out of its slot.
    if (QXCardType::isMainType(card.getType())) m_titles.forgetMainCard(slot);
    // The sums must be redone after the removal, or they would still include the card. The card's
    // location is not reset here; that is left to the caller.
    recalculate(slot);
    return ResultCode::Success;
}

void HostSlots::initCalcRepGlm() {
    for (int slot = m_firstSlot; getSlotPtr(slot); ++slot) recalculate(slot);
}
