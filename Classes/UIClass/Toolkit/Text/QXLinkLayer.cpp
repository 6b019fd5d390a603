#include "QXLinkLayer.h"

#include "DialogCover.h"

// A link registers whenever its row is built, which may be after the blocker of a dialog that is drawn over it; among
// equal priorities the later one is asked first. So the link itself refuses what a dialog covers: the press, and the
// click of a press that a dialog came over before the finger was lifted, which would open its popup under the dialog.
bool QXLinkLayer::onTouchBegan(const engine::Touch& touch) {
    if (!isHit(touch.location) || IsUnderDialog(*this)) return false;
    m_tap.press(toLocal(touch.location));
    if (delegate) delegate->onLinkPressDown(this);
    return true;
}

void QXLinkLayer::onTouchEnded(const engine::Touch& touch) {
    if (!delegate) return;
    delegate->onLinkPressUp(this);
    if (m_tap.isTap(toLocal(touch.location)) && !IsUnderDialog(*this)) delegate->onLinkClick(this);
}

void QXLinkLayer::onTouchCancelled(const engine::Touch&) {
    if (delegate) delegate->onLinkPressUp(this);
}
