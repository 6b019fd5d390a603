// One page for the activities that need no list: the house speculation and the spectating on the investment map,
// with their countdown, area and prizes, and the forum with its web page.
#pragma once

#include "CardInfoOnTap.h"
#include "Toolkit.h"

class QXLabelTTF;

class QXActivitySimpleUI : public engine::Layer, public CardInfoOnTap {
public:
    static engine::Ref<QXActivitySimpleUI> CreateLayer(int type);

    /// For the info dialog: the state known now, no request, no countdown and no Go.
    void setForInfo(int type);
    /// Once the event's state is known.
    void drawPage();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;
    void requestState(bool withSpinner);
    void onTick();
    void showDrops(uint32_t dropRule);
    void onGo();

    engine::Label* m_pTip = nullptr;
    engine::Label* m_pTimer = nullptr;
    QXLabelTTF* m_pTitle = nullptr;
    QXLabelTTF* m_pContent = nullptr;
    engine::Node* m_pCardLayer = nullptr;
    engine::Button* m_pGoButton = nullptr;
    engine::Button* m_pGoBBSButton = nullptr;
    engine::Button* m_pGoGameStragy = nullptr;

    int m_type = 0;
    uint32_t m_seenCounter = 0;
    uint32_t m_shownDropRule = 0;
    uint32_t m_lastSeconds = 0;
    bool m_pending = false;
    bool m_askAgain = false;  ///< The countdown ran out, and the state is still to be asked for.

    bool m_forInfo = false;
    bool m_ticking = false;
};
