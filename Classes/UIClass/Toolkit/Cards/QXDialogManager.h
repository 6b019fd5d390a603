// Owns the one instance of each card dialog and of the reward view, and is the only way to show them.
#pragma once

#include "QXCardRewardDialog.h"
#include "QXDialog.h"

class Card;
enum class EStarUpTipType;

class QXDialogManager {
public:
    static QXDialogManager& GetSingletion();

    // Each answers whether a dialog was shown.
    bool ShowCardDialog(uint32_t templateId, ECardDialogType type = ECardDialogType::CloseOnly,
                        QXDialogDelegate* delegate = nullptr);
    bool ShowCardDialog(Card* card, ECardDialogType type = ECardDialogType::CloseOnly,
                        QXDialogDelegate* delegate = nullptr);
    bool ShowUpStar(uint32_t templateId, EStarUpTipType tip, QXDialogDelegate* delegate);
    bool ShowCardReward(uint32_t templateId, QXCardRewardDialogDelegate* delegate = nullptr);

private:
    QXDialogManager() { _Init(); }
    void _Init();
    void _Uninit();

    engine::Ref<QXCardRewardDialog> m_rewardView;
};
