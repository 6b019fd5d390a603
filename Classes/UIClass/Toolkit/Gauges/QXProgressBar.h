// A bar of one or two stacked pictures. With two, one jumps to a new value and the other slides after it.
#pragma once

#include "engine/Sprite.h"

/// A new one shows 50%.
class QXProgressBar : public engine::Sprite {
public:
    /// Clamped to 0..100.
    void setProgress(float percent);
    /// The last value set, which a slide may not have reached yet.
    float progress() const { return m_value; }
    /// The bars grow from `midpoint` along the axes where the rate is 1.
    void SetDirect(engine::Point midpoint, engine::Point barChangeRate);

    void configure(engine::Properties& properties) override;
    void onLoaded() override { initProgress(); }

    /// Seconds for a change of 100; 0 changes at once.
    float animationDuring = 0;

private:
    struct Fill {
        std::string picture;
        engine::Color color;
        uint8_t opacity = engine::kOpaque;
        engine::Bar* bar = nullptr;

        void read(engine::Properties& properties, const std::string& name);
    };

    void initProgress();
    bool buildBar(Fill& fill, float percent, int z);

    Fill m_first;
    Fill m_second;  ///< in front; it may have no picture
    float m_value = 0;
    float m_secondValue = 0;
    engine::Point m_midpoint{0, 0};
    engine::Point m_changeRate{1, 0};
};
