// What the parts of the fight stage do alike. They only start actions; the scene polls to learn when those are over.
#pragma once

#include <initializer_list>

#include "MusicPlayer.h"
#include "engine/Particles.h"

namespace QXGame {
struct SFightInfo;
}

namespace fight {

inline constexpr int kTextBombFailed = 448;

/// The fight that is being shown.
QXGame::SFightInfo& Record();

/// Whether none of them runs an action.
bool IsIdle(std::initializer_list<const engine::Node*> nodes);
void StopAndHide(std::initializer_list<engine::Node*> nodes);

/// Adds an effect that is hidden and silent until `Emit`.
engine::Particles* AddParticles(engine::Node* parent, std::string_view file, engine::Blend blend = engine::Blend::Add);
void Emit(engine::Particles* particles);
void Extinguish(engine::Particles* particles);

/// Rocks to `degrees` and to the opposite angle, each way in `seconds`.
engine::Ref<engine::Action> Rock(float seconds, float degrees, unsigned times);

/// 1 in the left half of the screen and -1 in the right: the way to its middle.
float TowardCentre(engine::Point world);

}  // namespace fight
