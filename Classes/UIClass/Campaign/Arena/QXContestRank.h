// The contest's ranking: the player's place, the time until the round ends or the next opens, the ranking with
// medals for the first three, and the reward of every place band.
#pragma once

#include "engine/Label.h"

class QXTableView;

class QXContestRank : public engine::Layer {
public:
    static void ShowDialog();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void onClose();
    void onReward();
    void _initUI();
    void _reloadData();
    void _onTimer();

    engine::Label* m_pMyRank = nullptr;
    QXTableView* m_pRankList = nullptr;
    engine::Label* m_pActivityState = nullptr;
    engine::Label* m_pTimeCounter = nullptr;
    QXTableView* m_pRewardList = nullptr;
};
