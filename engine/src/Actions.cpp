/*
 * Builds the actions that change a node over time. Whoever runs an action calls `begin`, which
 * notes the node's state, then `seek` with the seconds since then, and `last` set for the final
 * call. Tweens turn that time into progress and write the node; Chain, Parallel, EachTick and
 * Eased pass it on to the actions they hold, translated into those actions' own time. Starting
 * states and step counters live in the action objects, so a new `begin` overwrites them.
 */
#include "engine/Actions.h"

#include <limits>
#include <numbers>

#include "Scheduler.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

// Half a second into a tween of two gives 0.25. The last call gives exactly 1, and so does a tween
// without duration, which would otherwise divide by zero.
void Tween::seek(const Run& run, double seconds, bool last) {
    apply(run.node, last || duration() <= 0 ? 1 : static_cast<float>(seconds / duration()));
}

namespace act {
namespace {

constexpr double kPi = std::numbers::pi;

/// A tween from two functions: `read` notes a starting state, and `write` gets it back with the progress.
template <class Read, class Write>
ActionRef change(float seconds, Read read, Write write) {
    struct Change : Tween {
        Change(float seconds, Read read, Write write)
            : Tween(seconds), read(std::move(read)), write(std::move(write)) {}
        // std::invoke lets `read` be a getter such as &Node::position as well as a lambda.
        void begin(Node& node) override { from = std::invoke(read, node); }
        // `from` is passed as an lvalue, so a `write` that takes it by reference can carry state
        // from tick to tick, as jumpBy does.
        void apply(Node& node, float progress) override { write(node, from, progress); }

        Read read;
        Write write;
        std::decay_t<std::invoke_result_t<Read, Node&>> from{};
    };
    return make<Change>(seconds, std::move(read), std::move(write));
}

/// A tween that does not care how the node was before.
template <class Write>
ActionRef impose(float seconds, Write write) {
    // The 0 is a dummy starting state that the wrapper drops again.
    return change(
        seconds, [](Node&) { return 0; }, [write = std::move(write)](Node& node, int, float t) { write(node, t); });
}

template <class Value>
Value mix(Value from, Value to, float t) {
    // Returns `to` itself at the end, since the float sum may miss it by a rounding error. Easing
    // can take t below 0 or above 1, and the result then lies beyond the two values.
    return t == 1 ? to : from + (to - from) * t;
}

uint8_t mixByte(uint8_t from, uint8_t to, float t) {
    // Clamped because an overshooting curve leaves the range of a byte: from 0 to 255 at t = 1.1
    // is about 280, which the cast would wrap round to a dark value.
    return static_cast<uint8_t>(std::clamp(std::lround(mix<float>(from, to, t)), 0L, 255L));
}

Point scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

// One parabola per jump, reaching `height` at its middle. With two jumps, t = 0.25 is the top of
// the first, and t = 1 has phase 0, so the node lands.
Point hop(float t, float height, int jumps) {
    const float phase = std::fmod(t * jumps, 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

// Gives null for a node of another kind, so callers test the result before they use it.
template <class Kind>
Kind* as(Node& node) {
    auto* kind = dynamic_cast<Kind*>(&node);
    ENGINE_CHECK(kind);
    return kind;
}

/// Steps one after another: `count` of them, taken from `steps` round and round. What a tick has left over after one
/// step goes to the next, so that long chains keep time.
class Chain : public Action {
public:
    // An empty chain gets a count of 0, which keeps `seek` from taking a remainder by zero. The
    // count reads the member m_steps, which must therefore stay declared before it.
    Chain(std::vector<ActionRef> steps, uint64_t count, double duration)
        : Action(duration), m_steps(std::move(steps)), m_count(m_steps.empty() ? 0 : count) {}

    void begin(Node&) override {
        m_index = 0;
        m_stepStart = 0;
        m_stepBegun = false;
    }

    // May finish several steps in one call. With steps of 0.3 and 0.5 seconds, a first tick at 0.4
    // ends the first step and takes the second to 0.1. Steps without duration run through at once,
    // and `last` drives all that remain to their ends.
    void seek(const Run& run, double seconds, bool last) override {
        while (m_index < m_count) {
            Action& step = *m_steps[m_index % m_steps.size()];
            // A step begins only when its turn comes, so it reads the state that the steps before
            // it have left.
            if (!std::exchange(m_stepBegun, true)) step.begin(run.node);
            const double into = seconds - m_stepStart;
            // A step within the slack of its end counts as ended, or rounding could leave a sliver
            // of it for the next tick.
            if (!last && into + kTimeSlack < step.duration()) return step.seek(run, into, false);
            step.seek(run, step.duration(), true);
            // A step can stop the whole run, and no further one may begin then.
            if (run.stopped) return;
            // Advances by the step's length rather than to the present time; the difference is
            // what the next step receives.
            m_stepStart += step.duration();
            m_stepBegun = false;
            ++m_index;
        }
    }

private:
    std::vector<ActionRef> m_steps;
    uint64_t m_count;
    uint64_t m_index = 0;
    double m_stepStart = 0;
    bool m_stepBegun = false;
};

// Begins all parts together and gives them the same time. A part shorter than the whole gets its
// final call when its own time is up, and is skipped afterwards: with parts of 1 and 2 seconds, a
// tick at 1.2 finishes the first and takes the second to 1.2.
class Parallel : public Action {
public:
    Parallel(std::vector<ActionRef> parts, double duration) : Action(duration), m_parts(std::move(parts)) {}

    void begin(Node& node) override {
        // Clears the marks of an earlier round, as happens when this is the body of a repeat.
        m_finished.assign(m_parts.size(), false);
        for (const ActionRef& part : m_parts) part->begin(node);
    }

    void seek(const Run& run, double seconds, bool last) override {
        for (size_t i = 0; i < m_parts.size() && !run.stopped; ++i) {
            if (m_finished[i]) continue;
            Action& part = *m_parts[i];
            // A part as long as the whole waits for `last`, so that both end in the same tick.
            const bool ends = last || (part.duration() < duration() && seconds + kTimeSlack >= part.duration());
            m_finished[i] = ends;
            part.seek(run, ends ? part.duration() : seconds, ends);
        }
    }

private:
    std::vector<ActionRef> m_parts;
    std::vector<bool> m_finished;
};

/// Repeats what takes no time: once a tick.
class EachTick : public Action {
public:
    EachTick(ActionRef body, double duration) : Action(duration), m_body(std::move(body)) {}

    // The time is ignored: the body begins and ends afresh in every call, and the duration only
    // decides how long the calls go on.
    void seek(const Run& run, double, bool) override {
        m_body->begin(run.node);
        m_body->seek(run, 0, true);
    }

private:
    ActionRef m_body;
};

class Eased : public Action {
public:
    // The base class reads the duration before `inner` is moved into the member.
    Eased(ActionRef inner, std::function<double(double)> curve)
        : Action(inner->duration()), m_inner(std::move(inner)), m_curve(std::move(curve)) {}

    void begin(Node& node) override { m_inner->begin(node); }
    void seek(const Run& run, double seconds, bool last) override {
        // Dividing is fine because `ease` wraps only what has a duration. The last call bypasses
        // the curve and so ends exactly; before that, the curve may send the inner action times
        // below zero or past its end.
        m_inner->seek(run, last ? duration() : m_curve(seconds / duration()) * duration(), last);
    }

private:
    ActionRef m_inner;
    std::function<double(double)> m_curve;
};

// Each easing is given by how it eases in; the other two forms are made from that.
template <class Curve>
auto out(Curve in) {
    // The curve turned by half a circle: what was slow at the start is slow at the end.
    return [in](double t) { return 1 - in(1 - t); };
}

template <class Curve>
auto inOut(Curve in) {
    // Each half runs the curve at double speed and half height; both give 0.5 in the middle, so
    // they join.
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

double sine(double t) {
    return 1 - std::cos(t * kPi / 2);
}

// Negative until t is about 0.63, with a low of about -0.1: the motion first draws back by a tenth
// of its way.
double back(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double exponential(double t) {
    // The power alone would start at 1/1024, a small jump, so 0 is given outright.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}

// A swing that grows towards the end, where the cosine is 1. `period` is the share of the whole
// time that one swing takes, and must not be 0.
auto elastic(double period) {
    return [period](double t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

/// Four parabolas, each lower than the one before.
double bounce(double t) {
    // x runs from 2.75 down to 0 as t runs from 0 to 1. The arcs meet at height 0 where x is 1, 2
    // and 2.5, and their tops are 1, 1/4, 1/16 and 1/64.
    const double x = (1 - t) * 2.75;
    const auto arc = [x](double middle, double floor) { return 1 - floor - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5, 0.75) : x < 2.5 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

}  // namespace

ActionRef moveTo(float seconds, Point position) {
    return change(seconds, &Node::position,
                  [=](Node& node, Point from, float t) { node.setPosition(mix(from, position, t)); });
}

// A jump of no height. Unlike moveTo, it therefore adds to other movement of the node.
ActionRef moveBy(float seconds, Point distance) {
    return jumpBy(seconds, distance, 0);
}

ActionRef scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionRef scaleTo(float seconds, float x, float y) {
    return change(seconds, scaleOf, [=](Node& node, Point from, float t) { setScale(node, mix(from, {x, y}, t)); });
}

// The target is reckoned from the scale at the beginning: 2 with a factor of 1.5 ends at 3.
ActionRef scaleBy(float seconds, float factor) {
    return change(seconds, scaleOf,
                  [=](Node& node, Point from, float t) { setScale(node, mix(from, from * factor, t)); });
}

ActionRef rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(mix(from, degrees, t)); });
}

ActionRef rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionRef tiltTo(float seconds, float degreesX, float degreesY) {
    return change(
        seconds,
        [](Node& node) {
            return Point{node.rotationX(), node.rotationY()};
        },
        [=](Node& node, Point from, float t) {
            node.setRotationX(mix(from.x, degreesX, t));
            node.setRotationY(mix(from.y, degreesY, t));
        });
}

ActionRef fadeTo(float seconds, uint8_t opacity) {
    return change(seconds, &Node::opacity,
                  [=](Node& node, uint8_t from, float t) { node.setOpacity(mixByte(from, opacity, t)); });
}

// Starts from fully transparent whatever the node's opacity was; fadeTo starts from the present
// one.
ActionRef fadeIn(float seconds) {
    return impose(seconds, [](Node& node, float t) { node.setOpacity(mixByte(0, kOpaque, t)); });
}

ActionRef fadeOut(float seconds) {
    return impose(seconds, [](Node& node, float t) { node.setOpacity(mixByte(kOpaque, 0, t)); });
}

ActionRef tintTo(float seconds, Color to) {
    return change(seconds, &Node::color, [=](Node& node, Color from, float t) {
        node.setColor({mixByte(from.r, to.r, t), mixByte(from.g, to.g, t), mixByte(from.b, to.b, t)});
    });
}

ActionRef jumpTo(float seconds, Point position, float height, int jumps) {
    return change(seconds, &Node::position, [=](Node& node, Point from, float t) {
        node.setPosition(mix(from, position, t) + hop(t, height, jumps));
    });
}

ActionRef jumpBy(float seconds, Point distance, float height, int jumps) {
    struct Path {
        // `reached` is where the last tick put the node. If that was x = 50 and the node is now at
        // 60, something else moved it by 10, and `start` shifts by as much.
        Point start, reached;
    };
    return change(
        seconds,
        [](Node& node) {
            return Path{node.position(), node.position()};
        },
        [=](Node& node, Path& path, float t) {
            path.start = path.start + (node.position() - path.reached);  // adds to whatever else moves the node
            path.reached = path.start + distance * t + hop(t, height, jumps);
            node.setPosition(path.reached);
        });
}

ActionRef curveTo(float seconds, Point first, Point second, Point end) {
    return change(seconds, &Node::position, [=](Node& node, Point from, float t) {
        // A cubic Bézier curve: `first` and `second` pull the path towards them, and it ends at
        // `end`.
        const float u = 1 - t;
        node.setPosition(from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    });
}

ActionRef blink(float seconds, int times) {
    return change(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden in its first half and shown in its second. The end restores the
        // visibility noted at the beginning.
        node.setVisible(t == 1 ? wasVisible : std::fmod(double(t) * times, 1.0) > 0.5);
    });
}

ActionRef progressTo(float seconds, float percent) {
    return change(
        seconds, [](Node& node) { return as<Bar>(node) ? as<Bar>(node)->percent() : 0; },
        [=](Node& node, float from, float t) {
            // A plain cast, so that the check in `as` is made when the tween begins and not at
            // each tick.
            if (auto* bar = dynamic_cast<Bar*>(&node)) bar->setPercent(mix(from, percent, t));
        });
}

ActionRef animate(std::vector<Frame> frames, float secondsPerFrame) {
    // Must be worked out before `frames` is moved into the lambda.
    const float seconds = secondsPerFrame * frames.size();
    return change(seconds, as<Sprite>, [frames = std::move(frames)](Node&, Sprite* sprite, float t) {
        // With four frames, t = 0.5 shows index 2. At t = 1 the index would be 4, hence the upper
        // limit; the lower one keeps a negative t from being cast to an unsigned number.
        if (sprite && !frames.empty())
            sprite->setFrame(frames[std::min(size_t(std::max(t, 0.f) * frames.size()), frames.size() - 1)]);
    });
}

ActionRef shake(float seconds, int columns, int rows, float range) {
    return change(seconds, as<Sprite>, [=](Node&, Sprite* sprite, float t) {
        if (sprite) sprite->setShake(columns, rows, t == 1 ? 0 : range);
    });
}

ActionRef tween(float seconds, std::function<void(float)> apply) {
    return impose(seconds, [apply = std::move(apply)](Node&, float t) { apply(t); });
}

ActionRef delay(float seconds) {
    // A negative time would shorten the total that `sequence` adds up.
    return impose(std::max(seconds, 0.f), [](Node&, float) {});
}

ActionRef call(std::function<void()> callback) {
    // Chain and Parallel give a part without duration a single call, its last, so the callback
    // runs once a round.
    return impose(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

ActionRef show() {
    return impose(0, [](Node& node, float) { node.setVisible(true); });
}

ActionRef hide() {
    return impose(0, [](Node& node, float) { node.setVisible(false); });
}

ActionRef place(Point position) {
    return moveTo(0, position);
}

ActionRef removeSelf() {
    return impose(0, [](Node& node, float) { node.removeFromParent(); });
}

ActionRef sequence(std::vector<ActionRef> steps) {
    double duration = 0;
    for (const ActionRef& step : steps) duration += step->duration();
    const size_t count = steps.size();
    return make<Chain>(std::move(steps), count, duration);
}

ActionRef parallel(std::vector<ActionRef> parts) {
    double duration = 0;
    for (const ActionRef& part : parts) duration = std::max(duration, part->duration());
    return make<Parallel>(std::move(parts), duration);
}

ActionRef repeat(ActionRef body, unsigned times) {
    constexpr double kTypicalTick = 1.0 / 30;
    // A Chain would run all rounds of an instant body within one tick, which for `forever` means
    // billions. Instead it runs once a tick for the time that so many ticks typically take: 90
    // times last 3 seconds, whatever the real tick rate.
    if (body->duration() <= 0 && times > 1) return make<EachTick>(std::move(body), times * kTypicalTick);
    const double duration = body->duration() * times;
    return make<Chain>(std::vector{std::move(body)}, times, duration);
}

ActionRef forever(ActionRef body) {
    // Not truly endless: with a 32-bit unsigned, even an instant body goes on for more than four
    // years.
    return repeat(std::move(body), std::numeric_limits<unsigned>::max());
}

ActionRef ease(ActionRef inner, std::function<double(double)> curve) {
    // An action without duration is returned as it is, since Eased would divide by zero.
    return inner->duration() > 0 ? make<Eased>(std::move(inner), std::move(curve)) : inner;
}

ActionRef sineIn(ActionRef inner) {
    return ease(std::move(inner), sine);
}
ActionRef sineOut(ActionRef inner) {
    return ease(std::move(inner), out(sine));
}
ActionRef sineInOut(ActionRef inner) {
    return ease(std::move(inner), inOut(sine));
}
ActionRef backIn(ActionRef inner) {
    return ease(std::move(inner), back);
}
ActionRef backOut(ActionRef inner) {
    return ease(std::move(inner), out(back));
}
ActionRef backInOut(ActionRef inner) {
    return ease(std::move(inner), inOut(back));
}
ActionRef elasticIn(ActionRef inner, float period) {
    return ease(std::move(inner), elastic(period));
}
ActionRef elasticOut(ActionRef inner, float period) {
    return ease(std::move(inner), out(elastic(period)));
}
ActionRef elasticInOut(ActionRef inner, float period) {
    return ease(std::move(inner), inOut(elastic(period)));
}
ActionRef bounceIn(ActionRef inner) {
    return ease(std::move(inner), bounce);
}
ActionRef bounceOut(ActionRef inner) {
    return ease(std::move(inner), out(bounce));
}
ActionRef exponentialIn(ActionRef inner) {
    return ease(std::move(inner), exponential);
}
ActionRef exponentialOut(ActionRef inner) {
    return ease(std::move(inner), out(exponential));
}

}  // namespace act
}  // namespace engine
