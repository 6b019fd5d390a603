// The victory pop-up: it hands over the tutorial's two rescue rewards, and sums up what an activity has paid.
#pragma once

#include <vector>

#include "ShownCard.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXNoTouchLayer;
class QXTableView;

class QXRewardOverDialogDelegate {
public:
    virtual ~QXRewardOverDialogDelegate() = default;
    // Gets the type the dialog was opened with, just before the dialog is removed. It is not
    // called when the claim of a guide reward could not be started.
    virtual void onRewardOver(int type) = 0;
};

// The numbers matter: ShowDialog refuses those below kTaskRewardGuide, and the text table is asked
// by them, so a new type in the middle would shift the texts of those after it.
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

    void bind(engine::Binder& layout) override;

    // Public because the file-local helpers that build the prize lists and cells have to name it.
    struct Prize {
        ShownCard card;
        // Stays 1 for sources that list cards without amounts.
        int count = 1;
    };

private:
    void onEnter() override;
    void onExit() override;
    void setInfo(int type, int value);
    void showReward();
    void onAdapt();
    void finish();

    QXNoTouchLayer* m_noTouchLayer = nullptr;
    engine::Node* m_rootLayer = nullptr;
    engine::Node* m_pWinTitle = nullptr;
    engine::Sprite* m_pWinLight = nullptr;
    engine::Sprite* m_pWinGround = nullptr;
    engine::Label* m_pWinWord = nullptr;
    engine::Node* m_pWinLayer = nullptr;
    engine::Label* m_pRewardTip = nullptr;
    engine::Label* m_pTaskDesc = nullptr;
    engine::Label* m_pCardTip = nullptr;
    QXTableView* m_pRewardTable = nullptr;
    engine::Button* m_pRewardButton = nullptr;

    engine::Weak<QXRewardOverDialogDelegate> m_delegate;
    int m_type = kTaskRewardGuide;
    // Worked out from the rescue progress for every type, and so possibly outside 1 to 2, but used
    // only when m_type is kTaskRewardGuide.
    int m_guideReward = 0;
    std::vector<Prize> m_prizes;
};
