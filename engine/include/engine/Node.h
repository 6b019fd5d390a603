// The scene graph: a tree of nodes that are placed, drawn, animated and touched.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Lifetime.h"

namespace engine {

class Action;
class Binder;
class Canvas;
class Properties;
struct Task;

/// A finger, in world points.
struct Touch {
    Point location;
    Point previous;
    Point start;
};

/// The touch priority of buttons and menus. Lower goes first; among equals, the node that entered last.
inline constexpr int kControlPriority = -128;
inline constexpr int kNoTag = -1;

/// A parent owns its children. A removed node lives until the end of the frame, so it may remove itself inside its
/// own callbacks. Make nodes with `engine::make`.
class Node : public Mortal, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    ~Node() override;

    // The tree. Children are drawn by z order, then by arrival; those below zero lie behind their parent.

    /// Adds a child at the z order that it has, and returns it.
    template <class T>
    T* add(const Ref<T>& child) {
        if (child) addChild(child);
        return child.get();
    }
    template <class T>
    T* add(const Ref<T>& child, int z) {
        if (child) child->setZOrder(z);
        return add(child);
    }
    /// Every child comes through here, with its tag set and its subtree built. It leaves any former parent.
    virtual void addChild(Ref<Node> child);

    /// Also stops the actions and timers of the whole subtree.
    void removeFromParent();
    /// Leaves actions and timers waiting for the next entry.
    void detach();
    void removeChildren();

    Node* parent() const { return m_parent; }
    const std::vector<Ref<Node>>& children() const { return m_children; }
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int zOrder() const { return m_zOrder; }
    void setZOrder(int z);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The member that a layout bound it to, or its id there.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Without namespaces.
    std::string className() const;

    /// Whether it is part of the running scene.
    bool isOnStage() const { return m_onStage; }

    // Placement.

    Point position() const { return m_position; }
    virtual void setPosition(Point position) { m_position = position; }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }

    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }

    /// The point, in fractions of the size, that it turns and scales about and that stands at its position.
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    /// True for layers, unless their layout gives an anchor: the position is then that of the bottom left corner.
    bool placedByCorner() const { return m_placedByCorner; }
    void setPlacedByCorner(bool byCorner) { m_placedByCorner = byCorner; }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    /// Degrees, clockwise. Angles never wrap.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    /// Degrees about the horizontal and vertical axes, apart from `rotation`. 180 about Y mirrors the subtree.
    float rotationX() const { return m_tilt.x; }
    float rotationY() const { return m_tilt.y; }
    void setRotationX(float degrees) { m_tilt.x = degrees; }
    void setRotationY(float degrees) { m_tilt.y = degrees; }

    /// From (0, 0) to its size.
    Rect localBox() const { return {0, 0, m_size.width, m_size.height}; }
    Rect boxInParent() const { return toParent().apply(localBox()); }
    Rect boxInWorld() const { return worldTransform().apply(localBox()); }
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().inverse().apply(world); }
    Point positionInWorld() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    Transform toParent() const;
    Transform worldTransform() const;

    // Appearance.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    /// Whether it and all its ancestors are visible.
    bool isShown() const;

    /// Tints this node alone.
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    /// Whether its children fade with it. They do, except under sprites and colour layers.
    void setFadesChildren(bool fades) { m_fadesChildren = fades; }
    /// Cuts off whatever of its subtree lies outside its box.
    bool clips() const { return m_clips; }
    void setClips(bool clips) { m_clips = clips; }

    // Actions and timers. They begin on the next tick, wait while the node is off stage and stop on removal.

    Ref<Action> run(Ref<Action> action);
    void stop(const Ref<Action>& action);
    void stopActions();
    size_t actionCount() const;

    /// Calls back with the time passed, every `interval` seconds (0: every frame). Replaces the timer of that key.
    void every(std::string_view key, float interval, std::function<void(float)> callback);
    void after(std::string_view key, float delay, std::function<void()> callback);
    void cancel(std::string_view key);
    bool hasTimer(std::string_view key) const;
    /// Switches the calls of `update` on or off.
    void setUpdating(bool updating);
    /// Stops the actions and timers of the whole subtree.
    void stopEverything();

    // Touch. An enabled node is asked about every touch, wherever it lands and even while the node is hidden.

    void enableTouch(int priority, bool swallows = true);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    int touchPriority() const { return m_touchPriority; }
    bool swallowsTouches() const { return m_swallowsTouches; }
    /// Whether that world point is inside its box, with the node shown and not clipped away there.
    bool isHit(Point world) const;
    /// A modal node takes the finger from what it covers. As it comes up (on stage, shown and enabled, or shown again),
    /// the claimants of the touch under way that are drawn under it and would now ask it second hear `onTouchCancelled`
    /// and nothing more of that touch. Those drawn over it keep their touch.
    bool isModal() const { return m_modal; }
    void setModal(bool modal) { m_modal = modal; }
    /// Whether this node is drawn after `other`, in the same tree. A node is drawn before its children from z 0 up.
    bool drawsOver(const Node& other) const;

    /// True claims the touch: the node then hears the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // Layouts (see Layout.h).

    /// Takes the attributes of its element. An override calls its base first.
    virtual void configure(Properties& properties);
    /// Lists the members and handlers that its own layout must supply.
    virtual void bind(Binder&) {}
    /// Its subtree is built and its members are bound; it has no parent yet.
    virtual void onLoaded() {}

    // For the director.

    void enter();
    void exit();
    void drawTree(Canvas& canvas, const Transform& parentToWorld, float parentOpacity);

protected:
    /// After its children have entered, each time. An override need not call the engine's classes.
    virtual void onEnter() {}
    /// Before its children leave.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Just before it is drawn. Frames may go undrawn, so only looks may depend on it.
    virtual void willDraw() {}
    /// Draws the node itself, in its own coordinates.
    virtual void draw(Canvas&) {}
    /// The engine's own classes hear of entering and leaving here, and leave `onEnter` and `onExit` to the game.
    virtual void stageChanged() {}

private:
    Node* findChild(int tag) const;
    void insertChild(Ref<Node> child);
    Ref<Node> extractChild(Node& child);
    void startTask(Ref<Task> task);
    template <class Predicate>
    void stopTasks(Predicate matches);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<Task>> m_tasks;
    std::string m_name;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    int m_touchPriority = 0;

    Point m_position;
    Size m_size;
    Point m_anchor;
    Point m_scale{1, 1};
    Point m_tilt;
    float m_rotation = 0;
    Color m_color;
    uint8_t m_opacity = kOpaque;

    bool m_placedByCorner = false;
    bool m_visible = true;
    bool m_fadesChildren = true;
    bool m_clips = false;
    bool m_onStage = false;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_modal = false;
};

/// Shares the ownership of a node that is known by a plain pointer.
template <class T>
Ref<T> share(T* node) {
    return node ? Ref<T>(node->shared_from_this(), node) : nullptr;
}

/// A container as large as the screen, placed by its corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour. Its children do not fade with it.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack, uint8_t opacity = kOpaque);

protected:
    void draw(Canvas& canvas) override;
};

/// The root of what is on the screen.
class Scene : public Layer {
public:
    /// A scene that holds this node; none for none.
    static Ref<Scene> with(const Ref<Node>& content);
};

/// Moves each child at its own ratio of its own movement, through the child's `setPosition`.
class Parallax : public Node {
public:
    void addStrip(const Ref<Node>& strip, int z, Point ratio, Point offset);
    void setPosition(Point position) override;

private:
    struct Strip {
        Weak<Node> node;
        Point ratio;
        Point offset;
    };
    std::vector<Strip> m_strips;
};

}  // namespace engine
