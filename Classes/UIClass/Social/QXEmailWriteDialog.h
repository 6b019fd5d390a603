// A new mail to a player, known by id or typed by name.
#pragma once

#include <string>

#include "ModalDialog.h"
#include "QXWaitingDialog.h"
#include "SharedRecords.h"
#include "engine/TextField.h"

class QXHeadIcon;
class QXTextInputUI;

// Takes part both as the text boxes' delegate and as the receiver of the sending reply.
class QXEmailWriteDialog : public ModalDialog, public engine::TextFieldDelegate, public QXWaitingDialogDelegate {
public:
    static QXEmailWriteDialog* ShowDialog(uint32_t receiverId);

    bool onFieldDetach(engine::TextField& field) override;
    void OnWaitingEnd(int waitId) override;
    void bind(engine::Binder& layout) override;

protected:
    void onEnter() override;

private:
    void _setUserInfo(uint32_t roleId);
    // For a typed name; replaces the id as well, with 0 if the name is not known.
    void _setUserInfo(const std::string& name);
    void showHead(const opponent_brief_info* player);
    void onSend();
    void onClose() { removeFromParent(); }

    QXTextInputUI* m_pNameInput = nullptr;
    QXTextInputUI* m_pDescInput = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;
    // 0 means that no id is known and only the name identifies the receiver.
    uint32_t m_receiverId = 0;
    // The name last looked up; comparing the box with it shows whether the player has edited it.
    std::string m_receiverName;
};
