// The victory pop-up: it hands over the tutorial's two rescue rewards, and sums up what an activity has paid.
#pragma once

#include "engine/Node.h"

class QXRewardOverDialogDelegate {
public:
    virtual ~QXRewardOverDialogDelegate() = default;
    virtual void onRewardOver(int type) = 0;
};

enum ETaskRewardType : int {
    kTaskRewardGuide = 0,
    kTaskRewardLuckyViewer,
    kTaskRewardMvp,
    kTaskRewardTyrantSummary,
    kTaskRewardGuardFight,
    kTaskRewardGuardFinished,
    kTaskRewardSpending,
    kTaskRewardLastHit,
    kTaskRewardTyrantChallenge,
    kTaskRewardSweep,
    kTaskRewardRecharge,
};

class QXGuidTaskRewardDialog : public engine::Layer {
public:
    /// False, with nothing shown, when asked for a guide reward while none is due.
    static bool ShowDialog(QXRewardOverDialogDelegate* delegate, int type, int value = 0);
};
