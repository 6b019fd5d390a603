// The entrance of the titles that announce a result or a reward.
#pragma once

#include <functional>

#include "engine/Node.h"

/// The ribbon swells and the word is stamped on it.
void StampTitle(engine::Node* ribbon, engine::Node* word, std::function<void()> onStamped);
/// The light behind a winning title fades in to the reward's sound, and then turns.
void ShineBehindTitle(engine::Node* light);
