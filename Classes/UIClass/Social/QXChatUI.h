// The chat window over the running scene: five channels of lines, and an input for the world, the guild or one
// private partner. A player's name in a line opens the player-link dialog, a card's its detail dialog.
#pragma once

#include <array>

#include "ChatData.h"
#include "DayTurn.h"
#include "QXChatChooseDialog.h"
#include "QXChatMsgCell.h"
#include "engine/Button.h"

class QXCostLabel;
class QXTableView;
class QXTextInputUI;

class QXChatUI : public engine::Layer, public QXChatMsgClickDelegate, public QXChatChooseDialogDelegate {
public:
    /// Opens on that channel. There is no open counter: a second call adds a second window.
    static QXChatUI* showDialog(Utility::EChatType channel);

    void SetSelectedType(Utility::EChatType channel);
    void UpdateInfo();
    void loadData();

    void onLinkClick(const std::string& kind, const std::string& value) override;
    void onChatChoosed(uint32_t roleId, int choice) override;

    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kNoChannel = -1;

    QXGame::EMsgType channel() const { return static_cast<QXGame::EMsgType>(m_current); }
    void onClose();
    void onSend();
    void onClear();
    void onTypeSelect(engine::Button* sender);
    void _updateSelectType();
    void _resetOpts();
    void _resetTip();
    void _setChatCostState();
    void _onCheckChange();
    /// Takes the world line's price once the line is on its way; false if the diamonds are short.
    bool canPayWorldLine() const;
    void payWorldLine();

    int m_current = kNoChannel;
    QXGame::EMsgType m_initial = QXGame::EMsgType::World;
    std::array<engine::Button*, 5> m_pTypeButtons{};
    engine::Label* m_pTip = nullptr;
    engine::Button* m_pSendButton = nullptr;
    QXTextInputUI* m_pTextInput = nullptr;
    QXTableView* m_pChatTable = nullptr;
    QXCostLabel* m_pWorldChatCost = nullptr;
    uint32_t m_shownChanges = 0;
    DayTurnWatch m_dayTurn;
    /// A world line was sent as the day turned: it goes once the new day's free lines have come.
    bool m_sendOnNewDay = false;
};
