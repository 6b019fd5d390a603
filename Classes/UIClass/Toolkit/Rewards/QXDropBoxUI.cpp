/*
 * Switches a box between its open and closed pictures and runs its particles only while it is
 * open. The particles' visibility is the state that IsOpen reads, so it must change only through
 * SetOpen.
 */
#include "QXDropBoxUI.h"

#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXDropBoxUI, "QXDropBox.ccbi");

engine::Ref<QXDropBoxUI> QXDropBoxUI::CreateDropBox() {
    return LoadLayout<QXDropBoxUI>();
}

void QXDropBoxUI::bind(engine::Binder& layout) {
    layout.member("m_pBoxSprite", m_pBoxSprite);
    layout.member("m_pFlashStar", m_pFlashStar);
}

void QXDropBoxUI::SetOpen(bool open) {
    m_pBoxSprite->setFrame(
        Utility::CreateSpriteFrameFromName(open ? "Kelmora.plist:qxBoxOpen.png" : "Kelmora.plist:qxBoxClose.png"));
    m_pFlashStar->setVisible(open);
    if (open)
        m_pFlashStar->restart();
    else
        m_pFlashStar->stop();
}

void QXDropBoxUI::SetFade(bool out) {
    constexpr float kSeconds = 1;
    // Only the box sprite fades; the particles follow SetOpen.
    m_pBoxSprite->run(out ? act::fadeOut(kSeconds) : act::fadeIn(kSeconds));
}
