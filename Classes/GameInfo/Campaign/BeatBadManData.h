// The ladder of bad men, each fought with the help of another player's girl.
#pragma once

#include <cstdint>
#include <vector>

#include "PassStars.h"

namespace QXGame {

/// There is one ladder.
enum class EBadManType { All };

class BeatBadManData : public PassStars {
public:
    void ResetData() { *this = {}; }

    /// Lists the bad men beaten so far and the next one.
    void ReloadBadMan(EBadManType type = EBadManType::All);

    /// Asks for new helpers when few are left; true when the request went out.
    bool CheckGetHelper();
    void UpdateHelper(const helper_list& list) { helpers = list.helpers; }
    /// Null when the helpers have changed under the choice.
    const helper_info* GetChosenHelper() const;

    bool RequestBeatMan(uint32_t badManIndex, uint32_t helperIndex);
    /// A helper serves for one fight.
    void OnBeatManOver(uint32_t unused = 0);

    std::vector<uint32_t> badMen;
    std::vector<helper_info> helpers;
    uint32_t chosenBadMan = 0;
    uint32_t chosenHelper = 0;
    uint32_t chosenFightType = 0;
    VictoryTypeEnum askedPassStars = kRescueVictory;  ///< Whose stars the next reply brings.
};

}  // namespace QXGame
