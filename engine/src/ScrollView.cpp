/*
 * Scrolls a container inside a clipping view along one axis. Touches move it directly and add up
 * the distance, which update() turns into a speed. Once the finger is lifted, update() coasts on
 * that speed and finally glides back within the limits. place() does all the moving and does not
 * clamp, so a drag can go beyond the limits.
 */
#include "engine/ScrollView.h"

#include "engine/Actions.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.2f;
/// The share of a drag, and of the coasting speed each second, that is left beyond the limits and within them.
constexpr float kDragBeyondLimits = 0.4f;
constexpr float kCoastWithinLimits = 0.05f;
constexpr float kCoastBeyondLimits = 1e-12f;
/// Points a second.
constexpr float kSlowest = 20;
constexpr float kFastest = 1500;

}  // namespace

ScrollView::ScrollView(Size view, bool vertical) : m_vertical(vertical) {
    setSize(view);
    setClips(true);
}

void ScrollView::setContainer(Ref<Node> container) {
    if (m_container) m_container->removeFromParent();
    m_container = add(container);
    m_container->setAnchor(kBottomLeft);
    stop(m_glide);
    m_velocity = 0;
    place(0);
}

float ScrollView::withinLimits(float offset) const {
    // With a view of 300 and content of 1000 the spare is -700, so offsets run from -700 to 0.
    // Shorter content has one resting place: the top of a vertical view, the left of a horizontal
    // one.
    const float spare = along(size().at({1, 1})) - along(m_container->size().at({1, 1}));
    return spare <= 0 ? std::clamp(offset, spare, 0.f) : m_vertical ? spare : 0;
}

void ScrollView::place(float offset) {
    m_container->setPosition(m_vertical ? Point{0, offset} : Point{offset, 0});
    if (onScroll) onScroll();
}

void ScrollView::scrollTo(Point offset, bool animated) {
    if (!m_container) return;
    stop(m_glide);
    m_velocity = 0;
    animated ? glideTo(withinLimits(along(offset))) : place(withinLimits(along(offset)));
}

void ScrollView::glideTo(float target) {
    const float start = along(offset());
    if (start != target)
        m_glide =
            run(act::sineOut(act::tween(kGlideSeconds, [=, this](float t) { place(std::lerp(start, target, t)); })));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!m_container || !isHit(touch.location)) return false;
    stop(m_glide);
    m_dragging = true;
    m_velocity = m_draggedThisFrame = 0;
    setUpdating(true);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!m_dragging) return;
    const float now = along(offset());
    const float distance = along(toLocal(touch.location) - toLocal(touch.previous));
    m_draggedThisFrame += distance;
    place(now + distance * (now == withinLimits(now) ? 1 : kDragBeyondLimits));
}

void ScrollView::onTouchEnded(const Touch&) {
    // Updating stays on, so update() goes on coasting at the last speed.
    m_dragging = false;
}

void ScrollView::onTouchCancelled(const Touch&) {
    m_dragging = false;
    m_velocity = 0;
}

void ScrollView::update(float seconds) {
    if (m_dragging) {
        // Each frame counts for 0.6: 12 points in 1/60 s are 720 a second, which lifts the speed
        // from 0 to 432.
        if (seconds > 0)
            m_velocity = std::clamp(std::lerp(m_velocity, std::exchange(m_draggedThisFrame, 0) / seconds, 0.6f),
                                    -kFastest, kFastest);
        return;
    }
    const float now = along(offset());
    // The power makes the decay independent of the frame rate: a frame of 1/60 s keeps about 95%
    // of the speed within the limits and 63% beyond them.
    m_velocity *= std::pow(now == withinLimits(now) ? kCoastWithinLimits : kCoastBeyondLimits, seconds);
    if (std::abs(m_velocity) >= kSlowest) return place(now + m_velocity * seconds);
    setUpdating(false);
    glideTo(withinLimits(now));
}

void ScrollView::stageChanged() {
    if (m_dragging) onTouchCancelled({});
}

}  // namespace engine
