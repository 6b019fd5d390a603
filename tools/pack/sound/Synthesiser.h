// Plays a score into samples.
#pragma once

#include "Score.h"

namespace pack::sound {

constexpr int kSampleRate = 22050;

/// From -1 to 1, and as long as the sound takes to die away.
using Samples = std::vector<float>;

Samples synthesise(const Sound& sound);

}  // namespace pack::sound
