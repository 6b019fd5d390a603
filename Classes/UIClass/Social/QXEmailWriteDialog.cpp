/*
 * Lets the player write a mail, checks it and sends it. The receiver is held as an id and a name:
 * opening with an id looks up the name, and an edited name looks up the id. Both the name box
 * losing its input and the send button bring the pair up to date before it is used. The dialog
 * closes itself only on a successful reply.
 */
#include "QXEmailWriteDialog.h"

#include "GameLogicInfo.h"
#include "MailRecords.h"
#include "NetMail.h"
#include "OwnRole.h"
#include "QXDirtyWordTable.h"
#include "QXHeadIcon.h"
#include "QXTextInputUI.h"
#include "Relations.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"
#include "TypingBoxes.h"

REGISTER_CLASS(QXEmailWriteDialog, "QXEmailWriteDialog.ccbi");

namespace {

constexpr int kTextNameHint = 113;
constexpr int kTextContentHint = 114;
constexpr int kTextNoName = 171;
constexpr int kTextNoContent = 172;
constexpr int kTextMindYourWords = 368;
constexpr int kTextNetworkError = 43;
constexpr int kWaitSend = 525;
constexpr int kInputFontSize = 14;
constexpr int kMostNameChars = 15;
constexpr int kMostContentChars = 90;
constexpr size_t kMostNameBytes = 15;
// Text of three-byte characters reaches this after 45 of them, well before the limit of 90
// characters.
constexpr size_t kMostTextBytes = 135;

}  // namespace

QXEmailWriteDialog* QXEmailWriteDialog::ShowDialog(uint32_t receiverId) {
    auto dialog = LoadLayout<QXEmailWriteDialog>();
    if (!dialog) return nullptr;
    // Must be set before the dialog joins the scene, because onEnter reads it to fill in the
    // receiver.
    dialog->m_receiverId = receiverId;
    return AddToScene(dialog, ZOrder::FlyText);
}

void QXEmailWriteDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pNameInput", m_pNameInput);
    layout.member("m_pDescInput", m_pDescInput);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.handler("onClose", &QXEmailWriteDialog::onClose);
    layout.handler("onSend", &QXEmailWriteDialog::onSend);
}

void QXEmailWriteDialog::onEnter() {
    ModalDialog::onEnter();
    m_pNameInput->textDelegate = this;
    PrepareLineInput(*m_pNameInput, {kInputFontSize, Text2(kTextNameHint), kMostNameChars, this});
    m_pDescInput->textDelegate = this;
    PreparePageInput(*m_pDescInput, {kInputFontSize, Text2(kTextContentHint), kMostContentChars, this});
    // The boxes take no more than the mail carries, so that what is sent is what was written.
    m_pNameInput->maxBytes = kMostNameBytes;
    m_pDescInput->maxBytes = kMostTextBytes;
    // With id 0 the name box is left for the player to type in.
    if (m_receiverId != 0) _setUserInfo(m_receiverId);
}

void QXEmailWriteDialog::showHead(const opponent_brief_info* player) {
    if (player && player->user_type != 0) {
        m_pHeadIcon->SetIcon(*player);
        Utility::setColorByGlam(m_pHeadIcon->getShowingIcon(), player->glamour);
    } else {
        // An empty record replaces the head of a receiver named before.
        m_pHeadIcon->SetIcon(opponent_brief_info{});
    }
}

// An id with no known role is kept while the name becomes empty, so the mail can still be sent by
// id alone.
void QXEmailWriteDialog::_setUserInfo(uint32_t roleId) {
    m_receiverId = roleId;
    const QXGame::SRoleBriefInfo* known = QXGame::Logic().sociaty().GetRoleInfoByID(roleId);
    m_receiverName = known ? known->brief.name.str() : std::string();
    if (known) m_pNameInput->setString(m_receiverName);
    showHead(known ? &known->brief : nullptr);
}

void QXEmailWriteDialog::_setUserInfo(const std::string& name) {
    m_receiverName = name;
    const QXGame::SRoleBriefInfo* known = QXGame::Logic().sociaty().GetRoleInfoByName(name);
    // A name that is not known locally gives id 0, and the mail then goes out with the name alone.
    m_receiverId = known ? known->brief.role_id : 0;
    showHead(known ? &known->brief : nullptr);
}

bool QXEmailWriteDialog::onFieldDetach(engine::TextField&) {
    // Looks up only when the text differs from the name last looked up. Without this test, a
    // receiver known by id but not by name would lose the id as soon as the box was left.
    if (m_pNameInput->getString() != m_receiverName) _setUserInfo(m_pNameInput->getString());
    return false;
}

void QXEmailWriteDialog::onSend() {
    // Repeated here because the name may have been edited without the box having been left yet.
    if (m_pNameInput->getString() != m_receiverName) _setUserInfo(m_pNameInput->getString());
    // Either an id or a name is enough; only a mail with neither is refused.
    if (m_receiverId == 0 && m_receiverName.empty()) return QXErrorPopUI::showErrorPop(Text2(kTextNoName));
    std::string content = m_pDescInput->getString();
    if (content.empty()) return QXErrorPopUI::showErrorPop(Text2(kTextNoContent));
    // The check is given a copy. A match stops the sending, and the player's text stays in the box
    // to be changed.
    if (QXDirtyWordTable::getInstance()->CheckWorld(content, '*'))
        return QXErrorPopUI::showErrorPop(Text2(kTextMindYourWords));

    mail_info mail{};
    mail.kind = mail_info::kFromPlayer;
    mail.receiver_id = m_receiverId;
    mail.sender_id = Player().GetRoleID();
    // Cut to the same byte limit as the box, since a name found by id did not pass through the
    // box's limit.
    mail.receiver_name.assign(social::FitBytes(m_receiverName, kMostNameBytes));
    mail.sender_name.assign(social::FitBytes(Player().record().name.view(), kMostNameBytes));
    mail.text.assign(social::FitBytes(m_pDescInput->getString(), kMostTextBytes));
    mail.state = mail_info::kNew;
    if (!AwaitReply(NetMail::RequestWriteMail(mail), this, kWaitSend))
        QXErrorPopUI::showErrorPop(Text2(kTextNetworkError));
}

void QXEmailWriteDialog::OnWaitingEnd(int) {
    // On a failure the dialog stays open with its text, so the player can send again.
    if (QXWaitingDialog::Result() == ResultCode::Success) removeFromParent();
}
