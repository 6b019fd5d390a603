// What the two sign-in screens share: the days of the table, the package of each, and asking for the state.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Lifetime.h"

struct GiftPackageRecord;

namespace SignInDays {

/// In the table's order.
std::vector<uint32_t> Days();
/// By the age of the role's account; null when the day or its package is missing.
const GiftPackageRecord* PackageOf(uint32_t day);
/// Whether the day is signed, and whether it is the one to sign today.
bool IsSigned(uint32_t day);
bool IsToSignNow(uint32_t day);
/// Asks for the state behind the spinner; `onState` hears of a good reply. Tells whether it was sent.
bool Request(const engine::Mortal* owner, std::function<void()> onState);

}  // namespace SignInDays
