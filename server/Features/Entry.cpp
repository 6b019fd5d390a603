// Creating a role and entering the game with it: the record, the listing of its package, and the cards in batches.

#include <utility>

#include "Feature.h"
#include "Login.h"
#include "LoginRecords.h"
#include "RoleTables.h"
#include "TimeUnits.h"
#include "Tutorial.h"

namespace server {
namespace {

constexpr uint32_t kFirstGirl = 5001;
constexpr uint32_t kFirstChild = 1101;
constexpr uint32_t kFirstCoins = 500;
constexpr uint32_t kFirstDiamonds = 50;
constexpr uint8_t kFirstMetGirlSlots = 2;
constexpr uint8_t kFirstGardenPlots = 2;
// One hexadecimal digit for each building, each digit being 1.
constexpr uint16_t kAllBuildingsAtLevelOne = 0x1111;
// Has the form that lineUp accepts, a hexadecimal digit for each girl slot with none named twice:
// from the lowest digit up it reads 1, 2, 3, 4.
constexpr uint16_t kGirlsInSlotOrder = 0x4321;
// Must be in the avatar table, or newPlayer refuses the staged role.
constexpr uint16_t kStagedAvatar = 13;

using RoleList = Listed<role_list_head, select_role_info>;

/// For the next account that has no role.
std::string stagedRoleName;
// Eight days, 691200 seconds, is one day more than the week that has to be over.
constexpr uint32_t kStagedRoleAge = 8 * kSecondsPerDay;

// The id comes from the connection's standing, and the claimed one is only compared with it. An
// account id of 0 there means that the connection has not authenticated.
uint64_t accountOf(const Caller& caller, uint64_t claimed) {
    const uint64_t accountId = caller.connection.standing.accountId;
    require(accountId != 0, ResultCode::RoleNotAuthenticated);
    require(accountId == claimed, ResultCode::RoleNotOfAccount);
    return accountId;
}

/// Until a role is chosen, the header's id is the game server's, and only a listed one has roles.
uint32_t gameServerOf(const Caller& caller) {
    require(isListedServer(caller.headerId), ResultCode::RoleAuthFailed);
    return caller.headerId;
}

/// An account has at most one role on a server; 0 for none.
uint32_t roleOn(World& world, uint32_t serverId, uint64_t accountId) {
    for (const RoleEntry& entry : world.roles())
        if (entry.serverId == serverId && entry.accountId == accountId) return entry.roleId;
    return 0;
}

void grantEquipped(Player& player, uint32_t templateId, int slot) {
    player.grant(templateId);
    // The new card's id is known only from the reward that grant noted, so no earlier reward may
    // be pending, or front() would be that one. Taking the rewards also keeps this card out of a
    // later reply.
    requireSuccess(player.inventory().equipCard(player.takeRewards().front().card_id, slot));
}

/// The client learns of it at its next login.
void stageEquipped(Player& player, Words& words) {
    // Read in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and the template has to be read before the slot.
    const uint32_t templateId = words.number();
    grantEquipped(player, templateId, static_cast<int>(words.number(UINT8_MAX)));
}

// Does not look for a role that the account already has, nor whether the name is fair: callers see
// to the first, and createRole to the second for names that players choose.
Player& newPlayer(World& world, uint32_t serverId, uint64_t accountId, std::string_view wantedName, uint16_t avatar) {
    RoleName name;
    name.assign(wantedName);
    // Tests the name as RoleName holds it, which is the value stored below, rather than as it was
    // asked for.
    require(!name.view().empty() && !world.playerNamed(name.view()), ResultCode::UserNameTaken);
    require(QXRoleAvatarTable::getInstance()->getData(avatar), ResultCode::NoSuchModel);

    // The name and the avatar are checked before this, so refusing either leaves no half-made role
    // in the world.
    Player& player = world.addPlayer(accountId, serverId);
    role_base_info& record = player.record();
    record.name = name;
    record.user_type = avatar;
    record.star = 1;
    record.coins = kFirstCoins;
    record.diamonds = kFirstDiamonds;
    record.met_girl_slots = kFirstMetGirlSlots;
    record.garden_plots = kFirstGardenPlots;
    record.building_levels = kAllBuildingsAtLevelOne;
    record.skill_order = kGirlsInSlotOrder;
    record.created_at = now();
    player.role().setEnergy(Role::kMaxEnergy);
    player.role().setStrength(Role::kMaxStrength);
    player.role().data().propelProgress = 1;

    grantEquipped(player, kFirstGirl, kFirstGirlSlot);
    grantEquipped(player, kFirstChild, kFirstHouseholdSlot);
    // Has to follow both grants, because the sum counts the cards in their slots.
    record.household_sum = player.inventory().getRepGlm(EquipProxy::kWholeHousehold);
    // Comes last, so that whoever listens finds the role complete.
    player.announce(RoleCreated{});
    return player;
}

// Gives only ids and types; the client asks for the contents with fetchCards and fetchStacks.
PackageListing listPackage(Player& player) {
    PackageListing listing;
    for (const Equipment* card : player.inventory().getAllDCards())
        if (QXCardType::isInPackage(card->getLocation())) listing.push_back({card->getId(), card->getType()});
    // Stacks are listed without a look at their place, unlike the cards above, which may sit in a
    // slot.
    for (const Item* stack : player.inventory().getAllSCards()) listing.push_back({stack->getId(), stack->getType()});
    return listing;
}

enter_role_res enter(Caller& caller, Player& player) {
    // A copy with only the role changed, so that the account stays as it was when changeStanding
    // takes it over.
    Standing inGame = caller.connection.standing;
    inGame.roleId = player.id();
    changeStanding(caller.world, caller.connection, inGame);
    // Queued to go out after the reply, so the client has the role's record before the listing of
    // its package.
    player.pushAfterReply(Cmd::PackageMeta, listPackage(player));

    enter_role_res entered{.role = player.record(), .propel_progress = player.role().data().propelProgress};
    // Equipped cards travel whole in the reply and the others by id in the listing, so each card
    // is in exactly one of the two.
    for (const Equipment* card : player.inventory().getAllDCards())
        if (!QXCardType::isInPackage(card->getLocation())) entered.equipped.push_back(card->getInfo());
    return entered;
}

// Can create a role as well: if the account has none and a name is staged, the role is made here
// and then listed.
RoleList listRoles(Caller& caller, uint64_t accountId) {
    const uint32_t serverId = gameServerOf(caller);
    uint32_t roleId = roleOn(caller.world, serverId, accountOf(caller, accountId));
    if (roleId == 0 && !stagedRoleName.empty()) {
        // The name is cleared before it is used, so it serves one account only, and a refused one
        // is not tried again at the next listing.
        const std::string name = std::exchange(stagedRoleName, {});
        Player& player = newPlayer(caller.world, serverId, accountId, name, kStagedAvatar);
        skipTutorial(player);
        // Past its first week as well, so that no beginner's gift pops up over what a script taps.
        player.record().created_at = now() - kStagedRoleAge;
        roleId = player.id();
    }
    RoleList list{};
    // An account without a role gets an empty list, not a refusal.
    if (roleId != 0) list.entries.push_back({.role_id = roleId});
    return list;
}

enter_role_res createRole(Caller& caller, const create_role_info& wanted) {
    const uint32_t serverId = gameServerOf(caller);
    const uint64_t accountId = accountOf(caller, wanted.account_id);
    // Keeps the rule that roleOn relies on, one role for an account on each server.
    require(roleOn(caller.world, serverId, accountId) == 0, ResultCode::RoleAuthFailed);
    requireFairName(wanted.name.view());
    // The new role is entered at once, with the same reply as useRole gives.
    return enter(caller, newPlayer(caller.world, serverId, accountId, wanted.name.view(), wanted.user_type));
}

enter_role_res useRole(Caller& caller, uint64_t claimedAccount) {
    const uint64_t accountId = accountOf(caller, claimedAccount);
    // Here the header already carries the chosen role's id, not the game server's. The account
    // must match too, or any role could be entered by its id.
    for (const RoleEntry& entry : caller.world.roles())
        if (entry.roleId == caller.headerId && entry.accountId == accountId)
            return enter(caller, caller.world.player(entry.roleId));
    refuse(ResultCode::RoleNotOfAccount);
}

// The game goes on while batches are fetched, so a listed card may be gone by the time that it is asked for.

card_batch<dynamic_card_info> fetchCards(Player& player, const card_batch<uint32_t>& wanted) {
    card_batch<dynamic_card_info> batch{};
    // Ids that are gone are left out, so the batch may be shorter than the request and its entries
    // must be matched by id, not by position.
    for (const uint32_t id : wanted.entries)
        if (const Equipment* card = player.inventory().getDCard(id)) batch.entries.push_back(card->getInfo());
    return batch;
}

card_batch<static_card_info> fetchStacks(Player& player, const card_batch<uint32_t>& wanted) {
    card_batch<static_card_info> batch{};
    // Skips missing stacks in the same way as fetchCards.
    for (const uint32_t id : wanted.entries)
        if (const Item* stack = player.inventory().getSCard(id)) batch.entries.push_back(stack->getInfo());
    return batch;
}

const Feature entry([](Routes& routes) {
    routes.request(Cmd::UserRoleList, listRoles);
    routes.request(Cmd::CreateRole, createRole);
    routes.request(Cmd::UseRole, useRole);
    // The same listing that enter pushes unasked can also be requested.
    routes.request(Cmd::PackageMeta, listPackage);
    routes.request(Cmd::GetDCard, fetchCards);
    routes.request(Cmd::GetSCard, fetchStacks);

    routes.word("equip", "TEMPLATE SLOT", stageEquipped);
    routes.start([](World&, uint32_t) { stagedRoleName.clear(); });  // a staged name is this server's alone
    // A second name replaces one that no account has used yet.
    routes.word("role", "NAME", [](World&, Words& words) { stagedRoleName = words.text(); });
});

}  // namespace
}  // namespace server
