#include "FlirtPlayerData.h"

#include <algorithm>
#include <ranges>

#include "GirlRecords.h"
#include "QXUIWrapper.h"
#include "Role.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

/// What the bar reads from the two values at the head of its opponent list.
enum ListValue { kDiamonds, kRefreshSeconds };

/// Added to the server's countdown, so that ours never ends first.
constexpr uint32_t kRefreshMargin = 5;

}  // namespace

void SFlirtPlayerInfo::AddPlayers(const OpponentList& list, bool releaseFirst) {
    if (releaseFirst) Release();

    HeldPlayers arrivals = HoldPlayers(list.entries);
    for (SPlayerInfo*& player : arrivals | std::views::reverse) {
        if (player && std::ranges::find(waiting, player) == waiting.end())
            waiting.push_back(player);
        else
            ReleasePlayer(player);
    }
    FillFull();
}

void SFlirtPlayerInfo::FillFull() {
    filledSlots.clear();
    for (size_t slot = 0; slot < kSlotCount && !waiting.empty(); ++slot) {
        if (slot == fighting.size()) fighting.push_back(nullptr);
        if (fighting[slot]) continue;
        fighting[slot] = waiting.back();
        waiting.pop_back();
        filledSlots.push_back(static_cast<int>(slot));
    }
}

void SFlirtPlayerInfo::ReplaceFightingPlayer(int slot) {
    if (!ENGINE_CHECK(slot >= 0 && slot < std::ssize(fighting))) return;
    ReleasePlayer(fighting[slot]);
    FillFull();
}

void SFlirtPlayerInfo::Release() {
    ReleasePlayers(fighting);
    ReleasePlayers(waiting);
    filledSlots.clear();
    needUpdate = true;
}

void FlirtPlayerData::UpdateNewPlayer(const OpponentList& list, bool areStrangers) {
    SFlirtPlayerInfo& players = Players(areStrangers);
    players.AddPlayers(list, true);
    // Only after the release of the old players, which sets the flag. A full page means that there may be more.
    players.needUpdate = list.entries.size() >= opponent_list_req::kFullPage;
    if (!areStrangers) return;

    const uint32_t wait = list.values[kRefreshSeconds];
    refreshCountdown.Start(wait != 0 ? wait + kRefreshMargin : 0);

    Role& role = *Role::getInstance();
    const int change = static_cast<int>(list.values[kDiamonds] - role.getDiamond());
    role.setDiamond(list.values[kDiamonds]);
    if (change < 0) ShowValueFly(change, EFlyTextType::Diamonds);
}

void FlirtPlayerData::Clear() {
    strangers.Release();
    enemies.Release();
    refreshCountdown = {};
    strangersBar = 0;
    EndAutoFight();
}

}  // namespace QXGame
