#include "DialogCover.h"

#include "QXNoTouchLayer.h"
#include "QXWaitingDialog.h"
#include "engine/Director.h"

namespace {

/// In drawing order: true once a blocker comes after `node`, which `passed` tells.
bool BlockerAfter(const engine::Node& at, const engine::Node& node, bool& passed) {
    if (!at.isVisible() || dynamic_cast<const QXWaitingDialog*>(&at)) return false;
    if (passed && at.isTouchEnabled() && dynamic_cast<const QXNoTouchLayer*>(&at)) return true;
    for (const auto& child : at.children())
        if (BlockerAfter(*child, node, passed)) return true;
    if (&at == &node) passed = true;
    return false;
}

}  // namespace

bool IsUnderDialog(const engine::Node& node) {
    const engine::Scene* scene = engine::director().runningScene();
    bool passed = false;
    return scene && BlockerAfter(*scene, node, passed);
}
