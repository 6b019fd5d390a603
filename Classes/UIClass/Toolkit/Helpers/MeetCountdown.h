// Shows how long a met girl or a child will stay, and sees off those whose time is up.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

class QXProgressBar;

namespace Utility {

enum CountdownKind : uint8_t { kChildCountdown = 1, kGirlCountdown = 2, kFixedFlag = 3 };

struct MeetCountdownStruct {
    uint8_t kind = kGirlCountdown;
    int secondsLeft = 0;
    bool onlyIfChanged = false;
    QXProgressBar* progressBar = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Sprite* flagIcon = nullptr;
};

/// The flag for the time left, whose number goes to `shownIndex`. Empty if `onlyIfChanged` and it is shown already.
engine::Frame getGirlFlagIconByCountdown(uint32_t seconds, bool onlyIfChanged, int& shownIndex, uint8_t kind);
engine::Frame getChildFlagIconByCountdown(uint32_t seconds, bool onlyIfChanged, int& shownIndex, uint8_t kind);

void loadMeetCountdown(const MeetCountdownStruct& countdown, int& shownIndex);

/// Opens a farewell dialog for each met girl who has left since the last call.
void popupExpireMGirl();
/// Children leave without a word.
inline void popupExpireChild() {}

}  // namespace Utility
