// What the household slots and the girl slots share: numbered slots, each with a host card and its slave cards.
#pragma once

#include <array>
#include <vector>

#include "Equipment.h"
#include "QXCardType.h"
#include "TitleProxy.h"

/// A slot's main card, then its slave positions; null where empty.
using SlotCards = std::array<Equipment*, 1 + QXCardType::kSlavePositions>;

class SlotStruct {
public:
    /// Returns the card that had to make way, if any.
    Equipment* addCard(Equipment& card);
    /// False if the card is not here.
    bool deleteCard(const Equipment& card);

    /// A slot without a main card counts for nothing.
    void calculate(const IncFactor& titles);
    const RepGlmInfo& getAccRepGlm() const { return m_sum; }

    const SlotCards& cards() const { return m_cards; }
    Equipment* mainCard() const { return m_cards.front(); }
    Equipment* slave(int position) const { return m_cards[1 + position]; }
    /// The card where one of this type would go.
    Equipment* cardAt(int32_t type) const { return m_cards[positionOf(type)]; }

private:
    static size_t positionOf(int32_t type);

    SlotCards m_cards{};
    RepGlmInfo m_sum;
};

/// Slots are named by location. The cards belong to the inventory's index. An int result is a ResultCode.
class HostSlots {
public:
    virtual ~HostSlots() = default;

    int getSlotNum() const { return static_cast<int>(m_slots.size()); }
    /// Never shrinks.
    void enlarge(int count);

    const SlotStruct* getSlotPtr(int slot) const;
    Equipment* getMainCard(int slot) const;
    /// Empty for a slot that does not exist.
    std::vector<Equipment*> getAllCardInSlot(int slot) const;
    /// What sits at this type's position in each slot; nothing for a type that these slots are not meant for.
    std::vector<Equipment*> getAllEquipCardByType(int32_t type) const;

    int checkEquip(int slot, const Equipment& card) const;
    /// Only for a card that passes `checkEquip`. Returns the card that had to make way, if any.
    Equipment* equipCard(int slot, Equipment& card);
    /// The same for loading: the card's location names the slot, and the sums are left to `initCalcRepGlm`.
    Equipment* init(Equipment& card);
    /// Refuses a main card, which a player can only replace.
    int unequipCard(Equipment& card);
    /// Takes any card out, because it moves elsewhere or is used up.
    int release(Equipment& card);

    /// Recomputes what depends on this card, or everything.
    void updateRepGlm(const Equipment& card) { recalculate(card.getLocation()); }
    void initCalcRepGlm();

protected:
    HostSlots(SlotType type, int count);

    virtual bool isMeantFor(int32_t type) const = 0;
    virtual void recalculate(int slot) = 0;

    SlotStruct* findSlot(int slot);

    const SlotType m_type;
    const int m_firstSlot;
    std::vector<SlotStruct> m_slots;
    TitleProxy m_titles;

private:
    int missingSlotError() const;
    Equipment* put(int slot, Equipment& card, uint8_t reincarnationCount);
};

RepGlmInfo withTitleBonus(const RepGlmInfo& sum, const IncFactor& bonus);
