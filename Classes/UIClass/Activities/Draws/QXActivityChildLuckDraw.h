// The child lucky draw, a scene of its own: the light of the turn table runs to the prize that the server named, and
// the puzzle pieces that the draws give are traded for children.
#pragma once

#include <array>

#include "CardInfoOnTap.h"
#include "DayTurn.h"
#include "DrawGate.h"
#include "LightRun.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivityChildLuckDraw : public engine::Layer, public CardInfoOnTap, public QXYesNoDialogDelegate {
public:
    static void ShowDialog();
    static engine::Ref<QXActivityChildLuckDraw> CreateLayer() { return LoadLayout<QXActivityChildLuckDraw>(); }

    void OnCardClicked(engine::Node* widget, ECardUIType kind) override;
    void onYesNoChoose(bool yes, int tag) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr size_t kMostExchanges = 256;

    void onEnter() override;
    void onExit() override;

    void DelayRequest();
    void _askAgainIfDue();
    void onGo();
    void onClose();
    void _endDelay();
    void _UpdateTime();
    void _showTime();
    void _UpdateHavenum(uint32_t card);
    void _loadDatas();
    void _updateInfos();
    void _onChild(int entry);
    /// Redraws after any reply of the draw, also one whose wait another screen took over.
    void _followState();
    void _afterDraw(int result);

    QXTableView* m_pLuckList = nullptr;
    QXLabelTTF* m_pLastTime = nullptr;
    QXTableView* m_ChildList = nullptr;

    LightRun m_run;
    std::array<int, kMostExchanges> m_needed{};
    std::array<int, kMostExchanges> m_owned{};
    int m_secondsLeft = 0;
    uint32_t m_lastDrawn = 0;
    uint32_t m_seenChanges = 0;
    DrawGate m_gate;
    DayTurnWatch m_dayTurn;
    bool m_waiting = false;
    bool m_drawOut = false;
    /// The day turned while a draw or an answer was under way: its free draws are asked for once that is over.
    bool m_askAgain = false;
    bool m_over = false;
};
