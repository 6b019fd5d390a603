#include "QXErrorDialog.h"

#include "GameInfoCenter.h"
#include "ScriptTables.h"
#include "Toolkit.h"

REGISTER_CLASS(QXErrorDialog, "QXErrorDialog.ccbi");

namespace {

constexpr uint16_t kNoticeSupportMail = 10004;

/// The screen below plays on, and may open a dialog of its own, such as a fight's result. That must not take the taps.
constexpr int kBeforeOtherControls = engine::kControlPriority - 1;

}  // namespace

void QXErrorDialog::ShowDialog(Utility::ELoginErrorType type) {
    // On a scene that is about to leave, the dialog would leave with it.
    if (engine::director().isChangingScene())
        return NextFrame(&engine::director().backstage(), [type] { ShowDialog(type); });

    const auto dialog = LoadLayout<QXErrorDialog>();
    if (!dialog) return;
    dialog->m_type = type;
    AddToScene(dialog, ZOrder::ErrorDialog);
}

void QXErrorDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pTipWord", m_pTipWord);
    layout.member("m_pQQ", m_pQQ);
    layout.member("m_pEmail", m_pEmail);
    layout.member("m_pYesButton", m_pYesButton);
    layout.handler("onYes", &QXErrorDialog::onYes);
}

void QXErrorDialog::onLoaded() {
    m_noTouchLayer->enableTouch(kBeforeOtherControls);
    m_pYesButton->enableTouch(kBeforeOtherControls);
}

void QXErrorDialog::onEnter() {
    ModalDialog::onEnter();
    m_pQQ->setText(QXGame::Center().platform.connection.back());
    m_pEmail->setText(QXNoticeTable::getInstance()->getDesc(kNoticeSupportMail));
    m_pTipWord->setText(Utility::QXTextData::GetErrorTip(static_cast<unsigned>(m_type)));
}

void QXErrorDialog::onYes() {
    QXGame::Screens().popToRootScene();
    QXGame::Screens().pushScene(QXGame::SceneKind::Login);
    removeFromParent();
}
