// The little popup over a player's name in a chat line: a private chat with him, or a friend request.
#pragma once

#include <cstdint>

#include "QXWaitingDialog.h"
#include "engine/Label.h"

class QXChatChooseDialogDelegate {
public:
    enum Choice { kPrivateChat = 1, kFriendAdded = 2 };

    virtual ~QXChatChooseDialogDelegate() = default;
    virtual void onChatChoosed(uint32_t roleId, int choice) = 0;
};

class QXChatChooseDialog : public engine::Layer, public QXWaitingDialogDelegate {
public:
    QXChatChooseDialog();
    static QXChatChooseDialog* ShowDialog(uint32_t roleId, QXChatChooseDialogDelegate* delegate);

    void OnWaitingEnd(int waitId) override;
    void bind(engine::Binder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void _setInfo(uint32_t roleId);
    void onChat();
    void onAddFriend();

    engine::Label* m_pRoleName = nullptr;
    uint32_t m_roleId = 0;
    engine::Weak<QXChatChooseDialogDelegate> m_delegate;
};
