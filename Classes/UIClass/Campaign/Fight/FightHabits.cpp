/*
 * Small helpers for starting, stopping and polling effects on the fight stage. Extinguish stops
 * and hides an effect and Emit brings it back, so one particle node can serve many times.
 */
#include "FightHabits.h"

#include <algorithm>

#include "Habits.h"
#include "Role.h"

namespace fight {

QXGame::SFightInfo& Record() {
    return Role::getInstance()->fightRecord();
}

bool IsIdle(std::initializer_list<const engine::Node*> nodes) {
    // Only actions count: particles that still emit are idle here, and so is an empty list.
    return std::ranges::all_of(nodes, [](const engine::Node* node) { return node->actionCount() == 0; });
}

void StopAndHide(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* node : nodes) {
        node->stopActions();
        node->setVisible(false);
    }
}

engine::Particles* AddParticles(engine::Node* parent, std::string_view file, engine::Blend blend) {
    engine::Particles* particles = parent->add(engine::make<engine::Particles>(file));
    particles->setBlend(blend);
    Extinguish(particles);
    return particles;
}

void Emit(engine::Particles* particles) {
    particles->restart();
    particles->setVisible(true);
}

void Extinguish(engine::Particles* particles) {
    particles->stop();
    particles->setVisible(false);
}

engine::ActionRef Rock(float seconds, float degrees, unsigned times) {
    // One round takes twice the seconds: Rock(0.1, 10, 3) lasts 0.6 seconds and leaves the node at
    // -10 degrees, not upright.
    return act::repeat(act::sequence({act::rotateTo(seconds, degrees), act::rotateTo(seconds, -degrees)}), times);
}

float TowardCentre(engine::Point world) {
    return world.x > engine::director().designSize().centre().x ? -1 : 1;
}

}  // namespace fight
