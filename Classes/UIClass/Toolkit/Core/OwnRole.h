// The player's own role and cards, for short.
#pragma once

#include "Role.h"

inline Role& Player() {
    return *Role::getInstance();
}

inline EquipProxy& Inventory() {
    return Player().inventory();
}
