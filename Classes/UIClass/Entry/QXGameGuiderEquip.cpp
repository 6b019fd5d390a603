// What could be improved in the player's slots, and where the equip screen should point.
#include <algorithm>
#include <array>

#include "CardRanks.h"
#include "CardTables.h"
#include "EquipPosition.h"
#include "Equipment.h"
#include "FightTables.h"
#include "GameInfoCenter.h"
#include "OwnRole.h"
#include "QXGameGuider.h"
#include "engine/Log.h"

namespace Utility {
namespace {

constexpr size_t kPackageLimit = 700;
// Position 0 is the host and the slave positions follow it. CandidatesFor turns away any position
// outside this range, and findCardToEnhance sizes its array of nominees by it.
constexpr int kPositions = 1 + QXCardType::kSlavePositions;

const EquipProxy& Inventory() {
    return Player().inventory();
}

/// The package's cards that the role may put at that position.
std::vector<Card*> CandidatesFor(uint32_t slot, int position) {
    if (position < 0 || position >= kPositions) return {};

    const EquipPosition place{int(slot), EquipPosition::kHost + position};
    std::vector<Card*> cards = Inventory().getAllCardInPackagebyType(place.type());
    // The right type is not enough: a card also has to pass the role's own isCanEquipCard. The
    // callers take an empty result as "nothing to offer here".
    std::erase_if(cards, [](const Card* card) { return !Player().isCanEquipCard(card->asEquipment()); });
    return cards;
}

// One number to rank cards by. A 4-star card of grade 2, level 30 and quality 3 is worth 40000 +
// 6000 + 30 + 2 * 5001 = 56032. Two steps of quality (10002) thus just outweigh one star (10000),
// and one step outweighs one grade. A template without a record gets no quality bonus.
int Worth(const Equipment& card) {
    constexpr int kPerStar = 10000, kPerGrade = 3000, kPerQuality = 5001;
    const CardRecord* record = QXCardTable::getInstance()->getData(card.getTemplateId());
    const int qualityBonus = record ? (record->getQuality() - 1) * kPerQuality : 0;
    return card.getStar() * kPerStar + card.getGrade() * kPerGrade + card.getLevel() + qualityBonus;
}

// Relies on the numeric order of EEquipState. States are overwritten and not erased, because a
// state's index in the list is its position in the slot.
void DropStatesBelow(EEquipState minimum, QXGameGuider::SlotStates& states) {
    std::ranges::replace_if(
        states, [minimum](EEquipState state) { return state < minimum; }, kEquipNothing);
}

/// Calls `visit(slot, states)` for the household's slots and then the girls', until it gives true.
template <class Visit>
bool AnyCachedSlot(const QXGameGuider& guider, Visit visit) {
    // The index in the cache gives the slot number, so the caches must hold an entry for each
    // slot, even one with nothing to report.
    for (size_t i = 0; i < guider.m_vHouseSlotStates.size(); ++i)
        if (visit(kFirstHouseholdSlot + int(i), guider.m_vHouseSlotStates[i])) return true;
    for (size_t i = 0; i < guider.m_vGirlSlotStates.size(); ++i)
        if (visit(kFirstGirlSlot + int(i), guider.m_vGirlSlotStates[i])) return true;
    return false;
}

/// By how many levels a card must trail the one found before it to be enhanced first.
int EnhanceMargin(int slot) {
    constexpr int kLeadingHouseholdSlots = 5, kLeadingGirlSlots = 4;
    constexpr int kLeadingMargin = 10, kLaterMargin = 50;
    // Girl slots are counted from kGirlSlotBase and household slots by their own number. With a
    // margin of 10, a card at level 20 displaces a nominee at level 31 but not one at level 30.
    const bool leading =
        QXCardType::isInGirlSlot(slot) ? slot - kGirlSlotBase <= kLeadingGirlSlots : slot <= kLeadingHouseholdSlots;
    return leading ? kLeadingMargin : kLaterMargin;
}

}  // namespace

bool QXGameGuider::IsCardOverNum() {
    return Inventory().getPackageSize() > kPackageLimit;
}

// For a role of 5 stars, rare cards up to 3 stars may go (3 + 1 < 5) and plainer ones up to 4
// stars. Plain cards of 1 or 2 stars may go whatever the role's star is. A null card or one
// without a record is never offered up.
bool QXGameGuider::IsAutoSacrificeCard(const Equipment* card) {
    constexpr int kPlainStar = 2;
    const CardRecord* record = card ? QXCardTable::getInstance()->getData(card->getTemplateId()) : nullptr;
    if (!record) return false;

    const int star = card->getStar();
    if (record->getQuality() >= kRareQuality) return star + 1 < Player().getStar();
    return star <= kPlainStar || star < Player().getStar();
}

// Tries the upgrade with this single card as feed and the player's present coin. Only the return
// code counts, with 0 for accepted; the preview is dropped.
bool QXGameGuider::IsCardCanEnhanceByDynamicID(uint32_t targetId, uint32_t feedId) {
    UplevelInfo preview;
    return Inventory().uplevelCalc(targetId, {&feedId, 1}, Player().getCoin(), preview) == 0;
}

bool QXGameGuider::IsExistEquipCardByLocation(uint32_t slot, int position) {
    return !CandidatesFor(slot, position).empty();
}

bool QXGameGuider::IsNeedEquipCardByLocation(uint32_t slot) {
    const std::vector<Equipment*> cards = Inventory().getAllCardInSlot(slot);
    // A null entry marks an empty position. Filled positions are passed over here, even if the
    // package holds a better card.
    for (int position = 0; position < std::ssize(cards); ++position)
        if (!cards[position] && IsExistEquipCardByLocation(slot, position)) return true;
    return false;
}

// Tells whether a card has a use beyond its worth, so that _checkEquipStateByLocation does not
// propose to replace it. In household slots that use is a title, in girl slots a skill of the
// slot's girl.
bool QXGameGuider::IsLocationNeedCardByLocation(uint32_t slot, uint32_t templateId) {
    if (!QXCardType::isInGirlSlot(slot)) {
        constexpr int kLastingStar = 5;
        const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
        // A card of 5 stars or more counts at any role star; a lesser one only while it is not
        // below the role. With a 4-star role, a 3-star card is refused and a 4-star card goes on
        // to the title check.
        if (!record || (record->star < kLastingStar && record->star < Player().getStar())) return false;
        return QXGame::Center().IsCardActiveTitile(slot, templateId);
    }

    const Equipment* girl = Inventory().getGirlCard(slot);
    if (!girl || !QXCardType::isGirlType(girl->getType())) return false;
    const auto asksForIt = [templateId](const GirlSkillState& state) {
        const SkillRecord* skill = QXFightMagicTable::getInstance()->getData(state.skillId);
        // A skill without a record asks for no card.
        return skill && std::ranges::count(skill->cardIds, templateId) > 0;
    };
    return std::ranges::any_of(Inventory().getGirlSkills(slot, girl->getTemplateId(), girl->getOrderCur()), asksForIt);
}

// Gives the front card of the sorted candidates, or null if there are none. Through canEnhance it
// also reports, independently of that card, whether some candidate could be fed to the current
// one.
const Equipment* QXGameGuider::_getBestEquipCardByLocation(uint32_t slot, int position, bool& canEnhance,
                                                           const Equipment* current) {
    std::vector<Card*> cards = CandidatesFor(slot, position);
    // Dereferences current, so it may run only behind the null test that opens the canEnhance
    // expression.
    const auto feedsCurrent = [current](const Card* card) {
        return IsAutoSacrificeCard(card->asEquipment()) && IsCardCanEnhanceByDynamicID(current->getId(), card->getId());
    };
    canEnhance =
        current && current->getLevel() < QXCardType::getMaxCardLevel() && std::ranges::any_of(cards, feedsCurrent);

    Inventory().SortCard(cards, ECardSortType::BestToEquip);
    return cards.empty() ? nullptr : cards.front()->asEquipment();
}

// Refills the slot's list with one state for each position and gives the highest of them.
// Filtering by a minimum is left to the callers.
EEquipState QXGameGuider::_checkEquipStateByLocation(uint32_t slot, SlotStates& states) {
    const std::vector<Equipment*> cards = Inventory().getAllCardInSlot(slot);
    const auto stateAt = [&](int position) {
        // While the host position is empty, the other positions report nothing, so the host is the
        // first thing the player is asked to fill.
        if (position != 0 && !cards.front()) return kEquipNothing;
        const Equipment* current = cards[position];
        bool canEnhance = false;
        const Equipment* best = _getBestEquipCardByLocation(slot, position, canEnhance, current);
        // Leaving here loses no enhancement: canEnhance is drawn from the same candidates and is
        // false when there are none.
        if (!best) return kEquipNothing;
        if (!current) return kEquipCanFill;
        // Equal worth is no reason to replace. A card that a title or skill asks for stays too,
        // but may still be reported as one to enhance.
        if (Worth(*current) < Worth(*best) && !IsLocationNeedCardByLocation(slot, current->getTemplateId()))
            return kEquipCanReplace;
        return canEnhance ? kEquipCanEnhance : kEquipNothing;
    };

    states.clear();
    for (int position = 0; position < std::ssize(cards); ++position) states.push_back(stateAt(position));
    // The maximum of an empty range is undefined, hence the test for a slot without positions.
    return states.empty() ? kEquipNothing : std::ranges::max(states);
}

// Works out the whole slot afresh in a local list, so the cached states stay as they are. A
// position out of range gives kEquipNothing.
EEquipState QXGameGuider::_getEquipStateByLocation(uint32_t slot, int position) {
    SlotStates states;
    _checkEquipStateByLocation(slot, states);
    return position >= 0 && position < std::ssize(states) ? states[position] : kEquipNothing;
}

void QXGameGuider::CheckAllEquipByType(EEquipState minimum) {
    // With nothing to look for, the caches and the stored maximum keep their earlier values.
    if (minimum == kEquipNothing) return;

    EEquipState highest = kEquipNothing;
    const auto fill = [&](std::vector<SlotStates>& cache, int firstSlot, int slotCount) {
        cache.assign(slotCount, {});
        for (int i = 0; i < slotCount; ++i) {
            // The maximum is taken before the low states are dropped, which is why it is compared
            // with the minimum again at the end.
            highest = std::max(highest, _checkEquipStateByLocation(firstSlot + i, cache[i]));
            DropStatesBelow(minimum, cache[i]);
        }
    };
    fill(m_vGirlSlotStates, kFirstGirlSlot, Inventory().getGirlHostSlotNum());
    fill(m_vHouseSlotStates, kFirstHouseholdSlot, Inventory().getHouseHostSlotNum());

    m_iMaxEquipState = highest < minimum ? kEquipNothing : highest;
    // A proper equip hint takes the place of the extra tip; without one the tip is left alone.
    if (m_iMaxEquipState != kEquipNothing) m_iExtraEquipTip = kExtraTipNone;
}

void QXGameGuider::UpdateSubEquipByType(EEquipState minimum, uint32_t slot) {
    const bool ofGirl = QXCardType::isInGirlSlot(slot);
    std::vector<SlotStates>& cache = ofGirl ? m_vGirlSlotStates : m_vHouseSlotStates;
    const uint32_t index = slot - (ofGirl ? kFirstGirlSlot : kFirstHouseholdSlot);
    // The subtraction is unsigned, so a slot below the first one wraps to a huge index and is
    // refused here as well. The same goes for a cache that has not been filled yet.
    if (index >= cache.size()) return;

    _checkEquipStateByLocation(slot, cache[index]);
    DropStatesBelow(minimum, cache[index]);
}

// Searches the cached states, not the inventory. When nothing is found, slot and position still
// hold the first household slot and the host position.
bool QXGameGuider::GetFirstLocation(EEquipState state, int& slot, int& position) const {
    slot = kFirstHouseholdSlot;
    position = kHostPosition;
    if (state == kEquipCanEnhance) return findCardToEnhance(slot, position);

    return AnyCachedSlot(*this, [&](int cachedSlot, const SlotStates& states) {
        const auto found = std::ranges::find(states, state);
        if (found == states.end()) return false;
        slot = cachedSlot;
        position = kHostPosition + int(found - states.begin());
        return true;
    });
}

// Each position nominates its lowest card; the nominee in the earliest slot wins.
bool QXGameGuider::findCardToEnhance(int& slot, int& position) const {
    constexpr int kNoSlot = 1000, kAboveAllLevels = 1000;
    struct Nominee {
        int level = kAboveAllLevels;
        int slot = kNoSlot;
    };
    std::array<Nominee, kPositions> nominees;

    AnyCachedSlot(*this, [&](int cachedSlot, const SlotStates& states) {
        ENGINE_CHECK(states.size() <= nominees.size());
        const std::vector<Equipment*> cards = Inventory().getAllCardInSlot(cachedSlot);
        // The states are cached but the cards are read afresh, so their lengths may differ and a
        // position may have been emptied since.
        for (size_t i = 0; i < std::min({states.size(), cards.size(), nominees.size()}); ++i) {
            if (states[i] != kEquipCanEnhance || !cards[i]) continue;
            const int level = cards[i]->getLevel();
            // Say household slot 3 nominates a card at level 35. Slot 4 takes over with level 24
            // (24 + 10 < 35) but not with level 26. Small differences thus leave the earlier slot
            // in front.
            if (level + EnhanceMargin(cachedSlot) < nominees[i].level) nominees[i] = {level, cachedSlot};
        }
        // Giving false keeps the walk going, as each slot has to be seen before the nominees can
        // be compared.
        return false;
    });

    // On equal slots min_element keeps the first, which is the lowest position.
    const auto first = std::ranges::min_element(nominees, {}, &Nominee::slot);
    if (first->slot == kNoSlot) return false;
    slot = first->slot;
    position = kHostPosition + int(first - nominees.begin());
    return true;
}

// The order sets the priority: missing children, then missing girls, then inactive skills. Skills
// are looked at only below level 60.
EExtraEquipTip QXGameGuider::CheckExtraEquipTip() {
    constexpr uint32_t kSkillTipsEndLevel = 60;
    const EquipProxy& inventory = Inventory();
    if (std::ssize(inventory.getAllEquipCardByType(kCardChild)) < inventory.getHouseHostSlotNum())
        return kExtraTipNeedChild;
    const std::vector<Equipment*> girls = inventory.getAllEquipCardByType(kCardGirl);
    if (std::ssize(girls) < inventory.getGirlHostSlotNum()) return kExtraTipNeedGirl;
    if (Player().getLevel() >= kSkillTipsEndLevel) return kExtraTipNone;

    for (int i = 0; i < std::min<int>(girls.size(), GirlSlots::kMaxSlots) && girls[i]; ++i) {
        const Equipment& girl = *girls[i];
        const auto skills = inventory.getGirlSkills(girl.getLocation(), girl.getTemplateId(), girl.getOrderCur());
        // The code carries the girl's index: the third girl (i = 2) gives kExtraTipInactiveSkill +
        // 2. A girl without skills passes, since all_of is true for an empty list.
        if (!std::ranges::all_of(skills, &GirlSkillState::active)) return EExtraEquipTip{kExtraTipInactiveSkill + i};
    }
    return kExtraTipNone;
}

}  // namespace Utility
