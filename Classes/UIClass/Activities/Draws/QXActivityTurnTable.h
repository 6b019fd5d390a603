// The activity centre's turn table: a light runs round eight prizes and stops on the one that the server named, and
// only then is the draw asked for. Beside it, the seven days of the festival and the latest wins of everybody.
#pragma once

#include "CardInfoOnTap.h"
#include "DayTurn.h"
#include "DrawGate.h"
#include "LightRun.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityTurnTable : public engine::Layer, public CardInfoOnTap {
public:
    static engine::Ref<QXActivityTurnTable> CreateLayer() { return LoadLayout<QXActivityTurnTable>(); }

    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;

    void DelayRequest();
    void onGo();
    void _endDelay();
    void _loadDatas();
    void _updateInfos();
    /// Redraws after any reply of the wheel, also one whose wait another screen took over.
    void _followState();
    void _afterReply(int result);

    QXTableView* m_pDayList = nullptr;
    QXTableView* m_pLuckList = nullptr;
    QXLabelTTF* m_pRuleTip = nullptr;

    LightRun m_run;
    uint32_t m_seenChanges = 0;
    DrawGate m_gate;
    DayTurnWatch m_dayTurn;
    bool m_waiting = false;
};
