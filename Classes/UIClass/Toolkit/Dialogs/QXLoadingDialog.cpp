/*
 * Shows, updates and removes one lasting dialog, all through ShowProgress. The tip is drawn anew
 * each time the dialog enters the stage, not with each update.
 */
#include "QXLoadingDialog.h"

#include <cstdlib>

#include "QXProgressBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXLoadingDialog, "QXLoadingDialog.ccbi");

void QXLoadingDialog::ShowProgress(float percent) {
    QXLoadingDialog* dialog = LoadForGood<QXLoadingDialog>();
    if (!dialog) return;
    if (percent < 0) return dialog->removeFromParent();
    // Added only when it is off stage, so repeated calls just move the bar.
    if (!dialog->isOnStage()) AddToScene(engine::share(dialog), ZOrder::Waiting);
    dialog->m_pProgressBar->setProgress(percent);
}

void QXLoadingDialog::bind(engine::Binder& layout) {
    layout.member("m_pTipLabel", m_pTipLabel);
    layout.member("m_pBackground", m_pBackground);
    layout.member("m_pProgressBar", m_pProgressBar);
}

void QXLoadingDialog::onEnter() {
    m_pTipLabel->setText(RandomLoadingTip());
}

const std::string& RandomLoadingTip() {
    constexpr int kTextFirstTip = 15, kTips = 7;
    // lrand48 is never negative, so the remainder is 0 to 6 and the texts are numbers 15 to 21.
    return Text2(kTextFirstTip + lrand48() % kTips);
}
