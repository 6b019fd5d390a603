/*
 * Applies rewards to the Role and, where wanted, shows them. Cards are granted one by one and
 * collected for a screen, while vitals and diamonds arrive as new totals that replace the old
 * ones. Gains are therefore always worked out before the totals are stored. The functions for
 * common rewards combine these two halves and differ in what is shown and where the cards are
 * kept.
 */
#include "NetRewards.h"

#include "GameInfoCenter.h"
#include "QXUIWrapper.h"
#include "Role.h"
#include "engine/Log.h"

namespace {

constexpr float kSecondsBetweenGains = 0.5f;

/// Null if nothing is left to show, as with a prop that is used up at once.
Card* Acquire(const one_prop_reward& reward) {
    Role& role = *Role::getInstance();
    // A reward with a card id is a single card with its own attributes. Without one it is known
    // only by its template and is looked up as a static card.
    if (reward.card_id != 0) {
        role.addCard(reward.template_id, reward.card_id, reward.attributes);
        return role.inventory().getDCard(reward.card_id);
    }
    if (!ENGINE_CHECK(reward.template_id != 0)) return nullptr;
    role.inventory().acquireCardWithDynamicID(role.GetRoleID(), reward.template_id, 0);
    return role.inventory().getSCard(reward.template_id);
}

// Compares the role's present values with the new totals, so it must run before the setters.
void ShowGains(const Role& role, const vital_attr& totals) {
    float delay = 0;
    const auto show = [&](uint32_t current, uint32_t next, EFlyTextType type) {
        // The delay grows only when a text really appears. If only coins and energy rise, they
        // show at 0 and 0.5 seconds, with no gap for the others.
        if (QXGame::ShowGainFly(current, next, type, delay)) delay += kSecondsBetweenGains;
    };
    show(role.getExpr(), totals.experience, EFlyTextType::Experience);
    show(role.getCoin(), totals.coins, EFlyTextType::Coins);
    show(role.getStrength(), totals.strength, EFlyTextType::Strength);
    show(role.getEnergy(), totals.energy, EFlyTextType::Energy);
}

}  // namespace

void NetRewards::_DoReward(std::span<const one_prop_reward> rewards, Show show) {
    QXGame::SRewardTemplateData granted;
    _DoRewardEvent(rewards, granted);
    // `show` affects the screen alone; the cards are granted either way.
    if (show && !rewards.empty()) QXGame::Screens().showCardRewards(granted);
}

void NetRewards::_DoRewardEvent(std::span<const one_prop_reward> rewards, QXGame::SRewardTemplateData& granted) {
    for (const one_prop_reward& reward : rewards)
        if (const Card* card = Acquire(reward)) granted.add(*card);
}

void NetRewards::_UpdateAttribute(vital_attr attr, Show show) {
    Role& role = *Role::getInstance();
    // The totals hold the last fight's experience, which its own reply must not add again.
    role.fightRecord().experienceApplied = true;
    if (show) ShowGains(role, attr);
    role.setCoin(attr.coins);
    role.setExpr(attr.experience);
    role.setEnergy(attr.energy);
    role.setStrength(attr.strength);
    role.setStar(attr.star);
}

void NetRewards::_GainDiamonds(uint32_t total) {
    // Reads the old total, so it must stay ahead of setDiamond.
    QXGame::ShowGainFly(Role::getInstance()->getDiamond(), total, EFlyTextType::Diamonds);
    Role::getInstance()->setDiamond(total);
}

void NetRewards::_Grant(const CommonReward& reward, Show totals, Show cards) {
    _UpdateAttribute(reward.vitals, totals);
    _DoReward(reward.entries, cards);
}

bool NetRewards::_GrantIfValid(const CommonReward& reward, Show totals, Show cards) {
    // Checked before anything is granted, so a refused reward leaves the role untouched.
    if (!_HasValidKind(reward)) return false;
    _Grant(reward, totals, cards);
    return true;
}

void NetRewards::_GrantInto(QXGame::SRewardTemplateData& slot, const CommonReward& reward) {
    // Assigning a fresh record drops the cards of an earlier reward from the slot.
    slot = {.value = reward.value};
    _DoRewardEvent(reward.entries, slot);
}

bool NetRewards::_GrantIntoEventSlot(const CommonReward& reward) {
    if (!_HasValidKind(reward)) return false;
    _UpdateAttribute(reward.vitals, kQuietly);
    // The pointer can be followed because _HasValidKind has just made the same lookup and found a
    // slot.
    _GrantInto(*QXGame::Center().rewardSlot(reward.kind), reward);
    return true;
}

bool NetRewards::_HasValidKind(const common_reward& reward) {
    return QXGame::Center().rewardSlot(reward.kind) != nullptr;
}
