/*
 * Shows a card's figure beside words picked by word type, and reports the player's choice to the
 * delegate as a right or left button. showOptDialog stores its arguments before it adds the dialog
 * to the scene, because onEnter fills the figure, title and words from them.
 */
#include "QXMeetGirlOptUI.h"

#include "CardTables.h"
#include "QXMainModelUI.h"
#include "QXSayDialog.h"
#include "Role.h"
#include "Toolkit.h"

REGISTER_CLASS(QXMeetGirlOptUI, "QXMeetGirlOptUI.ccbi");

namespace {

constexpr int kTextHungryChild = 14;

// Only a girl card speaks from the script table, and only the AskPrice line is formatted: with
// value 300 it has 300 in its number's place. A child card has one fixed text for all word types,
// and other cards say nothing.
std::string wordsOf(const CardRecord& card, EGirlWordType wordType, uint32_t value) {
    if (QXCardType::isGirlType(card.type)) {
        std::string line = QXGirlScriptTable::getInstance()->getWordByType(card.id, wordType);
        return wordType == EGirlWordType::AskPrice ? Utility::Format(line, value) : line;
    }
    if (QXCardType::isChildType(card.type)) return Text(kTextHungryChild);
    return {};
}

}  // namespace

QXMeetGirlOptUI* QXMeetGirlOptUI::showOptDialog(uint32_t templateId, QXDialogDelegate* delegate, EGirlWordType wordType,
                                                uint32_t value) {
    const auto dialog = LoadLayout<QXMeetGirlOptUI>();
    if (!dialog) return nullptr;
    dialog->m_templateId = templateId;
    dialog->m_wordType = wordType;
    dialog->m_value = value;
    dialog->m_delegate = delegate;
    return AddToScene(dialog);
}

void QXMeetGirlOptUI::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_desc", m_desc);
    layout.member("m_pMainModelUI", m_pMainModelUI);
    layout.handler("onVerify", &QXMeetGirlOptUI::onVerify);
    layout.handler("onQuit", &QXMeetGirlOptUI::onQuit);
}

void QXMeetGirlOptUI::onEnter() {
    ModalDialog::onEnter();
    const CardRecord* card = QXCardTable::getInstance()->getData(m_templateId);
    if (!card) return ShowError(ResultCode::NoSuchCard);
    m_pMainModelUI->SetModel(Role::getCardModel(m_templateId));
    m_title->setText(card->name);
    m_desc->setText(wordsOf(*card, m_wordType, m_value));
}

void QXMeetGirlOptUI::onVerify() {
    // The delegate is held weakly and may be gone by now; then the button merely closes the
    // dialog.
    if (QXDialogDelegate* delegate = m_delegate.get()) delegate->onButtonClick(QXDialogButtonType::Right);
    removeFromParent();
}

void QXMeetGirlOptUI::onQuit() {
    if (QXDialogDelegate* delegate = m_delegate.get()) delegate->onButtonClick(QXDialogButtonType::Left);
    popOut();
}
