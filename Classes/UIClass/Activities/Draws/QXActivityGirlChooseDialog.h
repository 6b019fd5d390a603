// After a won guild war the server may offer a girl: the pop-up shows the group's reward and her card and asks whether
// to court her. Accepting rolls two digits, whose value the server chose; the pop-up only flips them first.
#pragma once

#include <array>

#include "ChangeCounter.h"
#include "Toolkit.h"

class QXDynamicCardUI;
class QXLabelTTF;
class QXProgressBar;

class QXActivityGirlChooseDialog : public ModalDialog {
public:
    static constexpr int kOfferSeconds = 30;
    /// Left untouched, the pop-up rolls by itself with this much time to go.
    static constexpr int kRollsByItselfAt = 4;

    /// Shows the stored offer, unless its time has run out.
    static void ShowDialog();

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;

    void _InitData();
    void _InitUIs();
    void _onTime();
    void _onSetRandom();
    void _loadChat();
    void onYes();
    void onNo();

    QXLabelTTF* m_pTipText1 = nullptr;
    QXLabelTTF* m_pTipText2 = nullptr;
    engine::Node* m_pRandomLayer = nullptr;
    QXLabelTTF* m_pGiveUp = nullptr;
    QXLabelTTF* m_pWaitingTip = nullptr;
    QXProgressBar* m_pProgressBar = nullptr;
    QXDynamicCardUI* m_pDynamicCard = nullptr;
    engine::Button* m_pButton1 = nullptr;
    engine::Button* m_pButton2 = nullptr;
    engine::Label* m_pNumber1 = nullptr;
    engine::Label* m_pNumber2 = nullptr;
    QXTableView* m_pChatTable = nullptr;

    int m_secondsLeft = 0;
    int m_lastTick = 0;
    uint32_t m_reward = 0;
    uint32_t m_girlCard = 0;
    int m_tens = 0, m_units = 0;
    uint8_t m_roll = 0;
    QXGame::ChangeCounter m_seenChat;
    int m_fakeFlips = 0;
    bool m_chosen = false;
};
