// Plays as an obedient beginner would: does whatever the screen asks for, and nothing of its own accord.
#pragma once

#include "Player.h"

namespace desktop {

/// Logs in, makes a role, hears dialogues out, taps under hands and markers, walks on and takes rewards, until
/// `hasArrived`; without it, until the main screen or the rescue map asks for nothing more. Throws when it is stuck.
void follow(Player& player, const std::function<bool()>& hasArrived = {});

}  // namespace desktop
