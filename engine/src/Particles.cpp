/*
 * Spawns, moves and draws the short-lived pictures of an effect. Settings come from a shared
 * decoded file, then from the node's own properties, which are read after it. Each update moves
 * and ages the living particles, drops the expired ones, then emits into the room that is left;
 * draw() turns the survivors into quads. Positions are relative to the emitter or, with trails, to
 * where it stood at the particle's birth.
 */
#include "engine/Particles.h"

#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "Canvas.h"
#include "engine/Files.h"
#include "engine/Layout.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
/// The shares of its life in which a particle fades in and out.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.5f;

/// A generator of its own, so that effects never disturb the game's draws.
std::minstd_rand generator;

// Draws evenly: a middle of 10 with a spread of 3 gives values from 7 to 13.
float around(float middle, float spread) {
    return middle + spread * std::uniform_real_distribution<float>(-1, 1)(generator);
}

float around(Point range) {
    return around(range.x, range.y);
}

Point toward(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// A screen starts many emitters of the same few files at once, one for each figure in a fight, so each file is read
/// once. The files are small and few.
const Element* settingsOf(std::string_view file) {
    // Map entries stay in place as others are added, so the pointers handed out remain valid. A
    // file that fails to decode is not stored and is read again at the next request.
    static auto& read = *new std::map<std::string, Element, std::less<>>;
    if (const auto found = read.find(file); found != read.end()) return &found->second;
    std::optional<Element> root = Element::decode(files().read(file).value_or(""));
    return root ? &read.emplace(std::string(file), std::move(*root)).first->second : nullptr;
}

}  // namespace

void Particles::load(std::string_view file) {
    const Element* root = settingsOf(file);
    if (!root) return logError("missing or damaged particle file: %s", std::string(file).c_str());
    Properties settings(*root, file);
    readSettings(settings);
}

void Particles::readSettings(Properties& settings) {
    const auto readRange = [&](const std::string& name, Point& range) {
        settings.read(name, range.x);
        settings.read(name + "-spread", range.y);
    };
    readRange("life", m_life);
    readRange("speed", m_speed);
    readRange("direction", m_direction);
    readRange("width", m_startSize);
    readRange("spin", m_spin);
    settings.read("picture", m_frame);
    settings.read("blend", m_blend, {"normal", "add"});
    settings.read("most", m_most);
    settings.read("rate", m_rate);
    settings.read("duration", m_duration);
    settings.read("area", m_area);
    settings.read("ring", m_ring);
    settings.read("gravity", m_gravity);
    settings.read("pull", m_pull);
    settings.read("drag", m_drag);
    settings.read("growth", m_growth);
    settings.read("trails", m_trails);
    if (std::string colors; settings.read("colors", colors)) {
        m_colors.clear();
        std::istringstream words(colors);
        // The first character of each word is skipped and the rest read as hex: "#ff0000 #00ff00"
        // gives two colours.
        for (std::string word; words >> word;)
            m_colors.push_back(Color::fromHex(uint32_t(std::strtoul(word.c_str() + 1, nullptr, 16))));
        // emit() takes a remainder by the number of colours, so the list must not stay empty.
        if (m_colors.empty()) m_colors = {kWhite};
    }
    constexpr int kMostParticles = 2000;
    m_most = std::clamp(m_most, 0, kMostParticles);
    m_particles.reserve(m_most);
}

void Particles::configure(Properties& properties) {
    if (std::string file; properties.read("file", file)) load(file);
    readSettings(properties);
    properties.read("emitting", m_emitting);
    Node::configure(properties);
}

void Particles::stageChanged() {
    if (isOnStage()) setUpdating(true);
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_emitting = true;
}

void Particles::emit() {
    Particle particle{};
    const Point heading = toward(around(m_direction));
    particle.emitterInWorld = m_trails ? toWorld({}) : Point{};
    particle.position = Point{around(0, m_area.x / 2), around(0, m_area.y / 2)} + heading * m_ring;
    particle.velocity = heading * around(m_speed);
    particle.color = m_colors[generator() % m_colors.size()];
    particle.life = around(m_life);
    particle.size = around(m_startSize);
    particle.spin = around(m_spin);
    particle.angle = m_spin == Point{} ? 0 : around(0, 180);
    // A spread wider than the middle can give a life of zero or less, and draw() divides by it.
    if (particle.life > 0) m_particles.push_back(particle);
}

void Particles::update(float seconds) {
    for (Particle& particle : m_particles) {
        // At (3, 4) this is (-0.6, -0.8). The floor of 1 avoids a division by zero at the centre
        // and weakens the pull within one unit of it.
        const Point inward = particle.position * (-1 / std::max(particle.position.length(), 1.f));
        // Drag of 4 over 0.5 seconds would give a factor of -1 and reverse the motion; the floor
        // stops the particle instead.
        particle.velocity =
            (particle.velocity + (m_gravity + inward * m_pull) * seconds) * std::max(0.f, 1 - m_drag * seconds);
        particle.position = particle.position + particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Done before emission, so that the dead make room for new ones.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting) {
        // The fraction carries over: a rate of 30 at 60 updates a second adds 0.5 each time, so
        // one is born every second update. The cap keeps a full emitter from storing up a backlog.
        m_due = std::min(m_due + m_rate * seconds, float(m_most - int(m_particles.size())));
        for (; m_due >= 1; --m_due) emit();
        m_elapsed += seconds;
        if (m_duration > 0 && m_elapsed >= m_duration) m_emitting = false;
    } else if (m_removesItself && m_particles.empty()) {
        removeFromParent();
    }
}

void Particles::draw(Canvas& canvas) {
    if (!m_frame || m_frame.pixels.empty()) return;
    const Transform worldToLocal = canvas.transform.inverse();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        // With trails, the birthplace is brought back from world space each frame, so moving the
        // emitter leaves old particles behind.
        const Point centre = particle.position + (m_trails ? worldToLocal.apply(particle.emitterInWorld) : Point{});
        const Point right = toward(-particle.angle) * (particle.size * std::lerp(1.f, m_growth, t) / 2);
        const Point up = Point{-right.y, right.x} * (m_frame.pixels.height / m_frame.pixels.width);
        // The lowest of the three sets the opacity: half at t = 0.05, full from 0.1 to 0.5, half
        // again at 0.75.
        canvas.quad(*m_frame.texture, m_frame.pixels,
                    Canvas::Corners{centre - right - up, centre + right - up, centre - right + up, centre + right + up},
                    particle.color * color(), std::min({1.f, t / kFadeIn, (1 - t) / kFadeOut}), m_blend);
    }
}

}  // namespace engine
