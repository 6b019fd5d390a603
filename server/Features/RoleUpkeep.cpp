// The role itself: the time, its shown title, what it gets anew each day, and the words that stage its totals.

#include <algorithm>

#include "Feature.h"
#include "RoleRecords.h"
#include "RoleTables.h"
#include "TurnTable.h"

namespace server {
namespace {

constexpr std::pair<FreeNumTypeEnum, uint8_t> kDailyFreeUses[] = {{FreeNumTypeEnum::GirlRefresh, 10},
                                                                  {FreeNumTypeEnum::GardenVisit, 10},
                                                                  {FreeNumTypeEnum::GardenShake, 3},
                                                                  {FreeNumTypeEnum::ArenaChallenge, 5},
                                                                  {FreeNumTypeEnum::WorldChat, 10}};
constexpr uint8_t kDailyContests = 5;
constexpr uint8_t kDailyBalls = 3;

constexpr uint8_t kStagedRewardKind = 20;

/// Only a title that the role's cards have earned goes on show; a one-way request, so anything else is dropped.
void showTitle(Player& player, uint32_t titleId) {
    const EquipProxy& cards = player.inventory();
    const auto holds = [titleId](const std::vector<uint32_t>& titles) {
        return std::ranges::count(titles, titleId) != 0;
    };
    require(holds(cards.getTitles(EquipProxy::kAllTitles)) || holds(cards.getGirlTitles(EquipProxy::kAllTitles)),
            ResultCode::NoSuchTarget);
    player.role().SetChenHao(titleId);
}

void renewAllowances(Player& player, const NewDay&) {
    Role& role = player.role();
    role.TurnDay();
    for (const auto& [kind, uses] : kDailyFreeUses) role.setFreeNum(kind, std::max(role.getFreeNum(kind), uses));
    role.SetContestLeftTimes(kDailyContests);
    role.record().free_lottery_allowed = festivalDay();
    role.record().free_lottery_used = 0;
    role.record().hydrangea_balls_left = kDailyBalls;
    // A client in the game shows the renewed free uses at once.
    if (player.isInGame()) {
        role_free_uses uses{};
        std::ranges::copy(role.record().free_uses, uses.counts);
        player.push(Cmd::VIPFreeDataFresh, uses);
    }
}

// ---- Staging ----

template <auto get, class Value, void (Role::*set)(Value)>
void stageTotal(Player& player, Words& words) {
    const int64_t wanted = words.newValue((player.role().*get)());
    (player.role().*set)(static_cast<Value>(std::clamp<int64_t>(wanted, 0, std::numeric_limits<Value>::max())));
    player.pushTotals();
}

void stageLevel(Player& player, Words& words) {
    Role& role = player.role();
    const int64_t level = words.newValue(role.getLevel());
    require(level >= role.getLevel(), ResultCode::LevelTooHigh);
    require(level <= QXRoleUpLevelTable::getInstance()->last()->id, ResultCode::NoRoleLevelRecord);
    role.UpdateUserLevel(static_cast<uint32_t>(level) - role.getLevel());
}

/// The festival's reward is the one push that any screen takes and that brings cards and the star and nothing else.
void pushRewards(Player& player) {
    player.push(Cmd::FestivalReward, player.reward(kStagedRewardKind));
}

void stageStar(Player& player, Words& words) {
    player.role().setStar(static_cast<uint8_t>(words.number(QXCardType::getMaxCardStar())));
    pushRewards(player);
}

void stageCards(Player& player, Words& words) {
    const uint32_t templateId = words.number();
    player.grant(templateId, words.empty() ? 1 : words.number(UINT8_MAX));
    pushRewards(player);
}

const Feature roleUpkeep([](Routes& routes) {
    routes.request(Cmd::ServerTime, [](Player&) { return now(); });
    routes.request(Cmd::SetChenHao, showTitle);
    routes.on(renewAllowances);

    const std::string amount = "N|+N|-N";
    routes.word("coins", amount, stageTotal<&Role::getCoin, uint32_t, &Role::setCoin>);
    routes.word("diamonds", amount, stageTotal<&Role::getDiamond, uint32_t, &Role::setDiamond>);
    routes.word("energy", amount, stageTotal<&Role::getEnergy, uint32_t, &Role::setEnergy>);
    routes.word("strength", amount, stageTotal<&Role::getStrength, uint32_t, &Role::setStrength>);
    routes.word("experience", amount, stageTotal<&Role::getExpr, uint32_t, &Role::setExpr>);
    routes.word("vip", amount, stageTotal<&Role::getVipLevel, uint8_t, &Role::SetVIPLevel>);
    routes.word("level", "N|+N", stageLevel);
    routes.word("star", "N", stageStar);
    routes.word("card", "TEMPLATE [COUNT]", stageCards);
});

}  // namespace
}  // namespace server
