#include "QXLinkLayer.h"

bool QXLinkLayer::onTouchBegan(const engine::Touch& touch) {
    if (!isHit(touch.location)) return false;
    m_tap.press(toLocal(touch.location));
    if (delegate) delegate->onLinkPressDown(this);
    return true;
}

void QXLinkLayer::onTouchEnded(const engine::Touch& touch) {
    if (!delegate) return;
    delegate->onLinkPressUp(this);
    if (m_tap.isTap(toLocal(touch.location))) delegate->onLinkClick(this);
}

void QXLinkLayer::onTouchCancelled(const engine::Touch&) {
    if (delegate) delegate->onLinkPressUp(this);
}
