/*
 * Reuses one dialog object for its waits and only moves it on and off the stage. Show stores the
 * callback and resets the result. ShowDialog(false) takes the callback out, removes the dialog and
 * then calls it, while Remove drops the callback uncalled. Both AwaitReply overloads start a wait
 * only for a request that was sent.
 */
#include "QXWaitingDialog.h"

#include "RequestResult.h"
#include "Toolkit.h"

REGISTER_CLASS(QXWaitingDialog, "QXWaitingDialog.ccbi");

namespace {

constexpr float kSecondsPerTurn = 2;

}  // namespace

QXWaitingDialog* QXWaitingDialog::GetSingleton() {
    return LoadForGood<QXWaitingDialog>();
}

void QXWaitingDialog::bind(engine::Binder& layout) {
    layout.member("m_pTipLabel", m_pTipLabel);
    layout.member("m_pBackground", m_pBackground);
}

void QXWaitingDialog::ShowDialog(bool show, QXWaitingDialogDelegate* delegate, int waitId, bool visible) {
    if (show) {
        // Held weakly, so a delegate that dies during the wait is not called. Without a delegate
        // the wait simply ends.
        const auto tellDelegate = [delegate = engine::Weak(delegate), waitId] {
            if (delegate) delegate->OnWaitingEnd(waitId);
        };
        return Show(tellDelegate, visible);
    }
    QXWaitingDialog* dialog = GetSingleton();
    if (!dialog) return;
    // Under a covered scene it calls nobody, but must still go: it would come back with that scene, and never end.
    const std::function<void()> onEnd = dialog->isOnStage() ? std::move(dialog->m_onEnd) : nullptr;
    // Remove clears m_onEnd, so the callback was moved out before it. It runs last because it may
    // start a new wait, which a later Remove would take away again.
    Remove();
    if (onEnd) onEnd();
}

void QXWaitingDialog::Show(std::function<void()> onEnd, bool visible) {
    QXWaitingDialog* dialog = GetSingleton();
    if (!dialog) return;
    // The previous reply's code must not leak into this wait: if no handler calls SetResult,
    // success is reported.
    dialog->m_result = ResultCode::Success;
    dialog->m_onEnd = std::move(onEnd);
    if (!dialog->isOnStage()) AddToScene(engine::share(dialog), ZOrder::Waiting);
    SetVisible({dialog->m_pBackground, dialog->m_pTipLabel}, visible);
}

void QXWaitingDialog::Remove() {
    if (QXWaitingDialog* dialog = GetSingleton()) {
        dialog->m_onEnd = nullptr;
        dialog->removeFromParent();
    }
}

bool QXWaitingDialog::IsWaiting() {
    const QXWaitingDialog* dialog = GetSingleton();
    return dialog && dialog->isOnStage();
}

int QXWaitingDialog::Result() {
    const QXWaitingDialog* dialog = GetSingleton();
    return dialog ? dialog->m_result : ResultCode::Success;
}

void QXWaitingDialog::SetResult(int result) {
    if (QXWaitingDialog* dialog = GetSingleton()) dialog->m_result = result;
}

void QXWaitingDialog::onEnter() {
    Spin(m_pBackground, kSecondsPerTurn);
    m_pTipLabel->setVisible(false);
}

void QXWaitingDialog::onExit() {
    m_pBackground->stopActions();
}

bool AwaitReply(int request, QXWaitingDialogDelegate* delegate, int waitId, bool visible) {
    if (request != kRequestSent) return false;
    QXWaitingDialog::ShowDialog(true, delegate, waitId, visible);
    return true;
}

bool AwaitReply(int request, const engine::Mortal* owner, std::function<void(int)> onReply, bool visible) {
    if (request != kRequestSent) return false;
    // Result is read when the wait ends, not here, where it has just been reset.
    QXWaitingDialog::Show(engine::whileAlive(owner, [onReply] { onReply(QXWaitingDialog::Result()); }), visible);
    return true;
}
