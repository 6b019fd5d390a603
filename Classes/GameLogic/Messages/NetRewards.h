// What many replies do with the cards and totals that they bring.
#pragma once

#include <span>

#include "SRewardTemplateData.h"
#include "SharedRecords.h"

class NetRewards {
public:
    /// Whether the player sees gains arrive: rising texts for totals, flying icons for cards.
    enum Show : bool { kQuietly = false, kShown = true };

    static void _DoReward(std::span<const one_prop_reward> rewards, Show show);
    /// Grants the rewards and appends their cards to `granted`.
    static void _DoRewardEvent(std::span<const one_prop_reward> rewards, QXGame::SRewardTemplateData& granted);
    static void _UpdateAttribute(vital_attr attr, Show show);
    /// Takes the new total, and shows the gain if there is one.
    static void _GainDiamonds(uint32_t total);

    /// Both halves of a common reward.
    static void _Grant(const CommonReward& reward, Show totals = kShown, Show cards = kShown);
    /// The same, but false and nothing granted for a kind outside 1..20.
    static bool _GrantIfValid(const CommonReward& reward, Show totals = kShown, Show cards = kShown);
    /// Grants a common reward's cards, and keeps them and its value in `slot` for a screen to show.
    static void _GrantInto(QXGame::SRewardTemplateData& slot, const CommonReward& reward);
    /// Quietly grants all of a common reward into the event-reward slot of its kind; false if there is no such slot.
    static bool _GrantIntoEventSlot(const CommonReward& reward);

    static bool _HasValidKind(const common_reward& reward);
};
