/*
 * Shows one of two mail lists as a snapshot of ids and carries out what the player does with the
 * chosen mail. A timer compares the mail data's change counter with the one noted at the last
 * build and rebuilds the list when they differ. Requests report back through OnWaitingEnd, and
 * m_waiting holds off the rebuild while a deletion or a taking is under way. Clearing runs as a
 * chain of deletions, during which m_clearing also blocks closing, replying and the option
 * buttons.
 */
#include "QXEmailUI.h"

#include <algorithm>

#include "DialogCover.h"
#include "EmailData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetMail.h"
#include "OwnRole.h"
#include "QXEmailWriteDialog.h"
#include "Relations.h"
#include "Toolkit.h"

REGISTER_CLASS(QXEmailUI, "QXEmailUI.ccbi");

namespace {

enum WaitId { kWaitDelete = 524, kWaitAddFriend = 525, kWaitClear = 624 };
constexpr int kAskDelete = 1;

constexpr int kTextNotOnYourself = 107;
constexpr int kTextAdded = 152;
constexpr int kTextUnread = 165;
constexpr int kTextToTake = 166;
constexpr int kTextAskDelete = 174;

constexpr const char* kCheck = "mail-check";
constexpr float kCheckSeconds = 1;
constexpr int kCardPitch = 135;
constexpr float kCaptionLift = 5;

QXGame::EmailData& Mail() {
    return QXGame::Logic().mail();
}

// Any tab other than kSystemMail reads the player mails.
const std::vector<mail_info>& MailsOf(int tab) {
    return tab == kSystemMail ? Mail().systemMails : Mail().playerMails;
}

void SaveMail() {
    QXGame::Center().SaveGameLogicInfo(QXGame::ESaveDataFlag::Mail);
}

// Indexed like m_pTypeButtons: entry 0 belongs to tab 1, entry 1 to tab 2.
const char* const kCaptions[] = {"ShouJianXiang", "XiTong"};

}  // namespace

bool QXEmailUI::showDialog(EEamilType tab) {
    auto mailbox = LoadLayout<QXEmailUI>();
    if (!mailbox) return false;
    mailbox->m_initial = tab;
    return PushScene(engine::Scene::with(mailbox));
}

void QXEmailUI::bind(engine::Binder& layout) {
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.members("m_pTypeText", m_pTypeTexts);
    layout.members("m_pOptButton", m_pOptButtons);
    layout.member("m_pVisitButton1", m_pVisitButton1);
    layout.member("m_pTip", m_pTip);
    layout.member("m_pCardTable", m_pCardTable);
    layout.member("m_pNoCardText", m_pNoCardText);
    layout.handler("onClose", &QXEmailUI::onClose);
    layout.handler("onReply", &QXEmailUI::onReply);
    layout.handler("onOpt", &QXEmailUI::onOpt);
    layout.handler("onTypeSelect", &QXEmailUI::onTypeSelect);
}

void QXEmailUI::onLoaded() {
    // Read before a caption is first lifted, since each later position is worked out from this
    // height.
    m_captionY = m_pTypeTexts[0]->position().y;
}

void QXEmailUI::onEnter() {
    Mail().RequestMails();
    // On a first entry m_current is 0 and the requested tab is opened. On a return the same tab is
    // passed, SetSelectedType leaves at once, and the list and selection stay until the timer sees
    // a change.
    SetSelectedType(m_current == 0 ? m_initial : m_current);
    every(kCheck, kCheckSeconds, [this](float) { _onCheckUpdate(); });
}

void QXEmailUI::onExit() {
    cancel(kCheck);
}

void QXEmailUI::SetSelectedType(int tab) {
    if (tab == m_current) return;
    m_selected = -1;
    // Values below the first tab are raised to it: 0 asked for while tab 2 is shown gives tab 1.
    m_current = std::max(tab, static_cast<int>(kInbox));
    _updateSelectType();
}

void QXEmailUI::onTypeSelect(engine::Button* sender) {
    if (sender) SetSelectedType(sender->tag());
}

// Rebuilds the list from the current mail data. The selection is dropped because it is an index,
// and the same index may now mean another mail.
void QXEmailUI::_updateSelectType() {
    m_selected = -1;
    // Noted with the snapshot, so the timer does not rebuild again for changes already shown here.
    m_shownChanges = Mail().changes().value();
    m_shownIds.clear();
    for (const mail_info& mail : MailsOf(m_current)) m_shownIds.push_back(uint32_t{mail.mail_id});
    _updateTip();
    m_pCardTable->Show(
        m_shownIds, {.pitch = kCardPitch},
        [this](uint32_t id) {
            auto row = QXEmailCell::CreateCard(id);
            if (row) {
                row->SetAdoptDelegate(this);
                // The row's own click handler is empty; picking a mail goes through the table
                // callback below.
                row->SetClickable(false);
            }
            return engine::Ref<QXTableCellView>(row);
        },
        [this](const uint32_t& id) {
            // An id no longer in the list gives an index equal to its size, which onCellClicked
            // turns into -1, no selection.
            const auto at = std::ranges::find(m_shownIds, id);
            onCellClicked(static_cast<int>(at - m_shownIds.begin()));
        });
    m_pNoCardText->setVisible(m_shownIds.empty());
    for (size_t i = 0; i < m_pTypeButtons.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == m_current;
        ShowTab(m_pTypeButtons[i], chosen);
        // For the second button when chosen this gives "Connection.plist:conXiTongLiang.png".
        m_pTypeTexts[i]->setPicture(std::string("Connection.plist:con") + kCaptions[i] +
                                    (chosen ? "Liang.png" : "An.png"));
        // Set from the stored height, not the present one, so repeated rebuilds do not add up the
        // lift.
        m_pTypeTexts[i]->setY(m_captionY + (chosen ? kCaptionLift : 0));
    }
    showButtons();
}

void QXEmailUI::showButtons() {
    const bool chosen = m_selected >= 0;
    m_pVisitButton1->setEnabled(chosen);
    m_pOptButtons[0]->setEnabled(chosen);
    m_pOptButtons[1]->setEnabled(chosen);
    // Clearing works on the whole mailbox and needs no selected row.
    m_pOptButtons[2]->setEnabled(true);
}

void QXEmailUI::_updateTip() {
    // Mail with something to take goes before unread mail; the unread count shows only when
    // nothing is left to take.
    const uint32_t toTake = Mail().attachmentCount();
    m_pTip->setText(toTake > 0 ? Text2(kTextToTake, toTake) : Text2(kTextUnread, Mail().unreadCount()));
}

void QXEmailUI::_onCheckUpdate() {
    // Mail that comes while a dialog is in front waits for it: rows built under it would take its taps.
    if (m_waiting || m_clearing || IsUnderDialog(*m_pCardTable)) return;
    // A change skipped by the return above is not lost: the counters still differ at a later tick.
    if (Mail().changes().value() != m_shownChanges) _updateSelectType();
}

// Null when nothing is selected, and also when the mail has gone from the data since the snapshot
// was made.
const mail_info* QXEmailUI::selected() {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_shownIds.size())) return nullptr;
    return Mail().GetMailByID(m_shownIds[m_selected]);
}

void QXEmailUI::onCellClicked(int index) {
    // The old mark must go before m_selected changes, as the old row is found through it.
    if (auto* before = m_pCardTable->CellOfEntry(m_selected)) before->SetSelected(false);
    m_selected = index >= 0 && index < static_cast<int>(m_shownIds.size()) ? index : -1;
    if (auto* row = m_pCardTable->CellOfEntry<QXEmailCell>(m_selected)) {
        row->SetSelected(true);
        const uint32_t id = m_shownIds[m_selected];
        // The server is told, and the row and tip are redrawn, only when OpenMail reports true.
        if (Mail().OpenMail(id)) {
            NetMail::RequestOpenMail(id);
            row->setInfo(id);
            _updateTip();
        }
    }
    showButtons();
}

void QXEmailUI::onOpt(engine::Button* sender) {
    if (m_clearing) return;
    if (sender == m_pOptButtons[2]) {
        // A chain ended by a refusal leaves its remaining ids behind, so the list is emptied
        // before it is filled.
        m_toClear.clear();
        Mail().GetClearMails(m_toClear);
        if (!m_toClear.empty()) {
            m_clearing = true;
            clearNext();
        }
        return;
    }
    const mail_info* mail = selected();
    if (!mail) return;
    if (sender == m_pOptButtons[0]) {
        const uint32_t writer = mail->sender_id;
        if (writer == Player().GetRoleID()) return QXErrorPopUI::showErrorPop(Text2(kTextNotOnYourself));
        social::AskFriendship(writer, this, kWaitAddFriend);
    } else if (sender == m_pOptButtons[1]) {
        // Mail with nothing to take is deleted without asking. Otherwise the id is kept for
        // onYesNoChoose, since the answer comes later.
        if (!mail->awaitsTaking()) return deleteMail(mail->mail_id);
        m_askedDelete = mail->mail_id;
        QXYesNoDialog::ShowDialog(this, kAskDelete, Text2(kTextAskDelete));
    }
}

void QXEmailUI::onYesNoChoose(bool yes, int tag) {
    if (!yes || tag != kAskDelete) return;
    // The mail that was asked about, if it is still there, whatever row is selected by now.
    if (Mail().GetMailByID(m_askedDelete)) deleteMail(m_askedDelete);
}

void QXEmailUI::deleteMail(uint32_t mailId) {
    // The hold is set only if the request went out, because OnWaitingEnd is what lifts it.
    if (AwaitReply(NetMail::RequestDelMail(mailId), this, kWaitDelete)) m_waiting = true;
}

// One deletion at a time, each waiting for its reply; a refusal on the way ends the chain.
void QXEmailUI::clearNext() {
    // With ids 7 and 9, the first call sends 7 and keeps 9, the reply sends 9, and the next reply
    // finds the list empty and falls through. An id leaves the list only once its request is sent.
    if (!m_toClear.empty() && AwaitReply(NetMail::RequestDelMail(m_toClear.front()), this, kWaitClear)) {
        m_toClear.erase(m_toClear.begin());
        m_waiting = true;
        return;
    }
    // Reached when no id is left or a request could not be sent. The timer may now rebuild the
    // list, which the chain itself does not do.
    m_clearing = false;
}

void QXEmailUI::onReply() {
    if (m_clearing) return;
    if (const mail_info* mail = selected()) QXEmailWriteDialog::ShowDialog(mail->sender_id);
}

void QXEmailUI::onClose() {
    if (m_clearing) return;
    SaveMail();
    engine::director().popScene();
}

void QXEmailUI::OnWaitingEnd(int waitId) {
    // Lifted for success and failure alike; clearNext sets it again if the chain goes on.
    m_waiting = false;
    const int result = QXWaitingDialog::Result();
    if (result != ResultCode::Success) {
        m_clearing = false;
        return;
    }
    switch (waitId) {
        case kWaitAddFriend: QXErrorPopUI::showPop(Text2(kTextAdded), EPopMsgType::Success); break;
        case kWaitDelete:
            _updateSelectType();
            SaveMail();
            break;
        case kWaitClear:
            if (m_clearing) clearNext();
            break;
    }
}

// The row has already redrawn itself by now, so only the tip and the saved data need to catch up.
void QXEmailUI::onEmailAdopt(uint32_t) {
    _updateTip();
    SaveMail();
}
