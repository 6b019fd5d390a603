// The endless ring of a draw's cards. It drifts, follows a finger, and can be rolled to stop on one card.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Toolkit.h"

class QXFlashGirlCard;

class QXCardCarousel : public engine::Layer {
public:
    using OnStop = std::function<void(QXFlashGirlCard& card)>;

    /// Only girls and children get a card. Ends any roll.
    void Fill(std::span<const uint32_t> templateIds);
    /// False if it has no such card. Once it has stopped, it stands still until `Release`.
    bool RollTo(uint32_t templateId, bool quickly, OnStop onStop);
    void Release() { m_state = State::Idle; }
    bool IsIdle() const { return m_state == State::Idle; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { m_held = false; }
    void onTouchCancelled(const engine::Touch&) override { m_held = false; }

private:
    enum class State { Idle, Accelerating, Cruising, Braking, Stopped };
    struct Slot {
        uint32_t templateId;
        QXFlashGirlCard* card;
    };

    void append(uint32_t templateId);
    float ringWidth() const { return m_cardWidth * m_slots.size(); }
    void _offsetCards(float distance);

    /// The length of this tick, smoothed with the last ones.
    float _getElapseTime(float passed);
    void _updateTimer(float passed);
    void accelerate(float seconds);
    void cruise(float seconds);
    void brake(float seconds);

    std::vector<Slot> m_slots;
    float m_cardWidth = 0;
    bool m_held = false;
    float m_smoothedTick = 0;

    State m_state = State::Idle;
    QXFlashGirlCard* m_target = nullptr;
    OnStop m_onStop;
    bool m_quickly = false;
    float m_speed = 0;
    float m_runUp = 0;  ///< Seconds spent accelerating.
};
