/*
 * Draws a percentage with one or two Bar children. The layout's values are read into two Fill
 * records, from which the bars are built on loading; from then on setProgress moves both to the
 * same target at different speeds. m_value holds that target and not what a running slide shows.
 */
#include "QXProgressBar.h"

#include "ColorProperties.h"
#include "Proportion.h"
#include "QXNodeLoaderLibrary.h"
#include "SpriteHelpers.h"
#include "engine/Actions.h"

REGISTER_CLASS(QXProgressBar);

namespace {

constexpr float kFull = kPercent;
constexpr float kNewBarPercent = 50;
constexpr float kJumpSeconds = 0.01f;
constexpr int kFirstZ = 1;
constexpr int kSecondZ = 2;

// A null bar is skipped, as when the layout names no second picture. The old action is stopped
// first, or it would go on writing its own percentages over the new ones. With no seconds to run,
// the target is set directly.
void change(engine::Bar* bar, float from, float to, float seconds) {
    if (!bar) return;
    bar->stopActions();
    bar->setPercent(seconds > 0 ? from : to);
    if (seconds > 0) bar->run(engine::act::progressTo(seconds, to));
}

}  // namespace

void QXProgressBar::Fill::read(engine::Properties& properties, const std::string& name) {
    properties.read(name + "Picture", picture);
    ReadColorChannels(properties, name + "Color", color);
    properties.read(name + "ColorA", opacity);
}

void QXProgressBar::configure(engine::Properties& properties) {
    Sprite::configure(properties);
    properties.read("animationDuring", animationDuring);
    properties.read("firstProgressValue", m_value);
    properties.read("secondProgressValue", m_secondValue);
    m_first.read(properties, "firstProgress");
    m_second.read(properties, "secondProgress");

    // A layout may give a background colour, but nothing is drawn in it.
    Fill background;
    ReadColorChannels(properties, "backGroundColor", background.color);
    properties.read("backGroundColorA", background.opacity);
}

void QXProgressBar::initProgress() {
    // A first bar that exists ends this, so a repeated call adds no second pair. A first picture
    // without a frame leaves the second unbuilt too.
    if (m_first.bar || !buildBar(m_first, kNewBarPercent, kFirstZ)) return;
    if (!m_second.picture.empty()) buildBar(m_second, m_secondValue, kSecondZ);
}

bool QXProgressBar::buildBar(Fill& fill, float percent, int z) {
    const engine::Frame frame = Utility::CreateSpriteFrameFromName(fill.picture);
    if (!ENGINE_CHECK(frame)) return false;
    fill.bar = add(engine::make<engine::Bar>(frame), z);
    fill.bar->setSize(size());
    fill.bar->setPosition(size().centre());
    fill.bar->setGrowth(m_midpoint, m_changeRate);
    fill.bar->setPercent(percent);
    fill.bar->setColor(fill.color);
    fill.bar->setOpacity(fill.opacity);
    return true;
}

void QXProgressBar::SetDirect(engine::Point midpoint, engine::Point barChangeRate) {
    // Kept as well as applied, because buildBar reads both for bars that are built later.
    m_midpoint = midpoint;
    m_changeRate = barChangeRate;
    for (engine::Bar* bar : {m_first.bar, m_second.bar})
        if (bar) bar->setGrowth(midpoint, barChangeRate);
}

void QXProgressBar::setProgress(float percent) {
    const float to = percent > 0 ? std::min(percent, kFull) : 0;  // also for what is no number
    const float from = std::exchange(m_value, to);
    m_secondValue = to;

    // The time grows with the distance: with animationDuring 2, going from 80 to 30 takes 50 / 100
    // * 2 = 1 second.
    const float slide = std::abs(to - from) / kFull * animationDuring;
    const float jump = animationDuring > 0 ? kJumpSeconds : 0;
    // On a fall the front bar jumps and the first slides down behind it; on a rise the first jumps
    // ahead and the front one slides up over it. Either way the difference stays visible
    // meanwhile. A lone first bar slides both ways.
    const bool firstSlides = to < from || !m_second.bar;
    change(m_first.bar, from, to, firstSlides ? slide : jump);
    change(m_second.bar, from, to, firstSlides ? jump : slide);
}
