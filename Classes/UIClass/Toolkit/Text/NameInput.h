// Typing a role's name, when it is created and when it is renamed.
#pragma once

#include <optional>
#include <string>

#include "QXTextInputUI.h"

/// Keeps the box to one line of a name's length. `screen` moves clear of the keyboard.
void PrepareNameInput(QXTextInputUI& input, engine::Node* screen);

/// The text of the second list that says what is wrong with it.
std::optional<int> FaultOfName(std::string name);
