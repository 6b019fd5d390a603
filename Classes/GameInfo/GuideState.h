// What the layers below the screens know of the tutorial. The guider, which runs it, belongs to the screens.
#pragma once

#include <cstdint>

namespace QXGame {

/// The role's progress, which the server keeps. Change it through `NetWorker::SetGuidStep` and `SetFlagGuidFinish`.
struct GuideProgress {
    static constexpr uint32_t kNotRunning = 0;
    static constexpr uint32_t kOpeningStory = 1;

    uint32_t step = kNotRunning;
    uint32_t finishedFlags = 0;
    uint32_t rewardsTaken = 0;  ///< Bit n - 1 for reward n.
    /// The reward that was asked for is shown by the dialog that waits for it.
    bool rewardAwaited = false;

    bool IsFlagGuidFinish(uint32_t mask) const { return (finishedFlags & mask) != 0; }

    /// Rewards are numbered 1..32; any other number is never taken.
    bool IsGuidRewardAdopt(int reward) const { return (rewardsTaken & bitOf(reward)) != 0; }
    void SetGuidRewardAdopt(int reward) { rewardsTaken |= bitOf(reward); }

private:
    static uint32_t bitOf(int reward) { return reward >= 1 && reward <= 32 ? 1u << (reward - 1) : 0; }
};

/// Hints that are never saved and outlast a logout.
struct GuiderHints {
    int qualityLevel = 0;       ///< How fast the device is, as the app reports it.
    bool reconnecting = false;  ///< The connection was lost in the game: the login screen logs in by itself.
    int flirtWinStreak = 0;
    uint32_t guidMissionId = 0;  ///< The guide mission that the player chose to do.
};

inline GuiderHints& Hints() {
    static GuiderHints hints;
    return hints;
}

}  // namespace QXGame
