// What can be seen on the screen, for scripts to find their way by.
#pragma once

#include "engine/Node.h"

namespace desktop {

/// The visible nodes of the running scene that lie on the screen, in the order in which they are drawn.
std::vector<engine::Node*> visibleNodes();

/// The middle of what shows of it, in world points.
engine::Point middleOf(const engine::Node& node);

/// What a label, or a rich label in all its runs, shows. Nothing when it has faded out.
std::string textOf(const engine::Node& node);

/// The member that it is bound to, its id, or its handler.
bool isCalled(const engine::Node& node, std::string_view name);

/// Whether a dialog's blocker, drawn over the control, keeps touches from it. A modal one keeps them from all that it
/// covers. One that is not, as the spinner's, lets through a control that came after it at the same priority, which
/// is asked first: so the views that open over a wait take their own touches.
bool keepsTouchesFrom(const engine::Node& blocker, const engine::Node& control);

/// The visible tree as JSON: class, name, box and text.
std::string describeScene();

}  // namespace desktop
