// The tap area that a rich label lays under each linked run.
#pragma once

#include "TapTracker.h"
#include "engine/Node.h"

class QXLinkLayer;

// The end of a press is told for a lifted and for a cancelled touch alike. A click comes after it,
// and only for a tap.
class QXLinkLayerDelegate {
public:
    virtual ~QXLinkLayerDelegate() = default;
    virtual void onLinkPressDown(QXLinkLayer* area) = 0;
    virtual void onLinkPressUp(QXLinkLayer* area) = 0;
    virtual void onLinkClick(QXLinkLayer* area) = 0;
};

class QXLinkLayer : public engine::ColorLayer {
public:
    QXLinkLayer() { enableTouch(engine::kControlPriority); }
    static engine::Ref<QXLinkLayer> create() { return engine::make<QXLinkLayer>(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override { m_tap.move(); }
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // Checked before each call; an area without a delegate still takes the touches that hit it.
    engine::Weak<QXLinkLayerDelegate> delegate;

private:
    TapTracker m_tap;
};
