#include "ContestData.h"

#include "Countdown.h"

namespace QXGame {
namespace {

/// Which of the two values at the head of the opponent list is the wait for a free refresh. 0 seconds: unchanged.
constexpr int kRefreshSeconds = 1;

}  // namespace

void ContestData::UpdateData(const OpponentList& list) {
    Clean();
    if (const uint32_t wait = list.values[kRefreshSeconds]; wait != 0) refreshTime = LocalNow() + wait;
    opponents = HoldPlayers(list.entries);
}

void ContestData::UpdateRank(std::span<const opponent_brief_info> players) {
    ranking.assign(players.begin(), players.end());
}

uint32_t ContestData::GetRefreshTime() const {
    return SecondsBetween(LocalNow(), refreshTime);
}

uint32_t ContestData::GetStateTime() const {
    return SecondsBetween(LocalNow(), stateEndTime);
}

void ContestData::ResetData() {
    Clean();
    *this = {};
}

}  // namespace QXGame
