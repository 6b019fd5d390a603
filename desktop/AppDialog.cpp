/*
 * Shows a question built from a layout file on top of the running scene, and runs the caller's
 * action if the player confirms.
 */
#include "AppDialog.h"

namespace desktop {

void AppDialog::show(const std::string& title, const std::string& words, const std::string& action,
                     std::function<void()> act) {
    constexpr int kAboveTheGame = 100000;
    engine::layouts().addKind<AppDialog>("AppDialog");
    const auto dialog = engine::layouts().read<AppDialog>("AppDialog.ccbi");
    engine::Scene* scene = engine::director().runningScene();
    // Without a layout or a running scene nothing appears, and `act` is dropped without being
    // called.
    if (!dialog || !scene) return;
    dialog->m_title->setText(title);
    dialog->m_words->setText(words);
    dialog->m_action->setText(action);
    dialog->m_act = std::move(act);
    scene->add(dialog, kAboveTheGame);
}

void AppDialog::bind(engine::Binder& layout) {
    // Fills the pointers that show() uses right after reading the layout.
    layout.member("m_title", m_title);
    layout.member("m_words", m_words);
    layout.member("m_action", m_action);
    layout.handler("onAppConfirm", &AppDialog::onAppConfirm);
    layout.handler("onAppCancel", &AppDialog::removeFromParent);
}

void AppDialog::onAppConfirm() {
    removeFromParent();
    m_act();
}

}  // namespace desktop
