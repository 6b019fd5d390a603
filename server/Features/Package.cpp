// What is done from the package: using a prop, identifying a card, and renaming the role.
#include "CardRecords.h"
#include "CardTables.h"
#include "Feature.h"
#include "GrowthTables.h"
#include "Login.h"

namespace server {
namespace {

/// Tells the client to take the prop off its own stack.
constexpr uint8_t kUsedFromPackage = 2;

const PropCardRecord& propOf(uint32_t templateId) {
    const auto& prop = found(QXCardTable::getInstance()->getAs<PropCardRecord>(templateId), ResultCode::NoSuchProp);
    require(prop.type == kCardUsableProp, ResultCode::PropTypeMismatch);
    return prop;
}

uint32_t addFreeRefreshes(Role& role, uint32_t count) {
    const uint32_t before = role.getFreeNum(FreeNumTypeEnum::GirlRefresh);
    require(before + count < Role::kUnlimitedFreeUses, ResultCode::UsePropFailed);
    role.setFreeNum(FreeNumTypeEnum::GirlRefresh, static_cast<uint8_t>(before + count));
    return before + count;
}

/// Returns the new value of what it changes. A prop that would change nothing is refused, and so kept.
uint32_t apply(const PropCardRecord& prop, Role& role) {
    switch (prop.useType) {
        case UseTypeEnum::Experience:
        case UseTypeEnum::Coins:
        case UseTypeEnum::Diamonds: break;
        case UseTypeEnum::Energy: require(role.getEnergy() < Role::kMaxEnergy, ResultCode::UsePropFailed); break;
        case UseTypeEnum::Strength: require(role.getStrength() < Role::kMaxStrength, ResultCode::UsePropFailed); break;
        case UseTypeEnum::UserType:
            require(role.getUserType() != prop.value, ResultCode::UsePropFailed);
            role.SetUserType(static_cast<uint16_t>(prop.value));
            return prop.value;
        case UseTypeEnum::Luck:
            require(role.GetGlam() < Role::kMaxGlamour, ResultCode::UsePropFailed);
            role.AddGlam(static_cast<int>(prop.value), false);
            return role.GetFortune();
        case UseTypeEnum::FreeUses: return addFreeRefreshes(role, prop.value);
        // A chest opens when it is gained, and a rename card has a request of its own.
        default: refuse(ResultCode::PropSubtypeMismatch);
    }
    uint32_t total = 0;
    requireSuccess(prop.beUsedByUser(&role, &total));
    return total;
}

use_prop_res useProp(Player& player, const use_prop_req& wanted) {
    const PropCardRecord& prop = propOf(wanted.template_id);
    player.spendItems(prop.id);
    return {kUsedFromPackage, prop.id, apply(prop, player.role())};
}

identify_card_res identify(Player& player, uint32_t cardId) {
    Equipment& card = player.card(cardId);
    if (!card.getInfo().identified) {
        player.spend(CostTypeEnum::Diamonds, QXIdentifyCostTable::getInstance()->getIdentifyCost(card.getTemplateId()));
        card.identify();
    }
    return {cardId, player.role().getDiamond()};
}

use_change_name_prop_req renameRole(Player& player, const use_change_name_prop_req& wanted) {
    const PropCardRecord& prop = propOf(wanted.template_id);
    require(prop.useType == UseTypeEnum::Rename, ResultCode::PropSubtypeMismatch);

    use_change_name_prop_req renamed{.template_id = prop.id};
    renamed.name.assign(wanted.name.view());
    requireFairName(wanted.name.view());
    require(!renamed.name.view().empty() && !player.world().playerNamed(renamed.name.view()),
            ResultCode::UserNameTaken);
    player.spendItems(prop.id);
    player.record().name = renamed.name;
    return renamed;
}

const Feature package([](Routes& routes) {
    routes.request(Cmd::ConsumeProp, useProp);
    routes.request(Cmd::CardIdentify, identify);
    routes.request(Cmd::ChangeName, renameRole);
});

}  // namespace
}  // namespace server
