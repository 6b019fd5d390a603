/*
 * Takes and returns references to cached players for the opponent lists, and keeps the bounded log
 * of an automatic fight.
 */
#include "OpponentSupport.h"

#include "PlayerInfoManager.h"
#include "engine/Log.h"

namespace QXGame {

HeldPlayers HoldPlayers(std::span<const opponent_brief_info> players) {
    PlayerInfoManager& cache = PlayerInfoManager::GetSigleton();
    // The briefs go in first, as the checkout below has only an id to go by.
    cache.AddPlayers(players);

    HeldPlayers held;
    for (const opponent_brief_info& player : players) {
        // A null is kept too, so that places still match those of the list.
        held.push_back(cache.CheckOutPlayerById(player.role_id, player.hasCustomPhoto()));
        ENGINE_CHECK(held.back());
    }
    return held;
}

void ReleasePlayer(SPlayerInfo*& player) {
    if (player)
        PlayerInfoManager::GetSigleton().ReleasePlayerByID(player->brief.role_id, player->brief.hasCustomPhoto());
    player = nullptr;
}

void ReleasePlayers(HeldPlayers& players) {
    for (SPlayerInfo*& player : players) ReleasePlayer(player);
    players.clear();
}

void AutoFightState::StartAutoFight() {
    autoFight = true;
    autoFightLog.clear();
}

void AutoFightState::PushAutoFightInfo(const std::string& line) {
    // Makes room first, so the log stays within `kLongestLog` lines.
    if (autoFightLog.size() >= kLongestLog) autoFightLog.pop_front();
    autoFightLog.push_back(line);
}

}  // namespace QXGame
