/*
 * Flies a layer with a plane on it from left to right across the screen and drops bombs on the
 * way. Both forms of ShowBumb() put the layer back at the left and run one sequence of moves,
 * whose calls release bombs through _onThrowBumb(). A bomb that lands reaches _onThrowEnd(), which
 * on a bombing run also shows a blast until _onBumbEffectEnd() hides it. These callbacks read
 * m_speed and m_targeted, set at the start of a flight, and reuse the sprites that onEnter() made.
 */
#include "QXAirPlane.h"

#include "QXThrowAction.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXAirPlane);

namespace {

constexpr const char* kPlane = "ChaoFang.plist:cfFeiJi.png";
constexpr const char* kBomb = "ChaoFang2.plist:cfZhaDan.png";
constexpr const char* kBlast = "ChaoFang2.plist:cfBaoZha.png";
constexpr int kBlastFrames = 5;
constexpr float kBlastFps = 10;
constexpr float kBlastScale = 2;

constexpr float kScreenWidth = 480;
constexpr float kOffScreen = 64;  ///< Half the plane's length, and more.
constexpr float kRunHeight = 204;
constexpr float kAboveTarget = 50;
/// A targeted bomb is let go this long before the plane is over the target, and falls as long.
constexpr float kLeadSeconds = 0.2f;
constexpr float kTargetedFall = kLeadSeconds;
constexpr float kRunFall = 1;
constexpr float kRunDrift = 0.7f;  ///< Of the speed, backwards, as the bomb falls behind the plane.
constexpr engine::Point kRunGravity{0, -200};
constexpr float kRunSink = -10;
constexpr float kBlastSeconds = 0.6f;

}  // namespace

void QXAirPlane::onEnter() {
    const engine::Point centre = size().at({0.5f, 0.5f});
    for (int at = 0; at < kBombs; ++at) {
        // A blast that cannot be made or added does not stop the run: _onThrowEnd() then just
        // hides the bomb.
        m_blasts[at] = Utility::CreateSpriteActor(kBlast, "plane", kBlastFrames, 1, kBlastFps);
        if (m_blasts[at] && m_blasts[at]->AddToLayer(this)) {
            engine::Sprite* blast = m_blasts[at]->sprite();
            blast->setAnchor({0.5f, 0});
            blast->setPosition(centre);
            blast->setScale(kBlastScale);
            blast->setVisible(false);
        }
    }
    for (int at = 0; at < kBombs; ++at) {
        auto bomb = engine::make<engine::Sprite>(Utility::CreateSpriteFrameFromName(kBomb));
        bomb->setAnchor({0.5f, 0});
        bomb->setPosition(centre);
        bomb->setVisible(false);
        bomb->setTag(at);
        m_bombs[at] = add(bomb);
    }
    auto plane = engine::make<engine::Sprite>(Utility::CreateSpriteFrameFromName(kPlane));
    plane->setAnchor({0.5f, 0});
    plane->setPosition(centre);
    m_plane = add(plane);
    start(kRunHeight);  // waits off the screen
}

void QXAirPlane::onExit() {
    stopActions();
    for (auto& blast : m_blasts) blast.reset();
    for (engine::Sprite*& bomb : m_bombs) std::exchange(bomb, nullptr)->removeFromParent();
    if (m_plane) std::exchange(m_plane, nullptr)->removeFromParent();
}

// Ends a flight still under way and puts the layer's middle, where the plane is, at x = -64 and at
// height y; hence the half sizes taken off.
void QXAirPlane::start(float y) {
    stopActions();
    setPosition({-kOffScreen - size().width / 2, y - size().height / 2});
}

void QXAirPlane::ShowBumb(float speed, float firstDrop) {
    if (speed <= 0) return;
    m_targeted = false;
    m_speed = speed;
    const float first = firstDrop / speed;
    // At speed 100 with firstDrop 208, 400 of the 608 points remain, so a quarter is 1 second.
    // Bombs go at 208, 308 and 408 points from the start, and the last two quarters take the plane
    // off the screen.
    const float quarter = (kScreenWidth + 2 * kOffScreen - firstDrop) / speed / 4;
    start(kRunHeight);
    run(act::sequence({
        act::moveBy(first, {first * speed, 0}),
        act::call([this] { _onThrowBumb(0); }),
        act::moveBy(quarter, {quarter * speed, 0}),
        act::call([this] { _onThrowBumb(1); }),
        act::moveBy(quarter, {quarter * speed, 0}),
        act::call([this] { _onThrowBumb(2); }),
        act::moveBy(2 * quarter, {2 * quarter * speed, 0}),
    }));
}

void QXAirPlane::ShowBumb(float speed, engine::Point target) {
    if (speed <= 0) return;
    m_targeted = true;
    m_speed = speed;
    m_target = target;
    // Not below 0, as a move cannot last a negative time: at speed 100 a target at x = 10 gives
    // -10, and the bomb goes at once.
    const float lead = std::max(0.0f, target.x - kLeadSeconds * speed);
    start(target.y + kAboveTarget);
    run(act::sequence({
        act::moveBy(lead / speed, {lead, 0}),
        act::call([this] { _onThrowBumb(0); }),
        act::moveBy((kScreenWidth + 2 * kOffScreen - lead) / speed, {kScreenWidth + 2 * kOffScreen - lead, 0}),
    }));
}

void QXAirPlane::_onThrowBumb(int at) {
    engine::Sprite* bomb = m_bombs[at];
    if (!bomb) return;
    bomb->stopActions();
    bomb->setPosition(size().at({0.5f, 0.5f}));
    bomb->setVisible(true);
    if (m_targeted) {
        // The layer flies on while the bomb falls.
        engine::Point aim = toLocal(m_target);
        // The aim is in the layer's own coordinates, and at speed 100 the layer moves 20 points
        // right during the fall, so aiming 20 to the left hits the target.
        aim.x -= kTargetedFall * m_speed;
        bomb->run(act::sequence({act::moveTo(kTargetedFall, aim), act::call([this, at] { _onThrowEnd(at); })}));
        return;
    }
    // The drift is relative to the layer: at speed 100 the bomb slips back 70 points a second but
    // still moves forward 30 on the screen.
    bomb->run(act::sequence({QXGame::QXThrowAction::create(kRunFall, {-kRunDrift * m_speed, kRunSink}, kRunGravity),
                             act::call([this, at] { _onThrowEnd(at); })}));
}

void QXAirPlane::_onThrowEnd(int at) {
    engine::Sprite* bomb = m_bombs[at];
    bomb->setVisible(false);
    if (m_targeted) return;
    Utility::QXActor* blast = m_blasts[at].get();
    if (!blast || !blast->sprite()) return;
    engine::Sprite* flash = blast->sprite();
    flash->stopActions();
    flash->setPosition(bomb->position());
    flash->setVisible(true);
    blast->PlayUvAnimation(0, true);
    // Stays where it struck while the plane flies on.
    flash->run(act::sequence(
        {act::moveBy(kBlastSeconds, {-kBlastSeconds * m_speed, 0}), act::call([this, at] { _onBumbEffectEnd(at); })}));
}

void QXAirPlane::_onBumbEffectEnd(int at) {
    // Hidden, not removed, because the next run shows the same sprite again.
    if (engine::Sprite* flash = m_blasts[at] ? m_blasts[at]->sprite() : nullptr) flash->setVisible(false);
}
