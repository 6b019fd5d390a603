/*
 * Cancels the world angle of the sprite's x axis at draw time; an axis of almost no length is left
 * alone.
 */
#include "QXNoRotateLayer.h"

#include <numbers>

#include "QXNodeLoaderLibrary.h"

REGISTER_CLASS(QXNoRotateLayer);

void QXNoRotateLayer::willDraw() {
    constexpr float kShortest = 0.00001f;
    const engine::Point baseline = toWorld({1, 0}) - toWorld({0, 0});
    if (baseline.length() > kShortest)
        setRotation(rotation() + std::atan2(baseline.y, baseline.x) * 180 / std::numbers::pi_v<float>);
}
