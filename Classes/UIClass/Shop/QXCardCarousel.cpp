#include "QXCardCarousel.h"

#include <algorithm>
#include <numeric>

#include "QXFlashGirlCard.h"

REGISTER_CLASS(QXCardCarousel);

namespace {

constexpr auto kTimer = "turn";
constexpr float kTick = 1.f / 30;
constexpr float kCardScale = 0.9f;

// In points a second.
constexpr float kDriftSpeed = 15;
constexpr float kCrawlSpeed = 50;
constexpr float kTopSpeed = 1000;
constexpr float kAcceleration = 800;
constexpr float kDeceleration = 1200;

constexpr float kRunUpSeconds = 2;
constexpr float kQuickRunUpSeconds = 0.5f;
constexpr float kQuickFriction = 0.995f;

// Places of the card that is rolled to.
constexpr float kBrakeFrom = -340, kBrakeUntil = -240;
constexpr float kMiddle = 240;
constexpr float kStopFrom = 238, kStopUntil = 258;
constexpr float kQuickSnapDistance = 100;

/// Even at top speed the card cannot leap over the stretch where it is to brake, or to snap to the middle.
constexpr float kLongestTick = 0.09f;

}  // namespace

void QXCardCarousel::Fill(std::span<const uint32_t> templateIds) {
    removeChildren();
    m_slots.clear();
    m_state = State::Idle;
    for (const uint32_t templateId : templateIds) append(templateId);
    if (m_slots.empty()) return cancel(kTimer);

    // A short ring is repeated, or its cards would never come to where the braking starts.
    for (size_t i = 0; ringWidth() < size().width + m_cardWidth - kBrakeFrom; ++i) append(m_slots[i].templateId);
    _offsetCards(0);
    every(kTimer, kTick, [this](float passed) { _updateTimer(passed); });
}

void QXCardCarousel::append(uint32_t templateId) {
    const auto card = QXFlashGirlCard::CreateCard(templateId);
    if (!card || !card->isVisible()) return;
    m_cardWidth = card->size().width * kCardScale;
    card->setScale(kCardScale);
    card->setPosition({ringWidth() + m_cardWidth / 2, size().height / 2});
    m_slots.push_back({templateId, add(card)});
}

void QXCardCarousel::_offsetCards(float distance) {
    const float left = -m_cardWidth / 2, right = size().width + m_cardWidth / 2;
    for (const Slot& slot : m_slots) {
        float x = slot.card->position().x + distance;
        if (distance < 0 && x < left) x += ringWidth();
        if (distance >= 0 && x > right) x -= ringWidth();
        slot.card->setX(x);
        slot.card->setVisible(left < x && x < right);
    }
}

bool QXCardCarousel::onTouchBegan(const engine::Touch& touch) {
    m_held = IsIdle() && isHit(touch.location);
    return m_held;
}

void QXCardCarousel::onTouchMoved(const engine::Touch& touch) {
    if (IsIdle()) _offsetCards(toLocal(touch.location).x - toLocal(touch.previous).x);
}

bool QXCardCarousel::RollTo(uint32_t templateId, bool quickly, OnStop onStop) {
    const auto slot = std::ranges::find(m_slots, templateId, &Slot::templateId);
    if (slot == m_slots.end()) return false;
    m_target = slot->card;
    m_onStop = std::move(onStop);
    m_quickly = quickly;
    m_speed = quickly ? kTopSpeed : kCrawlSpeed;
    m_runUp = 0;
    m_state = State::Accelerating;
    return true;
}

float QXCardCarousel::_getElapseTime(float passed) {
    return m_smoothedTick = std::min(std::midpoint(m_smoothedTick, passed), kLongestTick);
}

void QXCardCarousel::_updateTimer(float passed) {
    const float seconds = _getElapseTime(passed);
    switch (m_state) {
        case State::Idle: return _offsetCards(m_held ? 0 : seconds * kDriftSpeed);
        case State::Accelerating: return accelerate(seconds);
        case State::Cruising: return cruise(seconds);
        case State::Braking: return brake(seconds);
        case State::Stopped: return;
    }
}

void QXCardCarousel::accelerate(float seconds) {
    m_runUp += seconds;
    m_speed = std::min(kTopSpeed, m_speed + seconds * kAcceleration);
    _offsetCards(seconds * m_speed);
    if (m_runUp >= (m_quickly ? kQuickRunUpSeconds : kRunUpSeconds))
        m_state = m_quickly ? State::Braking : State::Cruising;
}

void QXCardCarousel::cruise(float seconds) {
    _offsetCards(seconds * m_speed);
    const float x = m_target->position().x;
    if (kBrakeFrom < x && x < kBrakeUntil) m_state = State::Braking;
}

void QXCardCarousel::brake(float seconds) {
    const float x = m_target->position().x;
    if (kStopFrom <= x && x < kStopUntil) {
        m_state = State::Stopped;
        return m_onStop(*m_target);
    }
    const float toGo = kMiddle - x;
    if (m_quickly && 0 <= toGo && toGo <= kQuickSnapDistance) return _offsetCards(toGo / 2);

    m_speed = std::max(m_quickly ? m_speed * kQuickFriction : m_speed - seconds * kDeceleration, kCrawlSpeed);
    _offsetCards(seconds * m_speed);
}
