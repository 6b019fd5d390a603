// A window onto a larger container that is dragged along one axis, coasts, and springs back from its limits.
#pragma once

#include "engine/Node.h"

namespace engine {

/// It takes no touches until `enableTouch`; an owner may instead pass them to its touch methods.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size view = {}, bool vertical = true);

    /// Replaces the container, whose size is the content's, and starts at offset zero, even where that is outside the
    /// limits. Within the limits content shorter than the view stands at its top, or its left.
    void setContainer(Ref<Node> container);
    Node* container() const { return m_container; }
    bool isVertical() const { return m_vertical; }

    /// The container's position.
    Point offset() const { return m_container ? m_container->position() : Point{}; }
    /// Goes as near as the limits allow.
    void scrollTo(Point offset, bool animated);

    /// Called after every change of the offset.
    std::function<void()> onScroll;

    /// Declines a touch outside the view, or with no container.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void update(float seconds) override;
    void stageChanged() override;

private:
    float along(Point point) const { return m_vertical ? point.y : point.x; }
    float withinLimits(float offset) const;
    void place(float offset);
    void glideTo(float offset);

    Node* m_container = nullptr;
    Ref<Action> m_glide;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_vertical;
    bool m_dragging = false;
};

}  // namespace engine
