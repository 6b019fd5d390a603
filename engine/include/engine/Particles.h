// Particle effects, described by files (docs/content.md lists the settings).
#pragma once

#include "engine/Sprite.h"

namespace engine {

/// Emits from its position as soon as it is on stage.
class Particles : public Node {
public:
    Particles() = default;
    /// A file that is missing or damaged is logged, and emits nothing.
    explicit Particles(std::string_view file) { load(file); }

    /// Those in flight live out their time.
    void stop() { m_emitting = false; }
    using Node::stop;
    /// Drops those in flight and emits from the start.
    void restart();
    bool isEmitting() const { return m_emitting; }
    size_t count() const { return m_particles.size(); }

    /// It removes itself when it has stopped and the last particle is gone.
    void setRemovesItself(bool removes) { m_removesItself = removes; }
    void setFrame(Frame frame) { m_frame = std::move(frame); }
    void setBlend(Blend blend) { m_blend = blend; }
    void setLife(float seconds, float variance = 0) { m_life = {seconds, variance}; }
    void setRate(float perSecond) { m_rate = perSecond; }

    void configure(Properties& properties) override;

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas) override;
    void stageChanged() override;

private:
    struct Particle {
        Point emitterInWorld;
        Point position;
        Point velocity;
        Color color;
        float age, life, size, angle, spin;
    };

    void load(std::string_view file);
    void readSettings(Properties& settings);
    void emit();

    std::vector<Particle> m_particles;
    Frame m_frame;
    Blend m_blend = Blend::Normal;

    // A value and how far it may stray to either side.
    Point m_life{1, 0}, m_speed, m_direction{90, 0}, m_startSize{8, 0}, m_spin;
    Point m_area, m_gravity;
    std::vector<Color> m_colors{kWhite};
    float m_rate = 0, m_duration = 0, m_growth = 1, m_pull = 0, m_drag = 0, m_ring = 0;
    int m_most = 0;
    bool m_trails = false;

    float m_elapsed = 0, m_due = 0;
    bool m_emitting = true;
    bool m_removesItself = false;
};

}  // namespace engine
