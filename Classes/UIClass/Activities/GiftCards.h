// The four small cards on which a first recharge's gift is laid out.
#pragma once

#include <array>
#include <cstdint>

class QXMicroCardUI;

using GiftCards = std::array<QXMicroCardUI*, 4>;

/// The beginning of that gift package, each card with its count. Cards that are left over stay as they are.
void ShowGiftPackage(const GiftCards& cards, uint32_t packageId);
