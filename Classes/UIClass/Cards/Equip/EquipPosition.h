// A place where a card can be equipped: a host slot, and in it the host's own position or one of the four slaves'.
#pragma once

#include "QXCardType.h"

class Equipment;

struct EquipPosition {
    static constexpr int kHost = -1;

    /// A location: household slots count from 1, girl slots from 201.
    int slot = kInPackage;
    /// kHost, or 0 to 3.
    int sub = kHost;

    bool isGirlSlot() const { return QXCardType::isInGirlSlot(slot); }
    bool isHost() const { return sub == kHost; }
    /// The type of the cards that belong here.
    CardSubTypeEnum type() const;
    /// What the player has here; null for nothing.
    Equipment* card() const;
    Equipment* host() const { return EquipPosition{slot}.card(); }

    bool operator==(const EquipPosition&) const = default;
};
