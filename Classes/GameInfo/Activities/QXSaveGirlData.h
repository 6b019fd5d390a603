// The rescue event against a lothario, and the stars of the rescue campaign.
#pragma once

#include <cstdint>
#include <vector>

#include "PassStars.h"

namespace QXGame {

class QXSaveGirlData : public PassStars {
public:
    void ResetData() { *this = {}; }

    void UpdateData(const lothario_data& data);
    /// Reads the outcome from the fight record, so the fight must have been built.
    void ProcessFightRes(const fight_lothario_res& reply);
    void ProcessReward(const CommonReward& reward);

    void UpdateTime();
    uint32_t GetCDTime() const { return lothario.cooldown; }

    lothario_data lothario{};
    uint32_t stamp = 0;
    uint8_t rewardKind = 0;
    std::vector<uint32_t> rewardCards;
    uint32_t lossStreak = 0;
    uint32_t lastStreak = 0;  ///< The losses that came before the last win.
    bool won = false;
    uint32_t newStars = 0;  ///< Of the walk's last fight, until the rescue map has shown them.
};

}  // namespace QXGame
