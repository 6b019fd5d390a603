/*
 * Runs one form in two modes: founding a guild for diamonds, or changing the declaration of the
 * player's own. onEnter fixes the mode, and onOpt takes the matching path: check the input, ask
 * yes or no, send the request, wait for the reply. onYesNoChoose tells the two questions apart by
 * tag, and OnWaitingEnd the two replies by wait id. The delegate hears true after a success, or
 * false when the player closes the form, and the dialog then removes itself.
 */
#include "QXSociatyCreateDialog.h"

#include "GameLogicInfo.h"
#include "NetGuild.h"
#include "OwnRole.h"
#include "QXCostLabel.h"
#include "QXDirtyWordTable.h"
#include "QXTextInputUI.h"
#include "Relations.h"
#include "RoleTables.h"
#include "SociatyData.h"
#include "Toolkit.h"
#include "TypingBoxes.h"

REGISTER_CLASS(QXSociatyCreateDialog, "QXSociatyCreateDialog.ccbi");

namespace {

enum Tag { kAskFound = 1, kAskEdit = 2 };
enum WaitId { kWaitFound = 511, kWaitEdit = 512 };

constexpr int kTextNetworkError = 43;
constexpr int kTextDiamondsShort = 55;
constexpr int kTextNameHint = 113;
constexpr int kTextDeclarationHint = 114;
constexpr int kTextBadName = 115;
constexpr int kTextBadDeclaration = 116;
constexpr int kTextAskFound = 117;
constexpr int kTextAskEdit = 118;
constexpr int kTextEdited = 242;
constexpr int kTextBannedInName = 369;
constexpr int kTextBannedInDeclaration = 370;

constexpr int kInputFontSize = 14;
// Both limits count bytes, not characters: a character that takes three bytes in UTF-8 uses 3 of
// the 15, so five of them fill a name and thirty a declaration.
constexpr size_t kMostNameBytes = 15;
constexpr size_t kMostDeclarationBytes = 90;
constexpr uint8_t kFoundingLevel = 1;

QXGame::SociatyData& Sociaty() {
    return QXGame::Logic().sociaty();
}

// The price stands in the table row of level 1. Without that row it is 0, so the check in found()
// passes and only the result of the request can still report too few diamonds.
uint32_t FoundingCost() {
    const BlocRecord* row = QXBlocTable::getInstance()->getData(kFoundingLevel);
    return row ? row->diamondCost : 0;
}

// Takes the text by value, so whatever CheckWorld does to its argument never reaches the caller's
// string.
bool Banned(std::string text) {
    return QXDirtyWordTable::getInstance()->CheckWorld(text, '*') != 0;
}

bool FitsDeclaration(const std::string& text) {
    return !text.empty() && text.size() <= kMostDeclarationBytes;
}

}  // namespace

// Null if the layout fails to load. The delegate is held weakly, so each use tests it first.
QXSociatyCreateDialog* QXSociatyCreateDialog::ShowDialog(QXSociatyCreateDelegate* delegate) {
    auto dialog = LoadLayout<QXSociatyCreateDialog>();
    if (!dialog) return nullptr;
    dialog->m_delegate = delegate;
    return AddToScene(dialog, ZOrder::Dialog);
}

void QXSociatyCreateDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pOpt", m_pOpt);
    layout.member("m_pNameInput", m_pNameInput);
    layout.member("m_pDescInput", m_pDescInput);
    layout.member("m_pName", m_pName);
    layout.member("m_pCost", m_pCost);
    layout.handler("onOpt", &QXSociatyCreateDialog::onOpt);
    layout.handler("onClose", &QXSociatyCreateDialog::onClose);
}

// Despite its name, guild_leader_id serves here as the id of the player's guild: it is what
// GetSociatybyID is given, and 0 means no guild.
bool QXSociatyCreateDialog::editing() const {
    return Player().record().guild_leader_id != 0;
}

void QXSociatyCreateDialog::onEnter() {
    ModalDialog::onEnter();
    PrepareLineInput(*m_pNameInput, {kInputFontSize, Text2(kTextNameHint), static_cast<int>(kMostNameBytes), this});
    PreparePageInput(*m_pDescInput,
                     {kInputFontSize, Text2(kTextDeclarationHint), static_cast<int>(kMostDeclarationBytes), this});

    // Founding shows the name input and the price; editing shows the name as a plain label, since
    // only the declaration can change.
    const bool edits = m_editing = editing();
    m_pCost->setVisible(!edits);
    m_pNameInput->setVisible(!edits);
    m_pName->setVisible(edits);
    // Founding is finished here; the rest swaps the button picture and fills in the present texts
    // for editing.
    if (!edits) return m_pCost->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(FoundingCost()));
    m_pOpt->setPicture("Connection2.plist:conGengGaiXuanYan.png");
    const bloc_info* own = Sociaty().GetSociatybyID(Player().record().guild_leader_id);
    // If the client has no record of the guild, the form stays open without its name and old
    // declaration.
    if (!ENGINE_CHECK(own)) return;
    m_pName->setText(own->name.view());
    m_pDescInput->setString(own->description.view());
}

void QXSociatyCreateDialog::onOpt() {
    // The form that shows decides, though an application may be accepted while it is open.
    m_editing ? edit() : found();
}

void QXSociatyCreateDialog::found() {
    // The checks run from price to length to banned words, and the first that fails ends the
    // attempt with its own message. Nothing is sent before the player answers yes.
    if (Player().getDiamond() < FoundingCost()) {
        OfferRecharge();
        return QXErrorPopUI::showErrorPop(Text2(kTextDiamondsShort));
    }
    const std::string name = m_pNameInput->getString();
    const std::string declaration = m_pDescInput->getString();
    // A name of exactly 15 bytes passes; an empty one or one of 16 is refused.
    if (name.empty() || name.size() > kMostNameBytes) return QXErrorPopUI::showErrorPop(Text2(kTextBadName));
    if (!FitsDeclaration(declaration)) return QXErrorPopUI::showErrorPop(Text2(kTextBadDeclaration));
    if (Banned(name)) return QXErrorPopUI::showErrorPop(Text2(kTextBannedInName));
    if (Banned(declaration)) return QXErrorPopUI::showErrorPop(Text2(kTextBannedInDeclaration));
    QXYesNoDialog::ShowDialog(this, kAskFound, Text2(kTextAskFound, name, declaration));
}

void QXSociatyCreateDialog::edit() {
    const std::string declaration = m_pDescInput->getString();
    if (!FitsDeclaration(declaration)) return QXErrorPopUI::showErrorPop(Text2(kTextBadDeclaration));
    if (Banned(declaration)) return QXErrorPopUI::showErrorPop(Text2(kTextBannedInDeclaration));
    QXYesNoDialog::ShowDialog(this, kAskEdit, Text2(kTextAskEdit, declaration));
}

// A no sends nothing and leaves the form open with its texts.
void QXSociatyCreateDialog::onYesNoChoose(bool yes, int tag) {
    if (!yes) return;
    if (tag == kAskFound) {
        create_bloc_req request{};
        // The texts are read from the inputs again, not carried over from the question, so
        // FitBytes holds them to the limits once more.
        request.name.assign(social::FitBytes(m_pNameInput->getString(), kMostNameBytes));
        request.description.assign(social::FitBytes(m_pDescInput->getString(), kMostDeclarationBytes));
        // When this gives false, the error is shown and the form stays open for another try.
        if (!AwaitReply(NetGuild::RequestCreateSociaty(request), this, kWaitFound))
            QXErrorPopUI::showErrorPop(Text2(kTextNetworkError));
    } else if (tag == kAskEdit) {
        modify_bloc_desc_req request{};
        request.description.assign(social::FitBytes(m_pDescInput->getString(), kMostDeclarationBytes));
        if (!AwaitReply(NetGuild::RequestSociatyModifyDesc(request), this, kWaitEdit))
            QXErrorPopUI::showErrorPop(Text2(kTextNetworkError));
    }
}

void QXSociatyCreateDialog::OnWaitingEnd(int waitId) {
    const int result = QXWaitingDialog::Result();
    // The diamonds may be too few by the reply's account even though found() let the request pass.
    // This and any other failure leave the form open.
    if (result == ResultCode::NotEnoughDiamonds) return OfferRecharge();
    if (result != ResultCode::Success) return;
    if (waitId == kWaitFound) {
        // The delegate is told before the dialog leaves its parent.
        if (m_delegate) m_delegate->onSociatyCreateReslut(true);
        return removeFromParent();
    }
    if (waitId == kWaitEdit) {
        // The client's own record takes the new declaration first, because the delegate may read
        // it from there at once, as QXSociatyDialog does. Without a record the delegate isn't
        // called, but the message still shows and the form closes.
        if (bloc_info* own = Sociaty().GetSociatybyID(Player().record().guild_leader_id)) {
            own->description.assign(social::FitBytes(m_pDescInput->getString(), kMostDeclarationBytes));
            if (m_delegate) m_delegate->onSociatyCreateReslut(true);
        }
        QXErrorPopUI::showPop(Text2(kTextEdited), EPopMsgType::Success);
        removeFromParent();
    }
}

void QXSociatyCreateDialog::onClose() {
    if (m_delegate) m_delegate->onSociatyCreateReslut(false);
    removeFromParent();
}
