// Guarding the girl: a computer-run player comes for her as the wolf; a won fight drives him off for the day and
// counts a guarded day, a lost one lets him come nearer. Enough days in a row earn the wolf's prize, pushed before the
// fight's reply. Every fight is followed by a cooldown.

#include <ctime>

#include "ActivityTables.h"
#include "Duels.h"
#include "Feature.h"
#include "FightEventRecords.h"
#include "Population.h"
#include "TimeUnits.h"

namespace server {
namespace {

constexpr uint32_t kLotharioFightType = 4;
constexpr uint32_t kCooldownSeconds = 300;
constexpr uint8_t kRewardGrandPrize = 10;
constexpr size_t kWolvesToChooseFrom = 5;

struct Guarding {
    static constexpr auto kName = "guarding";
    uint8_t wolf = 1;  ///< The row of the wolf's prize.
    uint8_t daysGuarded = 0;
    uint32_t lastGuard = 0;
    uint32_t wolfRoleId = 0;
    uint32_t cooldownEnd = 0;
    WIRE_FIELDS(wolf, daysGuarded, lastGuard, wolfRoleId, cooldownEnd)
};

bool isSameDay(uint32_t first, uint32_t second) {
    std::tm a{}, b{};
    const std::time_t one = first, two = second;
    localtime_r(&one, &a);
    localtime_r(&two, &b);
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

uint32_t chooseWolf(Player& player) {
    World& world = player.world();
    std::vector<uint32_t> near =
        playersNearLevel(world, serverOf(player), player.role().getLevel(), kWolvesToChooseFrom, player.id());
    std::erase_if(near, [&](uint32_t id) { return !world.isComputerRun(id); });
    return near.empty() ? 0 : world.dice().pick(near);
}

Guarding& guardingOf(Player& player) {
    Guarding& guarding = player.state<Guarding>();
    if (guarding.wolfRoleId == 0) guarding.wolfRoleId = chooseWolf(player);
    if (!QXLotharioTable::getInstance()->getData(guarding.wolf)) guarding.wolf = 1;
    return guarding;
}

lothario_data stateOf(Player& player, const Guarding& guarding) {
    lothario_data data{};
    data.lothario_id = guarding.wolf;
    data.days_guarded = guarding.daysGuarded;
    data.last_guard_time = guarding.lastGuard;
    if (guarding.wolfRoleId != 0) data.brief = briefOf(player.world().player(guarding.wolfRoleId));
    data.cooldown = guarding.cooldownEnd > now() ? guarding.cooldownEnd - now() : 0;
    return data;
}

lothario_data showGuarding(Player& player) {
    return stateOf(player, guardingOf(player));
}

/// A win on a new day counts it, after yesterday's, or starts the count again.
void countGuardedDay(Player& player, Guarding& guarding) {
    if (guarding.lastGuard != 0 && isSameDay(guarding.lastGuard, now())) return;
    const bool consecutive = guarding.lastGuard != 0 && isSameDay(guarding.lastGuard + kSecondsPerDay, now());
    guarding.daysGuarded = consecutive ? guarding.daysGuarded + 1 : 1;
    guarding.lastGuard = now();

    const LotharioRecord* prize = QXLotharioTable::getInstance()->getData(guarding.wolf);
    if (!prize || guarding.daysGuarded < prize->neededDays) return;
    for (const uint32_t card : prize->cardIds) player.grant(card);
    player.push(Cmd::LotharioReward, player.reward(kRewardGrandPrize, guarding.wolf));
    guarding.daysGuarded = 0;
    guarding.wolf = QXLotharioTable::getInstance()->getData(guarding.wolf + 1) ? guarding.wolf + 1 : 1;
}

fight_lothario_res fight(Player& player) {
    Guarding& guarding = guardingOf(player);
    require(guarding.cooldownEnd <= now(), ResultCode::AttackCoolingDown);
    require(guarding.wolfRoleId != 0, ResultCode::NoSuchTarget);

    const PlayerFight fought = fightPlayer(player, player.world().player(guarding.wolfRoleId), kLotharioFightType);
    guarding.cooldownEnd = now() + kCooldownSeconds;
    if (fought.won) {
        countGuardedDay(player, guarding);
        // Another one comes once this one is off.
        guarding.wolfRoleId = chooseWolf(player);
    }
    return {stateOf(player, guarding), fought.record};
}

void stageGuarded(Player& player, Words& words) {
    Guarding& guarding = guardingOf(player);
    guarding.daysGuarded = static_cast<uint8_t>(words.number(UINT8_MAX));
    guarding.lastGuard = guarding.daysGuarded == 0 ? 0 : now() - kSecondsPerDay;
    guarding.cooldownEnd = 0;
}

const Feature saveGirl([](Routes& routes) {
    routes.request(Cmd::GetLothario, showGuarding);
    routes.request(Cmd::FightLothario, fight);
    routes.word("guarded", "DAYS", stageGuarded);
});

}  // namespace
}  // namespace server
