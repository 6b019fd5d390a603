/*
 * Walks the running scene's tree in drawing order to find out whether a dialog's blocker comes
 * after a given node. IsUnderDialog asks this for a node on stage, WouldBeUnderDialog for a probe
 * that it adds and removes again, and WhenUncovered repeats the question every frame until the
 * node is free.
 */
#include "DialogCover.h"

#include <string>

#include "QXCardRewardDialog.h"
#include "QXNoTouchLayer.h"
#include "QXWaitingDialog.h"
#include "engine/Director.h"

namespace {

/// In drawing order: true once a blocker comes after `node`, which `passed` tells.
bool BlockerAfter(const engine::Node& at, const engine::Node& node, bool& passed) {
    // A hidden node is skipped with all its children, and so is the spinner with its blocker.
    if (!at.isVisible() || dynamic_cast<const QXWaitingDialog*>(&at)) return false;
    const bool blocks = dynamic_cast<const QXNoTouchLayer*>(&at) || dynamic_cast<const QXCardRewardDialog*>(&at);
    if (passed && at.isTouchEnabled() && blocks) return true;
    for (const auto& child : at.children())
        if (BlockerAfter(*child, node, passed)) return true;
    // Set only after the children have been visited, so a blocker inside the node itself does not
    // count as lying over it.
    if (&at == &node) passed = true;
    return false;
}

}  // namespace

bool IsUnderDialog(const engine::Node& node) {
    const engine::Scene* scene = engine::director().runningScene();
    bool passed = false;
    return scene && BlockerAfter(*scene, node, passed);
}

bool WouldBeUnderDialog(int z) {
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) return false;
    engine::Node* probe = scene->add(engine::make<engine::Node>(), z);
    const bool covered = IsUnderDialog(*probe);
    probe->removeFromParent();
    return covered;
}

void WhenUncovered(engine::Node& node, std::string_view key, std::function<void()> callback) {
    // Comes before the test, so that an earlier wait with this key cannot call back as well when
    // the node is already free.
    node.cancel(key);
    if (!IsUnderDialog(node)) return callback();
    node.every(key, 0, [&node, key = std::string(key), callback = std::move(callback)](float) {
        if (IsUnderDialog(node)) return;
        node.cancel(key);  // the callback stays alive until the frame ends
        callback();
    });
}
