#include "TouchDispatcher.h"

namespace engine {

void TouchDispatcher::add(Node& node) {
    const auto firstNotBefore =
        std::ranges::find_if(m_listeners, [&](Node* other) { return other->touchPriority() >= node.touchPriority(); });
    m_listeners.insert(firstNotBefore, &node);
}

void TouchDispatcher::remove(Node& node) {
    std::erase(m_listeners, &node);
    std::erase(m_claimants, &node);
}

template <class Call>
void TouchDispatcher::visit(const std::vector<Node*>& list, Call call) {
    for (Node* node : std::vector(list))
        if (std::ranges::count(list, node) && call(*node)) return;
}

void TouchDispatcher::begin() {
    visit(m_listeners, [this](Node& node) {
        if (!node.onTouchBegan(m_touch)) return false;
        if (std::ranges::count(m_listeners, &node)) m_claimants.push_back(&node);
        return node.swallowsTouches();
    });
}

void TouchDispatcher::dispatch(TouchPhase phase, Point location) {
    if (phase == TouchPhase::Began) {
        dispatch(TouchPhase::Cancelled, m_touch.location);  // there is one finger, so any earlier touch is over
        m_touch = {location, location, location};
        return begin();
    }
    m_touch.previous = std::exchange(m_touch.location, location);
    const auto notice = phase == TouchPhase::Moved   ? &Node::onTouchMoved
                        : phase == TouchPhase::Ended ? &Node::onTouchEnded
                                                     : &Node::onTouchCancelled;
    visit(m_claimants, [&](Node& node) {
        (node.*notice)(m_touch);
        return false;
    });
    if (phase != TouchPhase::Moved) m_claimants.clear();
}

TouchDispatcher& touchDispatcher() {
    static auto* instance = new TouchDispatcher;
    return *instance;
}

}  // namespace engine
