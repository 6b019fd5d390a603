// What lies under a dialog: it takes no taps while the dialog's blocker is over it.
#pragma once

#include "engine/Node.h"

/// Whether the blocker of a dialog other than the spinner is drawn over the node. What is built under it now registers
/// its touches after the blocker, and would take the taps that it should swallow.
bool IsUnderDialog(const engine::Node& node);
