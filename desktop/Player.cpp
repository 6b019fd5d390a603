/*
 * Turns waits and gestures into touches and launcher frames. A tap is a drag of no length, and a
 * drag is a press, a release and a pause in which the game reacts. Waits for something to happen
 * go through waitUntil(), which Patience bounds; tapNode() uses it to let its target come to rest
 * before the tap.
 */
#include "Player.h"

#include <poll.h>

#include "GameWait.h"
#include "Sight.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

using engine::Clock;
using engine::Point;
using engine::TouchPhase;

/// After a touch: enough for a request, its reply and the pushes around it, at one message a frame.
constexpr double kReactionSeconds = 0.25;
/// A target that never comes to rest is tapped all the same after this long.
constexpr double kSettleSeconds = 1.5;
constexpr float kRestingPointsAFrame = 0.5f;
constexpr int kDragSteps = 8;

}  // namespace

Patience::Patience(double seconds)
    : m_gameEnd(Clock::steady() + seconds),
      m_wallEnd(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(seconds))) {}

bool Patience::isOver() const {
    return Clock::steady() >= m_gameEnd && std::chrono::steady_clock::now() >= m_wallEnd;
}

void Player::wait(double seconds) {
    // Taken off the end, so that frame times whose sum falls short by a rounding error do not cost
    // a further frame.
    constexpr double kSlack = 1e-3;
    for (const double end = Clock::steady() + seconds - kSlack; Clock::steady() < end;) m_launcher.frame();
}

void Player::readAllArrived() {
    constexpr int kMostFrames = 2000;
    const auto pending = [] {
        const entry::Awaited awaited = entry::WhatGameAwaits();
        pollfd socket{awaited.socket, POLLIN, 0};
        return awaited.socket >= 0 && (awaited.halfRead || poll(&socket, 1, 0) > 0);
    };
    // The bound ends the loop even if messages come as fast as the frames take them.
    for (int frame = 0; frame < kMostFrames && pending(); ++frame) m_launcher.frame(false);
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& failure) {
    // The condition is tested before the patience, so one that holds at once runs no frame, and
    // one that comes true in the last frame still counts.
    for (const Patience patience; !condition(); m_launcher.frame())
        if (patience.isOver()) throw std::runtime_error(failure);
}

std::vector<engine::Node*> Player::find(const Match& match) {
    std::vector<engine::Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](const engine::Node* node) { return !match(*node); });
    return nodes;
}

void Player::tap(Point point) {
    drag(point, point);
}

void Player::drag(Point from, Point to) {
    press(from);
    release(from, to);
    wait(kReactionSeconds);
}

void Player::press(Point point) {
    waitUntil([] { return !engine::director().isChangingScene(); }, "the scene goes on changing");
    engine::director().touch(TouchPhase::Began, point);
    m_launcher.frame();
}

void Player::release(Point from, Point to) {
    // A tap has equal ends and sends no move. A drag from x = 0 to 80 moves to 10, 20 and so on up
    // to 80, a frame each.
    for (int step = 1; step <= kDragSteps && from != to; ++step) {
        engine::director().touch(TouchPhase::Moved, from + (to - from) * (float(step) / kDragSteps));
        m_launcher.frame();
    }
    engine::director().touch(TouchPhase::Ended, to);
}

void Player::tapNode(const Match& match, size_t ordinal, const std::string& failure) {
    std::optional<Point> target;
    double firstSeen = 0;
    const auto isAtRest = [&] {
        const std::vector<engine::Node*> nodes = find(match);
        // Emptied at each look, so that a frame without the target, or a scene change, starts the
        // comparison and the settling time afresh.
        const std::optional<Point> before = std::exchange(target, std::nullopt);
        if (nodes.empty() || ordinal > nodes.size() || engine::director().isChangingScene()) return false;
        target = middleOf(ordinal ? *nodes[ordinal - 1] : *nodes.back());
        if (!before) firstSeen = Clock::steady();
        return before &&
               ((*target - *before).length() < kRestingPointsAFrame || Clock::steady() - firstSeen > kSettleSeconds);
    };
    waitUntil(isAtRest, failure);
    tap(*target);
}

}  // namespace desktop
