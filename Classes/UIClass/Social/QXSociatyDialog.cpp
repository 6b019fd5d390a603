/*
 * Lists guilds found by name and offers what the player may do with the chosen one. The reply to
 * the list request starts a first search, and leaving the text field starts another. Each search
 * copies the matches into m_guilds, rebuilds the table and chooses entry 0; onCellClicked moves
 * the choice, and _resetState shows its details. Founding and editing go through
 * QXSociatyCreateDialog, which reports back through onSociatyCreateReslut.
 */
#include "QXSociatyDialog.h"

#include "GameLogicInfo.h"
#include "NetGuild.h"
#include "OwnRole.h"
#include "QXSociatyCell.h"
#include "QXSociatyCreateDialog.h"
#include "QXTextInputUI.h"
#include "SociatyData.h"
#include "Toolkit.h"
#include "TypingBoxes.h"

REGISTER_CLASS(QXSociatyDialog, "QXSociatyDialog.ccbi");

namespace {

constexpr int kTextSearchHint = 89;
constexpr int kTextMemberCannotFound = 108;
constexpr int kTextNotLeader = 119;
constexpr int kTextMemberCannotApply = 120;
constexpr int kWaitList = 508;
constexpr int kRowPitch = 21;
constexpr int kSearchFontSize = 14;
constexpr int kMostNameChars = 15;

QXGame::SociatyData& Sociaty() {
    return QXGame::Logic().sociaty();
}

uint32_t OwnGuild() {
    return Player().record().guild_leader_id;
}

}  // namespace

QXSociatyDialog* QXSociatyDialog::ShowDialog(QXSociatyCreateDelegate* delegate) {
    auto dialog = LoadLayout<QXSociatyDialog>();
    if (!dialog) return nullptr;
    dialog->m_delegate = delegate;
    return AddToScene(dialog, ZOrder::Dialog);
}

void QXSociatyDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pOpt1", m_pOpt1);
    layout.member("m_pOpt2", m_pOpt2);
    layout.member("m_pCardTable", m_pCardTable);
    layout.member("m_pTextInput", m_pTextInput);
    layout.member("m_pCEOName", m_pCEOName);
    layout.member("m_pDesc", m_pDesc);
    layout.handler("onOpt", &QXSociatyDialog::onOpt);
    layout.handler("onClose", &QXSociatyDialog::onClose);
}

void QXSociatyDialog::onEnter() {
    ModalDialog::onEnter();
    m_pTextInput->textDelegate = this;
    PrepareLineInput(*m_pTextInput, {kSearchFontSize, Text2(kTextSearchHint), kMostNameChars});
    // Nothing is chosen yet, so this hides the second button and the details until the list is
    // there.
    _resetState();
    NextFrame(m_pCardTable, [this] { AwaitReply(NetGuild::RequestSociatyList(0), this, kWaitList); });
}

void QXSociatyDialog::OnWaitingEnd(int waitId) {
    if (waitId != kWaitList || QXWaitingDialog::Result() != ResultCode::Success) return;
    // The field is emptied before the search, so the fresh list isn't narrowed by what was typed
    // while waiting.
    m_pTextInput->setString("");
    search();
}

bool QXSociatyDialog::onFieldDetach(engine::TextField&) {
    search();
    return false;
}

// The list runs from the weakest guild, on the bottom line and chosen first, up to the strongest, which carries
// number 1 on the top line.
void QXSociatyDialog::search() {
    // The old choice is an index into the old matches, so both are dropped together before the
    // table is rebuilt.
    m_guilds.clear();
    Sociaty().SearchSociatyByName(m_pTextInput->getString(), m_guilds);
    m_selected = -1;
    const int count = static_cast<int>(m_guilds.size());
    m_pCardTable->Show(
        m_guilds.size(), {.pitch = kRowPitch, .topDown = false},
        [this, count](int entry) {
            // Numbers run against the entries: of 5 guilds, entry 0 gets 5 - 0 = 5 and entry 4
            // gets 5 - 4 = 1.
            return engine::Ref<QXTableCellView>(QXSociatyCell::CreateCell(&m_guilds[entry], count - entry));
        },
        [this](int entry) { onCellClicked(entry); });
    // With no match there is no entry to choose, so the details are only hidden.
    if (m_guilds.empty())
        _resetState();
    else
        onCellClicked(0);
}

void QXSociatyDialog::onCellClicked(int index) {
    // The old row is put out before m_selected changes, as its index is the only way back to it.
    // An entry may have no cell, hence the tests.
    if (auto* before = m_pCardTable->CellOfEntry(m_selected)) before->SetSelected(false);
    // An index outside the list becomes -1, which means no choice.
    m_selected = index >= 0 && index < static_cast<int>(m_guilds.size()) ? index : -1;
    if (auto* now = m_pCardTable->CellOfEntry(m_selected)) now->SetSelected(true);
    _resetState();
}

const bloc_info* QXSociatyDialog::selected() const {
    return m_selected >= 0 && m_selected < static_cast<int>(m_guilds.size()) ? &m_guilds[m_selected] : nullptr;
}

void QXSociatyDialog::_resetState() {
    const bloc_info* guild = selected();
    SetVisible({m_pOpt2, m_pCEOName, m_pDesc}, guild != nullptr);
    if (!guild) return;
    // The same button changes the declaration on one's own guild and applies for membership on any
    // other.
    m_pOpt2->setPicture(guild->guild_id == OwnGuild() ? "Connection2.plist:conGengGaiXuanYan.png"
                                                      : "Connection2.plist:conShenQingJiaMeng.png");
    m_pCEOName->setText(guild->leader_name.view());
    m_pDesc->setText(guild->description.view());
}

void QXSociatyDialog::onOpt(engine::Button* sender) {
    if (sender == m_pOpt1) {
        // Founding is only for a player without a guild; a member gets a hint instead.
        if (OwnGuild() != 0) return QXErrorPopUI::showPop(Text2(kTextMemberCannotFound), EPopMsgType::Hint);
        // The mode is set before the create dialog opens, since its later report says only whether
        // something was done, not what.
        m_mode = kFounding;
        QXSociatyCreateDialog::ShowDialog(this);
        return;
    }
    const bloc_info* guild = selected();
    if (sender != m_pOpt2 || !guild) return;
    if (guild->guild_id == OwnGuild()) {
        // Any member can choose his own guild, but only its leader gets to the edit form.
        if (!Player().IsMeCEO()) return QXErrorPopUI::showErrorPop(Text2(kTextNotLeader));
        m_mode = kEditing;
        QXSociatyCreateDialog::ShowDialog(this);
        return;
    }
    if (OwnGuild() != 0) return QXErrorPopUI::showErrorPop(Text2(kTextMemberCannotApply));
    AwaitReply(NetGuild::RequestJoinSociaty(guild->guild_id));
}

void QXSociatyDialog::onSociatyCreateReslut(bool done) {
    if (!done) return;
    if (m_mode == kEditing) {
        // m_guilds holds copies, so the declaration that the create dialog wrote into the client's
        // record has to be copied over too. The cast is sound because selected() points into this
        // object's own vector, which isn't const.
        if (bloc_info* shown = const_cast<bloc_info*>(selected()))
            if (const bloc_info* own = Sociaty().GetSociatybyID(shown->guild_id)) shown->description = own->description;
        return _resetState();
    }
    // After founding, the search runs again with the text still in the field, and then this
    // dialog's own delegate is told. An edit isn't passed on to it.
    search();
    if (m_delegate) m_delegate->onSociatyCreateReslut(true);
}
