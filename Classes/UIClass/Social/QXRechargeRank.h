// The recharge ranking: the countdown of its activity, the player's own place, the top of the ranking and what each
// range of places wins. Asked again whenever the player recharges while it is open.
#pragma once

#include <vector>

#include "QXWaitingDialog.h"
#include "RankingRow.h"
#include "engine/Label.h"

class QXLabelTTF;
class QXMicroCardUI;
class QXTableView;

class QXRechargeRank : public engine::Layer, public QXWaitingDialogDelegate {
public:
    static bool ShowDialog();

    void DelayRequest();
    /// Shows the ranking and the reward tiers as the state has them.
    void _reloadData();
    void _initUI();
    void OnWaitingEnd(int waitId) override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onClose();
    void onReward();
    void onRank();
    void _onTimer();
    void showCountdown();

    engine::Label* m_pMyRank = nullptr;
    QXTableView* m_pRankList = nullptr;
    engine::Label* m_pTimeCounter = nullptr;
    QXTableView* m_pRewardList = nullptr;
    std::vector<uint32_t> m_rewardKeys;
    int m_countdown = 0;
    uint32_t m_notedRecharge = 0;
    bool m_pending = false;
};

class QXRechargeRankCell : public RankingRow {
public:
    static engine::Ref<QXRechargeRankCell> CreateCell(int index);

    void SetInfo(int index);
};

class QXRechargeRankRewardCell : public GiftRow {
public:
    /// `nextKey` is the last place of the better tier after it in the list, 0 for the best.
    static engine::Ref<QXRechargeRankRewardCell> CreateCell(uint32_t key, uint32_t nextKey);

    void SetInfo(uint32_t key, uint32_t nextKey);
    void bind(engine::Binder& layout) override;

private:
    QXMicroCardUI* m_pRewardCard1 = nullptr;
    QXMicroCardUI* m_pRewardCard2 = nullptr;
    QXLabelTTF* m_pDesc = nullptr;
};
