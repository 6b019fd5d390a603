// The daily rewards of the chosen ranking board: every place band's package, the place of the last settlement with
// its claim, or the time until the next settlement.
#pragma once

#include "CardInfoOnTap.h"
#include "ModalDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXLabelTTF;
class QXMicroCardUI;
class QXTableView;
struct RankRewardRecord;

class QXRankReward : public ModalDialog, public CardInfoOnTap {
public:
    static void ShowDialog();

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

    /// The seconds from that time of day to the next settlement at `hour`: a full day when it is that time now.
    static int SecondsToSettlement(int secondOfDay, int hour);
    /// The first band, in the table's order, that reaches down to the place; null for none.
    static const RankRewardRecord* BandOf(uint16_t place);

private:
    void onEnter() override;
    void onExit() override;
    void onClose();
    void onReward();
    void _reloadData();
    void _onTimeUp();
    bool showsCountdown() const;

    QXTableView* m_pRewardList = nullptr;
    QXLabelTTF* m_pTip = nullptr;
    engine::Label* m_pOrder = nullptr;
    engine::Label* m_pTipType = nullptr;
    engine::Button* m_pRewardButton = nullptr;
    engine::Sprite* m_pRewardFlag = nullptr;
    QXLabelTTF* m_pRewardName = nullptr;
    QXMicroCardUI* m_pReward1 = nullptr;
    QXMicroCardUI* m_pReward2 = nullptr;

    int m_countdown = 0;
};
