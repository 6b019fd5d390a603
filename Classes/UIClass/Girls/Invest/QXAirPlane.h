// The plane over the investment map: now and then a bombing run of three across the screen, and a single bomb on a
// house that a player bombs in a guild war. It is itself the node that flies; bombs and blasts ride with it.
#pragma once

#include <array>
#include <memory>

#include "QXActor.h"
#include "engine/Sprite.h"

class QXAirPlane : public engine::Layer {
public:
    /// Three bombs, the first `firstDrop` points after the start.
    void ShowBumb(float speed, float firstDrop);
    /// One bomb on that point of the world.
    void ShowBumb(float speed, engine::Point target);

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kBombs = 3;

    void start(float y);
    void _onThrowBumb(int bomb);
    void _onThrowEnd(int bomb);
    void _onBumbEffectEnd(int bomb);

    std::array<engine::Sprite*, kBombs> m_bombs{};
    std::array<std::unique_ptr<Utility::QXActor>, kBombs> m_blasts;
    engine::Sprite* m_plane = nullptr;
    engine::Point m_target;
    bool m_targeted = false;
    float m_speed = 0;
};
