/*
 * Draws one mail as a table row and sends the request to take what it carries. The row keeps only
 * the mail's id, so drawing, taking and refreshing each look the record up again. Both ends of the
 * request are reported to a weakly held delegate, which is tested before each call.
 */
#include "QXEmailCell.h"

#include "EmailData.h"
#include "GameLogicInfo.h"
#include "ListRows.h"
#include "NetMail.h"
#include "QXHeadIcon.h"
#include "SociatyData.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXEmailCell, "QXEmailCell.ccbi");

namespace {

constexpr int kTextNothingToTake = 173;
constexpr int kWaitTake = 526;

}  // namespace

engine::Ref<QXEmailCell> QXEmailCell::CreateCard(uint32_t mailId) {
    auto row = LoadLayout<QXEmailCell>();
    if (row) row->setInfo(mailId);
    return row;
}

void QXEmailCell::bind(engine::Binder& layout) {
    layout.member("m_pBackItem", m_pBackItem);
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pSelectImage", m_pSelectImage);
    layout.member("m_pName", m_pName);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pReadFlag", m_pReadFlag);
    layout.member("m_pRewardButton", m_pRewardButton);
    layout.handler("onClicked", &QXEmailCell::onClicked);
    layout.handler("onReward", &QXEmailCell::onReward);
}

// Also redraws a row already on screen. For an id with no mail the whole card layer is hidden and
// the fields below stay as they were.
void QXEmailCell::setInfo(uint32_t mailId) {
    m_mailId = mailId;
    const mail_info* mail = QXGame::Logic().mail().GetMailByID(mailId);
    m_pCardLayer->setVisible(mail != nullptr);
    if (!mail) return;
    m_pName->setText(mail->sender_name.view());
    m_pContent->setText(mail->text.view());
    m_pReadFlag->setVisible(mail->state == mail_info::kNew);
    m_pRewardButton->setVisible(mail->awaitsTaking());

    const QXGame::SRoleBriefInfo* sender = QXGame::Logic().sociaty().GetRoleInfoByID(mail->sender_id);
    if (sender && sender->brief.user_type != 0) {
        m_pHeadIcon->SetIcon(sender->brief);
        Utility::setColorByGlam(m_pHeadIcon->getShowingIcon(), sender->brief.glamour);
    } else {
        // A sender who is unknown or has user type 0 gets an empty record, so a redrawn row does
        // not keep an earlier head.
        m_pHeadIcon->SetIcon(opponent_brief_info{});
    }
}

void QXEmailCell::SetClickable(bool clickable) {
    m_clickable = clickable;
    m_pBackItem->setEnabled(clickable);
}

void QXEmailCell::SetSelected(bool selected) {
    m_selected = selected;
    ShowSelectionMark(m_pSelectImage, selected);
}

void QXEmailCell::OnPressIn() {
    m_pBackItem->setColor(kPressedTint);
}

void QXEmailCell::OnPressUp() {
    m_pBackItem->setColor(engine::kWhite);
}

void QXEmailCell::onReward() {
    const mail_info* mail = QXGame::Logic().mail().GetMailByID(m_mailId);
    // The mail may have been deleted or emptied since the row was drawn.
    if (!mail || !mail->awaitsTaking()) return QXErrorPopUI::showErrorPop(Text2(kTextNothingToTake));
    // The delegate is told only if the request went out; otherwise it would hold for a reply that
    // is not coming.
    if (AwaitReply(NetMail::RequestAdoptMail(m_mailId), this, kWaitTake) && m_adoptDelegate)
        m_adoptDelegate->onEmailAdoptSent();
}

void QXEmailCell::OnWaitingEnd(int waitId) {
    if (waitId != kWaitTake) return;
    // Comes before the result is tested, because a refused request must release the delegate's
    // hold too.
    if (m_adoptDelegate) m_adoptDelegate->onEmailAdoptEnded();
    if (QXWaitingDialog::Result() != ResultCode::Success) return;
    setInfo(m_mailId);
    if (m_adoptDelegate) m_adoptDelegate->onEmailAdopt(m_mailId);
}
