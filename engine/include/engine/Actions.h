// Actions change a node over time: `node->run(act::sequence({act::fadeIn(0.5f), act::delay(1), act::call(done)}))`.
#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

/// An action can be run again, but on one node at a time.
class Action {
public:
    /// One run of an action. A callback may stop it half way through a tick.
    struct Run {
        Node& node;
        const bool& stopped;
    };

    explicit Action(double duration) : m_duration(duration) {}
    virtual ~Action() = default;

    double duration() const { return m_duration; }
    /// Whether its latest run has reached the end. False before the first.
    bool isDone() const { return m_done; }

    /// Notes where the node starts from.
    virtual void begin(Node&) {}
    /// Brings the node to this time. Easings overshoot, so only `last` tells that the end has come.
    virtual void seek(const Run& run, double seconds, bool last) = 0;

private:
    friend class Node;
    friend class Scheduler;
    double m_duration;
    bool m_done = false;
};

/// The base of actions that the game defines.
class Tween : public Action {
public:
    using Action::Action;
    /// `progress` goes from 0 to 1.
    virtual void apply(Node& node, float progress) = 0;
    void seek(const Run& run, double seconds, bool last) final;
};

using ActionRef = Ref<Action>;

namespace act {

ActionRef moveTo(float seconds, Point position);
ActionRef moveBy(float seconds, Point distance);
ActionRef scaleTo(float seconds, float scale);
ActionRef scaleTo(float seconds, float x, float y);
ActionRef scaleBy(float seconds, float factor);
/// Straight from the present angle to this one, however many turns that is.
ActionRef rotateTo(float seconds, float degrees);
ActionRef rotateBy(float seconds, float degrees);
/// About the horizontal and the vertical axis.
ActionRef tiltTo(float seconds, float degreesX, float degreesY);
ActionRef fadeTo(float seconds, uint8_t opacity);
/// From 0 to opaque, and from opaque to 0, whatever the opacity was.
ActionRef fadeIn(float seconds);
ActionRef fadeOut(float seconds);
ActionRef tintTo(float seconds, Color color);
ActionRef jumpTo(float seconds, Point position, float height, int jumps = 1);
ActionRef jumpBy(float seconds, Point distance, float height, int jumps = 1);
/// A cubic curve; its points are in the parent's coordinates.
ActionRef curveTo(float seconds, Point firstControl, Point secondControl, Point end);
/// Leaves the node as visible as it found it.
ActionRef blink(float seconds, int times);
/// For a `Bar`.
ActionRef progressTo(float seconds, float percent);
/// For a `Sprite`.
ActionRef animate(std::vector<Frame> frames, float secondsPerFrame);
ActionRef shake(float seconds, int columns, int rows, float range);
/// Calls `apply` with the progress, from 0 to 1.
ActionRef tween(float seconds, std::function<void(float)> apply);
ActionRef delay(float seconds);

// Instant actions: like all others they wait for the next tick.
ActionRef call(std::function<void()> callback);
ActionRef show();
ActionRef hide();
ActionRef place(Point position);
ActionRef removeSelf();

ActionRef sequence(std::vector<ActionRef> steps);
ActionRef parallel(std::vector<ActionRef> parts);
ActionRef repeat(ActionRef body, unsigned times);
ActionRef forever(ActionRef body);

// Easings.
ActionRef sineIn(ActionRef inner);
ActionRef sineOut(ActionRef inner);
ActionRef sineInOut(ActionRef inner);
ActionRef backIn(ActionRef inner);
ActionRef backOut(ActionRef inner);
ActionRef backInOut(ActionRef inner);
ActionRef elasticIn(ActionRef inner, float period = 0.3f);
ActionRef elasticOut(ActionRef inner, float period = 0.3f);
ActionRef elasticInOut(ActionRef inner, float period = 0.3f);
ActionRef bounceIn(ActionRef inner);
ActionRef bounceOut(ActionRef inner);
ActionRef exponentialIn(ActionRef inner);
ActionRef exponentialOut(ActionRef inner);
/// Any other: `curve` maps progress to progress.
ActionRef ease(ActionRef inner, std::function<double(double)> curve);

}  // namespace act
}  // namespace engine
