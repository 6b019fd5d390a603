// The household slots, whose attributes make the role's HP.
#pragma once

#include "HostSlots.h"

class ChildSlots final : public HostSlots {
public:
    explicit ChildSlots(int count) : HostSlots(SlotType::Household, count) {}

    /// One slot's sum; for 0, that of all slots with the global titles applied.
    RepGlmInfo getRepGlm(int slot) const;
    /// One slot's titles; for 0 the global ones; below 0 all.
    std::vector<uint32_t> getTitles(int slot) const;

    /// Describes the first slot.
    void getFightInfo(opponent_info& info) const;

private:
    bool isMeantFor(int32_t type) const override;
    void recalculate(int slot) override;
};
