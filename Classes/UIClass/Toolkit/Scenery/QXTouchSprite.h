// A sprite that reports, and swallows, a touch that begins anywhere in its box.
#pragma once

#include "engine/Sprite.h"

class QXTouchSprite;

class QXTouchSpriteDelegate {
public:
    virtual ~QXTouchSpriteDelegate() = default;
    virtual void onSpriteTouchBegan(QXTouchSprite* sprite) = 0;
};

class QXTouchSprite : public engine::Sprite {
public:
    explicit QXTouchSprite(engine::Frame frame);
    /// Null for an empty frame.
    static engine::Ref<QXTouchSprite> createWithSpriteFrame(engine::Frame frame);

    bool onTouchBegan(const engine::Touch& touch) override;

    engine::Weak<QXTouchSpriteDelegate> delegate;
};
