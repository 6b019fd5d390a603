// The festival's ranking: the player's props and rank, the leading collectors, the rank rewards and the time left.
// A scene of its own.
#pragma once

#include "Toolkit.h"

class QXLabelTTF;

class QXFestival : public engine::Layer {
public:
    static bool ShowDialog();
    static void CleanSceneRef();

    /// Once the ranking is known.
    void _reloadData();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void DelayRequest();
    void _initUI();
    void _onTimer();
    void onRule();

    engine::Label* m_pMyRank = nullptr;
    QXTableView* m_pRankList = nullptr;
    QXLabelTTF* m_pGoodTip = nullptr;
    engine::Label* m_pTimeCounter = nullptr;
    QXTableView* m_pRewardList = nullptr;
    QXLabelTTF* m_pLeftGoodName = nullptr;
    QXLabelTTF* m_pTotalGoodName = nullptr;
    QXLabelTTF* m_pLeftGoodNum = nullptr;
    QXLabelTTF* m_pTotalGoodNum = nullptr;

    int m_countdown = 0;
};
