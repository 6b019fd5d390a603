// The small cards on which a reward is laid out, each with its count.
#pragma once

#include <array>
#include <span>

#include "SharedRecords.h"

class QXCardUIDelegate;
class QXMicroCardUI;
struct GiftPackageRecord;

/// Lays the first rewards on the cards and hides the cards left over, and those of a reward with no card. Every
/// card then reports its taps to `delegate`, if one is given.
void ShowRewards(std::span<QXMicroCardUI* const> cards, std::span<const card_num_info> rewards,
                 QXCardUIDelegate* delegate = nullptr);
/// The same for the contents of a gift package; with no package every card is hidden.
void ShowRewards(std::span<QXMicroCardUI* const> cards, const GiftPackageRecord* package,
                 QXCardUIDelegate* delegate = nullptr);
