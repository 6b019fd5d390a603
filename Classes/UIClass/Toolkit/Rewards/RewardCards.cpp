/*
 * Fits a reward to a fixed set of cards: each card takes the entry at its own index, and entries
 * past the last card are not shown. The package overload passes on its contents, or an empty list.
 */
#include "RewardCards.h"

#include "QXMicroCardUI.h"
#include "RewardTables.h"

void ShowRewards(std::span<QXMicroCardUI* const> cards, std::span<const card_num_info> rewards,
                 QXCardUIDelegate* delegate) {
    for (size_t i = 0; i < cards.size(); ++i) {
        QXMicroCardUI* card = cards[i];
        // With five cards and three rewards, the last two get an empty entry and are hidden.
        const card_num_info reward = i < rewards.size() ? rewards[i] : card_num_info{};
        card->setVisible(reward.template_id != 0);
        if (delegate) card->SetDelegate(delegate);
        if (reward.template_id == 0) continue;
        card->SetCard(reward.template_id);
        card->SetShowCountCorner(true, static_cast<int>(reward.count));
    }
}

void ShowRewards(std::span<QXMicroCardUI* const> cards, const GiftPackageRecord* package, QXCardUIDelegate* delegate) {
    ShowRewards(cards, package ? std::span<const card_num_info>(package->contents) : std::span<const card_num_info>(),
                delegate);
}
