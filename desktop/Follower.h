// Plays as an obedient beginner would: does whatever the screen asks for, and nothing of its own accord.
#pragma once

#include "Player.h"

namespace desktop {

/// Logs in, makes a role, hears dialogues out, taps under hands and markers, walks on and takes rewards, until
/// `hasArrived`; without it, until the main screen or the rescue map asks for nothing more. Throws when it is stuck.
void follow(Player& player, const std::function<bool()>& hasArrived = {});

/// Taps create on the naming panel and, while the name is refused as taken, throws the dice for another one, as a
/// player would. Throws when the role is neither made nor refused, or when every name drawn is taken.
void createRole(Player& player);

}  // namespace desktop
