/*
 * Offers two actions on one player, held by role id, and reports the choice to a weakly held
 * delegate. A private chat is settled at once; a friend request goes to the server, and the dialog
 * stays until OnWaitingEnd brings the result. A touch that the buttons do not take closes it
 * without a report.
 */
#include "QXChatChooseDialog.h"

#include "ChatData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "Relations.h"
#include "Toolkit.h"

REGISTER_CLASS(QXChatChooseDialog, "QXChatChooseDialog.ccbi");

namespace {

constexpr int kTextPlayer = 269;
constexpr int kTextAdded = 152;
/// The friend toast never names the player.

}  // namespace

QXChatChooseDialog* QXChatChooseDialog::ShowDialog(uint32_t roleId, QXChatChooseDialogDelegate* delegate) {
    auto dialog = LoadLayout<QXChatChooseDialog>();
    if (!dialog) return nullptr;
    dialog->_setInfo(roleId);
    dialog->m_delegate = delegate;
    return AddToScene(dialog, ZOrder::Bubble);
}

void QXChatChooseDialog::bind(engine::Binder& layout) {
    layout.member("m_pRoleName", m_pRoleName);
    layout.handler("onChat", &QXChatChooseDialog::onChat);
    layout.handler("onAddFriend", &QXChatChooseDialog::onAddFriend);
}

// Registered before its buttons, which therefore take the touches on them.
QXChatChooseDialog::QXChatChooseDialog() {
    enableTouch(engine::kControlPriority);
    setModal(true);
}

void QXChatChooseDialog::_setInfo(uint32_t roleId) {
    // A player not heard of only loses the name line: the id is kept, so both buttons still work
    // for him.
    const std::optional<opponent_brief_info> player = social::HeardOf(roleId);
    m_pRoleName->setVisible(player.has_value());
    if (player) m_pRoleName->setText(Text2(kTextPlayer, player->name.view()));
    m_roleId = roleId;
}

void QXChatChooseDialog::onChat() {
    if (m_roleId != 0) {
        // Set before the delegate is called, so that the delegate already finds the new partner in
        // the chat data.
        QXGame::Center().chat().privatePartnerId = m_roleId;
        if (m_delegate) m_delegate->onChatChoosed(m_roleId, QXChatChooseDialogDelegate::kPrivateChat);
    }
    removeFromParent();
}

void QXChatChooseDialog::onAddFriend() {
    if (m_roleId == 0) return removeFromParent();
    social::AskFriendship(m_roleId, this, social::kWaitAddFriend);
}

void QXChatChooseDialog::OnWaitingEnd(int) {
    if (QXWaitingDialog::Result() == ResultCode::Success) {
        QXErrorPopUI::showPop(Text2(kTextAdded), EPopMsgType::Success);
        if (m_delegate) m_delegate->onChatChoosed(m_roleId, QXChatChooseDialogDelegate::kFriendAdded);
    }
    // Closes after a failure too, and comes last because removal may destroy the dialog while
    // m_roleId and m_delegate are still needed above.
    removeFromParent();
}

bool QXChatChooseDialog::onTouchBegan(const engine::Touch&) {
    // Claiming the touch is what makes onTouchEnded follow, and that closes the popup.
    return true;
}

void QXChatChooseDialog::onTouchEnded(const engine::Touch&) {
    removeFromParent();
}
