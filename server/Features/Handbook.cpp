// The card handbook: the cards that a role has ever owned, and the groups it has activated. Each activated group adds
// its percentage to worth (children) or to girls' damage (girls), which the role's record carries into every fight.

#include <set>

#include "CardRecords.h"
#include "Feature.h"
#include "TitleTables.h"

namespace server {
namespace {

enum Category : uint16_t { kChildren = 1, kGirls = 2 };

struct Handbook {
    static constexpr auto kName = "handbook";
    std::set<uint32_t> ownedOnce;
    std::set<uint32_t> claimed;
    /// Roles from before the handbook have it filled from what they own, once.
    uint8_t seeded = 0;
    WIRE_FIELDS(ownedOnce, claimed, seeded)
};

Handbook& handbookOf(Player& player) {
    Handbook& handbook = player.state<Handbook>();
    if (handbook.seeded == 0) {
        handbook.seeded = 1;
        for (const int type : {kCardGirl, kCardChild}) {
            for (const Card* card : player.inventory().getAllCardInPackagebyType(type))
                handbook.ownedOnce.insert(card->getTemplateId());
            for (const Equipment* card : player.inventory().getAllEquipCardByType(type))
                handbook.ownedOnce.insert(card->getTemplateId());
        }
    }
    return handbook;
}

void noteGained(Player& player, const CardGained& gained) {
    handbookOf(player).ownedOnce.insert(gained.templateId);
}

HandbookIds listOf(const std::set<uint32_t>& ids) {
    HandbookIds list;
    for (const uint32_t id : ids) list.push_back(id);
    return list;
}

HandbookIds ownedOnce(Player& player) {
    return listOf(handbookOf(player).ownedOnce);
}

HandbookIds claimedGroups(Player& player) {
    return listOf(handbookOf(player).claimed);
}

handbook_bonus activate(Player& player, uint32_t groupId) {
    Handbook& handbook = handbookOf(player);
    const auto& group = found(QXHandbookTable::getInstance()->getData(groupId), ResultCode::WrongGroupId);
    require(std::ranges::all_of(group.cardIds, [&](uint32_t id) { return handbook.ownedOnce.contains(id); }),
            ResultCode::HandbookIncomplete);
    require(handbook.claimed.insert(groupId).second, ResultCode::HandbookAlreadyActive);

    uint32_t worth = 0, damage = 0;
    for (const uint32_t claimed : handbook.claimed) {
        const GroupRecord* row = QXHandbookTable::getInstance()->getData(claimed);
        if (row && row->category == kChildren) worth += row->bonusPercent;
        if (row && row->category == kGirls) damage += row->bonusPercent;
    }
    const auto hp = static_cast<uint8_t>(std::min<uint32_t>(worth, UINT8_MAX));
    const auto attack = static_cast<uint8_t>(std::min<uint32_t>(damage, UINT8_MAX));
    player.role().setHandbookHP(hp);
    player.role().setHandbookAttack(attack);
    return {hp, attack};
}

const Feature handbook([](Routes& routes) {
    routes.request(Cmd::HandbookList, ownedOnce);
    routes.request(Cmd::HandbookClaimedGroups, claimedGroups);
    routes.request(Cmd::HandbookActivation, activate);
    routes.on(&noteGained);
});

}  // namespace
}  // namespace server
