/*
 * Turns touch on when built, and claims a touch inside its box whether or not a delegate is there
 * to hear of it.
 */
#include "QXTouchSprite.h"

QXTouchSprite::QXTouchSprite(engine::Frame frame) : Sprite(std::move(frame)) {
    enableTouch(engine::kControlPriority);
}

engine::Ref<QXTouchSprite> QXTouchSprite::createWithSpriteFrame(engine::Frame frame) {
    return frame ? engine::make<QXTouchSprite>(std::move(frame)) : nullptr;
}

bool QXTouchSprite::onTouchBegan(const engine::Touch& touch) {
    if (!isHit(touch.location)) return false;
    if (delegate) delegate->onSpriteTouchBegan(this);
    return true;
}
