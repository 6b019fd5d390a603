/*
 * The tree of nodes: placement, drawing, timers and touch. A parent owns its children, which are
 * kept in order of z and point back without owning it. enter() and exit() carry being on stage
 * down the tree, and a node is known to the touch dispatcher only while it is on stage with touch
 * enabled. Actions and timers are tasks shared with the scheduler, and are ended by a flag rather
 * than taken out. Callbacks may change the tree, so several loops run over a copy of the children
 * and check that each still belongs here.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <numbers>
#include <unordered_map>

#include "Canvas.h"
#include "Scheduler.h"
#include "TouchDispatcher.h"
#include "engine/Layout.h"

namespace engine {
namespace {

// Shares the keys of every() and cancel(), so a timer of this name would replace the one for
// updates.
constexpr std::string_view kUpdateKey = "(update)";

float radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

}  // namespace

// The scheduler and other owners may outlast the node. Tasks hold a plain pointer to it and must
// be stopped, and children that live on must not point back to it.
Node::~Node() {
    for (const Ref<Task>& task : m_tasks) task->stopped = true;
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
    if (m_onStage && m_touchEnabled) touchDispatcher().remove(*this);
}

// The tree

void Node::addChild(Ref<Node> child) {
    if (!ENGINE_CHECK(child && child.get() != this)) return;
    // Takes the child from its old parent without stopping its tasks, so a node that is moved
    // keeps its actions and timers.
    child->detach();
    child->m_parent = this;
    insertChild(child);
    if (m_onStage) child->enter();
}

// Goes after the children of equal z, so of these the latest added is drawn on top. With 0, 0, 5 a
// new 0 lands third.
void Node::insertChild(Ref<Node> child) {
    const auto firstAbove = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(firstAbove, std::move(child));
}

// The child must be in the list, as the result of the search is used unchecked. Its parent pointer
// is left to the caller.
Ref<Node> Node::extractChild(Node& child) {
    const auto place = std::ranges::find(m_children, &child, &Ref<Node>::get);
    Ref<Node> extracted = std::move(*place);
    m_children.erase(place);
    return extracted;
}

void Node::detach() {
    // Comes first so that onExit() still sees the parent. It may itself remove the node, so the
    // parent is tested only afterwards.
    exit();
    if (!m_parent) return;
    // The list may have held the last reference, and the node may be in the midst of a call of its
    // own. This keeps it alive for the lines below and for its callers.
    scheduler().keepUntilFrameEnd(m_parent->extractChild(*this));
    m_parent = nullptr;
}

// Unlike detach(), it also stops the tasks of the node and those below it. A node without a parent
// is left as it is, tasks included.
void Node::removeFromParent() {
    if (!m_parent) return;
    detach();
    stopEverything();
}

void Node::removeChildren() {
    for (const Ref<Node>& child : std::vector(m_children))
        if (child->m_parent == this) child->removeFromParent();
}

// Looks at direct children only, and gives the first in drawing order.
Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    m_zOrder = z;
    // Inserting it again keeps the list sorted. Even with the same z, the node moves in front of
    // its equals.
    if (m_parent) m_parent->insertChild(m_parent->extractChild(*this));
}

std::string Node::className() const {
    static std::unordered_map<const std::type_info*, std::string> known;  // scripts ask every node in every frame
    std::string& name = known[&typeid(*this)];
    if (name.empty()) {
        // The demangled name is allocated with malloc, hence std::free.
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Leaves "Label" of "engine::Label". With no colon, npos + 1 is 0 and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

// The flag is set first, so a second call does nothing. Children enter before onEnter() is called,
// and it is skipped if one of them has taken the node off the stage meanwhile.
void Node::enter() {
    if (std::exchange(m_onStage, true)) return;
    if (m_touchEnabled) touchDispatcher().add(*this);
    stageChanged();
    for (const Ref<Node>& child : std::vector(m_children))
        if (m_onStage && child->m_parent == this) child->enter();
    if (m_onStage) onEnter();
}

// The reverse of enter(): onExit() runs while the children are still on stage, though the node
// itself no longer counts as being there.
void Node::exit() {
    if (!std::exchange(m_onStage, false)) return;
    if (m_touchEnabled) touchDispatcher().remove(*this);
    onExit();
    stageChanged();
    for (const Ref<Node>& child : std::vector(m_children))
        if (child->m_parent == this) child->exit();
}

// Placement and drawing

Transform Node::toParent() const {
    Point scale = m_scale;
    // A tilt only narrows the flat picture: 60 degrees about the y axis halves its width, as the
    // cosine is 0.5.
    if (m_tilt != Point{}) scale = {scale.x * std::cos(radians(m_tilt.y)), scale.y * std::cos(radians(m_tilt.x))};
    const float cosine = m_rotation == 0 ? 1 : std::cos(radians(m_rotation));
    const float sine = m_rotation == 0 ? 0 : std::sin(radians(m_rotation));
    // With y upwards, a positive rotation turns clockwise.
    Transform transform{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, 0, 0};

    const Point pivot = m_size.at(m_anchor);
    // Puts the anchor at the position or, if placed by corner, the corner of the unturned box;
    // both turn and scale about the anchor. For a pivot of (50, 25) and a position of (10, 10),
    // unscaled, the origin is (-40, -15), or (10, 10) by corner.
    const Point origin = (m_placedByCorner ? pivot : Point{}) - transform.apply(pivot) + m_position;
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * toParent() : toParent();
}

void Node::setVisible(bool visible) {
    // Goes on only when a hidden node becomes visible. A modal one is then raised among the touch
    // targets again.
    if (std::exchange(m_visible, visible) || !visible) return;
    if (m_modal && m_onStage && m_touchEnabled) touchDispatcher().raise(*this);
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::drawTree(Canvas& canvas, const Transform& parentToWorld, float parentOpacity) {
    if (!m_visible) return;
    // Comes before the transform is worked out, so a node can still move itself here.
    willDraw();
    const Transform transform = parentToWorld * toParent();
    const float opacity = parentOpacity * m_opacity / kOpaque;
    // A node that does not fade its children hands on its parent's opacity, so they can show while
    // it is itself fully transparent.
    const float childOpacity = m_fadesChildren ? opacity : parentOpacity;
    const Rect outerClip = canvas.clip();
    if (m_clips) canvas.setClip(outerClip.intersection(transform.apply(localBox())));

    size_t next = 0;
    // The list is sorted, so the children below zero come first and lie behind the node's own
    // drawing.
    while (next < m_children.size() && m_children[next]->m_zOrder < 0)
        m_children[next++]->drawTree(canvas, transform, childOpacity);
    if (opacity > 0) {
        // Set only now, because the children just drawn have left their own values in the canvas.
        canvas.transform = transform;
        canvas.opacity = opacity;
        draw(canvas);
    }
    while (next < m_children.size()) m_children[next++]->drawTree(canvas, transform, childOpacity);

    if (m_clips) canvas.setClip(outerClip);
}

// Actions and timers

void Node::startTask(Ref<Task> task) {
    // Stopped tasks are swept out here, not where they are stopped, so stopping one does not
    // disturb a loop over the list.
    std::erase_if(m_tasks, [](const Ref<Task>& old) { return old->stopped; });
    task->node = this;
    m_tasks.push_back(task);
    scheduler().add(std::move(task));
}

template <class Predicate>
void Node::stopTasks(Predicate matches) {
    for (const Ref<Task>& task : m_tasks)
        if (matches(*task)) task->stopped = true;
}

// An action already running on this node has its old task stopped first, so that two do not drive
// it at once.
Ref<Action> Node::run(Ref<Action> action) {
    if (!ENGINE_CHECK(action)) return nullptr;
    stop(action);
    action->m_done = false;
    auto task = make<Task>();
    task->action = action;
    startTask(std::move(task));
    return action;
}

void Node::stop(const Ref<Action>& action) {
    // Timers have a null action, so without the first test a null argument would stop them.
    stopTasks([&](const Task& task) { return action && task.action == action; });
}

void Node::stopActions() {
    stopTasks([](const Task& task) { return task.action != nullptr; });
}

size_t Node::actionCount() const {
    return std::ranges::count_if(m_tasks, [](const Ref<Task>& task) { return task->action && !task->stopped; });
}

// A timer of the same key is replaced, not joined.
void Node::every(std::string_view key, float interval, std::function<void(float)> callback) {
    cancel(key);
    auto task = make<Task>();
    task->key = key;
    task->interval = interval;
    task->callback = std::move(callback);
    startTask(std::move(task));
}

void Node::after(std::string_view key, float delay, std::function<void()> callback) {
    every(key, delay, [callback = std::move(callback)](float) { callback(); });
    // The timer just made is the last in the list, as startTask() appends it.
    m_tasks.back()->once = true;
}

void Node::cancel(std::string_view key) {
    // Actions are given no key, and an empty one would match them but for the first test.
    stopTasks([&](const Task& task) { return !task.action && task.key == key; });
}

bool Node::hasTimer(std::string_view key) const {
    return std::ranges::any_of(
        m_tasks, [&](const Ref<Task>& task) { return !task->stopped && !task->action && task->key == key; });
}

// Turning updates on twice keeps the timer that runs. Its callback holds a plain `this`, which the
// destructor makes good by stopping the task.
void Node::setUpdating(bool updating) {
    if (!updating)
        cancel(kUpdateKey);
    else if (!hasTimer(kUpdateKey))
        every(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::stopEverything() {
    stopTasks([](const Task&) { return true; });
    for (const Ref<Node>& child : m_children) child->stopEverything();
}

// Touch

void Node::enableTouch(int priority, bool swallows) {
    // Taken out first, so that the dispatcher does not hold the node while its priority changes,
    // and then added with the new one.
    setTouchEnabled(false);
    m_touchPriority = priority;
    m_swallowsTouches = swallows;
    setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled) {
    // Off the stage only the flag changes; enter() does the rest.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !m_onStage) return;
    enabled ? touchDispatcher().add(*this) : touchDispatcher().remove(*this);
}

namespace {

/// Where the node itself is drawn: at each level, its ancestor's place among its parent's children, the parent's own
/// drawing standing between the children below zero and the rest. Earlier keys are drawn first.
std::vector<size_t> DrawingKey(const Node& node) {
    std::vector<size_t> key;
    const auto ownPlace = [](const Node& at) {
        return size_t(std::ranges::count_if(at.children(), [](const Ref<Node>& child) { return child->zOrder() < 0; }));
    };
    key.push_back(ownPlace(node));
    for (const Node* at = &node; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        const auto place = std::ranges::find(siblings, at, &Ref<Node>::get) - siblings.begin();
        // The step of 1 leaves a gap for the parent's own drawing. With children of z -1 and 0,
        // the first gets 0, the parent's own place is 1, and the second gets 2.
        key.push_back(size_t(place) + (at->zOrder() >= 0 ? 1 : 0));
    }
    // Gathered from the node upwards, but compared from the root down.
    std::ranges::reverse(key);
    return key;
}

const Node& Root(const Node& node) {
    const Node* at = &node;
    while (at->parent()) at = at->parent();
    return *at;
}

}  // namespace

bool Node::drawsOver(const Node& other) const {
    // Nodes of separate trees have no order between them, so neither is over the other.
    return &other != this && &Root(other) == &Root(*this) && DrawingKey(other) < DrawingKey(*this);
}

// The point must lie in the node's own box, and in that of an ancestor only if it clips.
bool Node::isHit(Point world) const {
    if (!isShown()) return false;
    for (const Node* node = this; node; node = node->m_parent)
        if ((node == this || node->m_clips) && !node->localBox().contains(node->toLocal(world))) return false;
    return true;
}

void Node::configure(Properties& properties) {
    if (Size size; properties.read("size", size)) setSize(size);
    if (Point position; properties.read("at", position)) setPosition(position);
    // Giving an anchor means that "at" places the anchor, even for a Layer, which is otherwise
    // placed by its corner.
    if (properties.read("anchor", m_anchor)) m_placedByCorner = false;
    if (Color color; properties.read("color", color)) setColor(color);
    if (uint8_t opacity; properties.read("opacity", opacity)) setOpacity(opacity);
    if (bool visible; properties.read("visible", visible)) setVisible(visible);
    properties.read("scale", m_scale);
    properties.read("rotation", m_rotation);
    properties.read("tilt", m_tilt);
    // Set without sorting or telling the dispatcher, as is "touch" below. The layout reader
    // configures a node before it has a parent, and addChild() then puts it in order.
    properties.read("z", m_zOrder);
    properties.read("tag", m_tag);
    properties.read("id", m_name);
    // Read after "id", so it wins where both are given.
    properties.read("name", m_name);
    properties.read("clip", m_clips);
    properties.read("fade-children", m_fadesChildren);
    properties.read("touch", m_touchEnabled);
    properties.read("priority", m_touchPriority);
    properties.read("modal", m_modal);
}

// Plain kinds of node

Layer::Layer() {
    Node::setSize(director().designSize());
    setAnchor(kCentre);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Color color, uint8_t opacity) {
    Node::setColor(color);
    Node::setOpacity(opacity);
    // A half transparent backdrop so leaves what stands on it at full strength.
    setFadesChildren(false);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fill(localBox(), color());
}

Ref<Scene> Scene::with(const Ref<Node>& content) {
    if (!content) return nullptr;
    auto scene = make<Scene>();
    scene->add(content);
    return scene;
}

void Parallax::addStrip(const Ref<Node>& strip, int z, Point ratio, Point offset) {
    m_strips.push_back({add(strip, z), ratio, offset});
    // Places the new strip at once rather than at the next move.
    setPosition(position());
}

void Parallax::setPosition(Point position) {
    Node::setPosition(position);
    // The strips are children and move with this node, so its position is taken off again. At x =
    // 100, a ratio of 0.5 and an offset of 10 give -40, which is 60 as the parent sees it: the
    // offset and half the way.
    for (const auto& [node, ratio, offset] : m_strips)
        if (node) node->setPosition(offset + Point{position.x * ratio.x, position.y * ratio.y} - position);
}

}  // namespace engine
