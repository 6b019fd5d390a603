// The titles that a set of slots has earned by putting cards together, and the bonuses that they give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "QXCardType.h"

/// Bonuses in ten-thousandths; 0 is neutral.
struct IncFactor {
    int32_t aAll = 0;
    int32_t aMax = 0;
    int32_t aMin = 0;
    int32_t bAll = 0;
    int32_t bMax = 0;
    int32_t bMin = 0;
};

enum class SlotType { Household = 1, Girl = 2 };

constexpr int firstSlotOf(SlotType type) {
    return type == SlotType::Girl ? kFirstGirlSlot : kFirstHouseholdSlot;
}

/// Title ids up to the first bound are earned within one slot; the others by the main cards of all slots.
inline constexpr uint32_t kLastSlotTitle = 10000;
inline constexpr uint32_t kLastHouseholdTitle = 20000;

/// Slots are named by location; slot 0 stands for the set as a whole.
class TitleProxy {
public:
    static constexpr int kSlotCount = 20;
    static constexpr int kGlobal = 0;

    explicit TitleProxy(SlotType type) : m_type(type) {}

    /// `displaced` is the template that the card replaces, or 0. A host also takes its place among the main cards.
    void equipCard(uint32_t templateId, int32_t type, uint32_t displaced, int slot, uint8_t reincarnationCount);
    /// Touches only the slot: a host stays among the main cards until another takes its place.
    void unequipCard(uint32_t templateId, int32_t type, int slot);
    /// For a host that leaves the slots for good, as a consumed card does: its global titles go with it.
    void forgetMainCard(int slot);

    const IncFactor& getFactor(int slot) const { return earnedBy(slot).factor; }
    const std::vector<uint32_t>& getTitles(int slot) const { return earnedBy(slot).titles; }
    /// Those of each slot in turn, then the global ones.
    std::vector<uint32_t> getTitles() const;

private:
    struct Earned {
        std::vector<uint32_t> titles;
        IncFactor factor;
    };

    struct SlotInfo : Earned {
        std::vector<uint32_t> templates = std::vector<uint32_t>(5);
        uint8_t reincarnationCount = 0;

        void equipCard(uint32_t templateId, uint32_t displaced, bool host, uint8_t count);
        void unequipCard(uint32_t templateId, bool host);
        void calcAttribute();
    };

    struct GlobalInfo : Earned {
        std::vector<uint32_t> mainTemplates = std::vector<uint32_t>(kSlotCount);

        void calcAttribute(SlotType type);
    };

    /// Nothing for a slot that earns no titles.
    std::optional<size_t> indexOf(int slot) const;
    const Earned& earnedBy(int slot) const;
    void setMainCard(size_t index, uint32_t templateId);

    SlotType m_type;
    std::array<SlotInfo, kSlotCount> m_slots;
    GlobalInfo m_global;
};
