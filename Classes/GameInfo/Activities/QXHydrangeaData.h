// The hydrangea event: balls that players throw, grab from each other and open for the card inside.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FightEventRecords.h"

namespace QXGame {

class QXHydrangeaData {
public:
    /// Values of `pendingScene` that do not merely name an animation.
    enum PendingScene : uint32_t { kNothing = 0, kShowNewBall = 3, kBallLost = 4 };

    /// Another player took the own ball; the main panel says so once.
    struct GrabNotice {
        bool pending = false;
        uint32_t ballId = 0;
        std::string grabber;
    };

    void ResetData() { *this = {}; }

    void Update(std::span<const db_hydrangea_struct> changes);
    void DeleteBall(uint32_t id);
    /// Balls whose owners are furthest from the player in power come first, those without an owner last.
    void OrderBall();
    void OnBallLost(uint32_t ballId, std::string grabber);

    db_hydrangea_struct* GetHydrangeaByID(uint32_t id);
    uint32_t GetNextFightCD() const;
    uint32_t GetNextPushBallCD() const;
    uint32_t GetMyBallOpenCD() const;
    bool IsBallCanOpen() const;
    static bool IsSpecailBall(const db_hydrangea_struct* ball);

    std::vector<db_hydrangea_struct> balls;
    db_hydrangea_struct ownBall{};  ///< Id 0 when the player holds none.
    uint32_t nextThrowTime = 0;     ///< Server time.
    uint32_t nextGrabTime = 0;      ///< Server time.
    uint32_t changeCounter = 0;
    bool listChanged = false;  ///< A ball came or went.
    bool grabFought = false;   ///< The last grab has a fight to play.
    uint32_t pendingScene = kNothing;
    uint32_t openedCard = 0;  ///< What the last opened ball held.
    GrabNotice grabNotice;
    uint32_t ballsLeftToday = 0;
    uint32_t diamondCost = 0;  ///< The price of a paid opening that awaits its answer.

private:
    static bool _CheckSpecailBall(db_hydrangea_struct& ball);
};

}  // namespace QXGame
