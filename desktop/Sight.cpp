/*
 * Walks the running scene's tree and works out from world boxes, clipping and visibility what a
 * script can see, name and touch. Both the node list and the JSON dump skip an invisible node
 * together with its subtree, but only the list leaves out nodes that lie off the screen. Nothing
 * is kept between calls, and the pointers handed out do not own their nodes.
 */
#include "Sight.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/TextField.h"
#include "engine/TouchOrder.h"

namespace desktop {
namespace {

using engine::Node;
using engine::Rect;

/// The screen, less what its ancestors clip away.
Rect windowOf(const Node& node) {
    // Call this only while a scene is running. The node's own clipping is not applied, since the
    // walk starts at its parent.
    Rect window = engine::director().runningScene()->localBox();
    for (const Node* outer = node.parent(); outer; outer = outer->parent())
        if (outer->clips()) window = window.intersection(outer->boxInWorld());
    return window;
}

void collect(Node& node, const Rect& window, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    const Rect box = node.boxInWorld();
    // A node without size has no area to overlap the window, so its centre decides.
    if (box.intersects(window) || (node.localBox().empty() && window.contains(box.centre()))) found.push_back(&node);
    // Children are visited even when their parent was not listed, as they may reach outside its
    // box. Only a clipping parent narrows their window.
    for (const auto& child : node.children()) collect(*child, node.clips() ? window.intersection(box) : window, found);
}

std::string ownText(const Node& node) {
    if (!node.isVisible() || node.opacity() == 0) return "";
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) return field->shownText();
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return label ? label->text() : "";
}

nlohmann::ordered_json describe(const Node& node) {
    const Rect box = node.boxInWorld();
    nlohmann::ordered_json entry{{"class", node.className()}};
    if (!node.name().empty()) entry["name"] = node.name();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        entry["handler"] = button->handlerName();
        entry["enabled"] = button->isEnabled();
    }
    entry["box"] = {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)};
    if (const std::string text = ownText(node); !text.empty()) entry["text"] = text;
    for (const auto& child : node.children())
        if (child->isVisible()) entry["children"].push_back(describe(*child));
    return entry;
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> found;
    if (Node* scene = engine::director().runningScene()) collect(*scene, scene->localBox(), found);
    return found;
}

engine::Point middleOf(const Node& node) {
    const Rect box = node.boxInWorld();
    // Example: a box from x 400 to 600 in a scene 480 wide shows from 400 to 480, so the middle is
    // 440 and not 500, which would be off the screen.
    return box.empty() ? box.centre() : box.intersection(windowOf(node)).centre();
}

std::string textOf(const Node& node) {
    if (dynamic_cast<const engine::Label*>(&node)) return ownText(node);
    std::string text;
    if (node.className() == "QXRichLabel")
        for (const auto& run : node.children()) text += ownText(*run);
    return text;
}

bool isCalled(const Node& node, std::string_view name) {
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    return node.name() == name || (button && button->handlerName() == name);
}

bool keepsTouchesFrom(const Node& blocker, const Node& control) {
    if (blocker.isModal()) return true;
    const Node* listener = &control;  // a menu's buttons and a list's cells are touched through it
    while (listener && !listener->isTouchEnabled()) listener = listener->parent();
    // A listener at another priority counts as blocked, whichever of the two is asked first.
    return !listener || listener->touchPriority() != blocker.touchPriority() ||
           !engine::isAskedBefore(*listener, blocker);
}

std::string describeScene() {
    const Node* scene = engine::director().runningScene();
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw. Without a scene the result is "null".
    return (scene ? describe(*scene) : nlohmann::ordered_json())
        .dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace desktop
