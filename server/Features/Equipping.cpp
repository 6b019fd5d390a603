// Moving cards between the package and the slots, and the order in which the girls use their skills.
#include <set>

#include "Feature.h"

namespace server {
namespace {

bool belongsIn(int slot, int type) {
    const bool shared = type == kCardSharedSlave1 || type == kCardSharedSlave2;
    const bool forGirls = type == kCardGirl || type == kCardGirlSlave1 || type == kCardGirlSlave2;
    return shared || forGirls == QXCardType::isInGirlSlot(slot);
}

rep_glm_info equipCards(Player& player, const Counted<uint8_t, equip_card_info>& moves) {
    for (const equip_card_info& move : moves) {
        const Equipment& card = player.card(move.card_id);
        if (!QXCardType::isInPackage(move.location)) {
            // From slot to slot, a host would leave an empty one behind.
            require(QXCardType::isInPackage(card.getLocation()), ResultCode::NoSuchDynamicCard);
            require(belongsIn(move.location, card.getType()), ResultCode::NoSuchEquipType);
        }
        requireSuccess(player.inventory().equipCard(move.card_id, move.location));
    }
    return player.inventory().getRepGlm(EquipProxy::kWholeHousehold);
}

/// Each hexadecimal digit names a girl slot, or with 0 none.
uint16_t lineUp(Player& player, uint16_t order) {
    constexpr int kDigits = 16;
    std::set<int> named;
    for (int rest = order; rest != 0; rest /= kDigits) {
        const int girl = rest % kDigits;
        require(girl == 0 || (girl <= GirlSlots::kMaxSlots && named.insert(girl).second), ResultCode::SlotOutOfRange);
    }
    player.record().skill_order = order;
    return order;
}

const Feature equipping([](Routes& routes) {
    routes.request(Cmd::EquipCards, equipCards);
    routes.request(Cmd::LineUp, lineUp);
});

}  // namespace
}  // namespace server
