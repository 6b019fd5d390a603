// The strangers and enemies in the bar.
#pragma once

#include <cstdint>
#include <vector>

#include "Countdown.h"
#include "OpponentSupport.h"

namespace QXGame {

/// Eight fight slots, refilled from a waiting queue.
struct SFlirtPlayerInfo {
    static constexpr size_t kSlotCount = 8;

    void AddPlayers(const OpponentList& list, bool releaseFirst);
    void FillFull();
    void ReplaceFightingPlayer(int slot);
    bool IsNeedUpdate() const { return waiting.empty() && needUpdate; }
    void Release();

    std::vector<int> filledSlots;  ///< By the last refill.
    HeldPlayers fighting;
    HeldPlayers waiting;  ///< The last is next.
    bool needUpdate = true;
};

class FlirtPlayerData : public AutoFightState {
public:
    SFlirtPlayerInfo& Players(bool wantStrangers) { return wantStrangers ? strangers : enemies; }

    /// Asks for more players when the list has run dry or `force` is set. True when the request was sent.
    bool CheckAndRequestNewPlayer(bool wantStrangers, bool force);
    void UpdateNewPlayer(const OpponentList& list, bool areStrangers);
    void ReplacePlayer(int slot, bool isStranger) { Players(isStranger).ReplaceFightingPlayer(slot); }
    void UpdateTime() { refreshCountdown.Update(); }
    void Clear();

    SFlirtPlayerInfo strangers;
    SFlirtPlayerInfo enemies;
    Countdown refreshCountdown;  ///< Until strangers can be refreshed for free.
    uint32_t strangersBar = 0;   ///< The bar whose strangers these are.
    uint32_t glamourGain = 0;    ///< From the last fight.
};

}  // namespace QXGame
