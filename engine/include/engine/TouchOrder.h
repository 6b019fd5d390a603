// The order in which a touch that begins is offered to the nodes that listen for touches.
#pragma once

#include "engine/Node.h"

namespace engine {

/// Whether `first` is asked before `second`: both listen for touches on stage, and `first` has the more urgent
/// priority or, at the same priority, was registered later.
bool isAskedBefore(const Node& first, const Node& second);

}  // namespace engine
