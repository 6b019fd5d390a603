/*
 * Turns a position into the card type that fits it and the card that lies there, both by the index
 * sub - kHost.
 */
#include "EquipPosition.h"

#include <array>

#include "Role.h"

// Sub runs from -1 to 3, so index 0 is the host: sub 0 of a girl slot gives kCardSharedSlave1.
CardSubTypeEnum EquipPosition::type() const {
    constexpr std::array kHousehold = {kCardChild, kCardSharedSlave1, kCardSharedSlave2, kCardChildSlave1,
                                       kCardChildSlave2};
    constexpr std::array kGirl = {kCardGirl, kCardSharedSlave1, kCardSharedSlave2, kCardGirlSlave1, kCardGirlSlave2};
    return (isGirlSlot() ? kGirl : kHousehold).at(sub - kHost);
}

// An index past the end of the slot's list counts as an empty position and gives null.
Equipment* EquipPosition::card() const {
    const std::vector<Equipment*> cards = Role::getInstance()->inventory().getAllCardInSlot(slot);
    const size_t index = sub - kHost;
    return index < cards.size() ? cards[index] : nullptr;
}
