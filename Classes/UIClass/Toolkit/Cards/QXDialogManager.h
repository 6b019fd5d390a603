// Owns the one instance of each card dialog and of the reward view, and is the only way to show them.
#pragma once

#include "QXCardRewardDialog.h"
#include "QXDialog.h"

class Card;
class QXGirlCardDialog;
class QXPropCardDialog;
class QXSlaveCardDialog;
class QXStarUpDialog;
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
    QXDialogManager();
    void _Init();
    void _Uninit();
    /// `card` is a template id or an owned card.
    template <class Shown>
    bool show(Shown card, int cardType, ECardDialogType type, QXDialogDelegate* delegate);

    engine::Ref<QXGirlCardDialog> m_girlDialog;
    engine::Ref<QXPropCardDialog> m_propDialog;
    engine::Ref<QXSlaveCardDialog> m_slaveDialog;
    engine::Ref<QXStarUpDialog> m_starUpDialog;
    engine::Ref<QXCardRewardDialog> m_rewardView;
};
