// What lies under a dialog: it takes no taps while the dialog's blocker is over it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"

/// Whether the blocker of a dialog other than the spinner, or a card reward that any touch closes, is drawn over the
/// node. What is built under it now registers
/// its touches after the blocker, and would take the taps that it should swallow.
bool IsUnderDialog(const engine::Node& node);

/// Whether a node added to the running scene at that z order now would lie under a dialog. A tap that began before
/// the dialog came ends after it, and what it opens there would take the taps that the dialog should have.
bool WouldBeUnderDialog(int z);

/// Calls back at once if no dialog lies over the node, or else in the first frame after the last one has gone, so that
/// rows rebuilt then register their touches after no blocker. The wait runs on the node, and a later call with the same
/// key replaces it.
void WhenUncovered(engine::Node& node, std::string_view key, std::function<void()> callback);
