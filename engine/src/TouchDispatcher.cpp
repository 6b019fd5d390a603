/*
 * Routes the touch of a single finger. begin() offers it to the listeners in order and collects
 * those that claim it, and dispatch() sends the later phases to these claimants. Handlers may add,
 * remove or raise nodes while they run, so visit() walks a copy and passes over nodes that have
 * left the list. Nodes are held as plain pointers, so remove() has to be called before one is
 * destroyed.
 */
#include "TouchDispatcher.h"

#include "engine/TouchOrder.h"

namespace engine {

void TouchDispatcher::add(Node& node) {
    // Lower priority values come first, and among equal ones the newest: a 0 added to -1, 0, 0
    // goes in second.
    const auto firstNotBefore =
        std::ranges::find_if(m_listeners, [&](Node* other) { return other->touchPriority() >= node.touchPriority(); });
    m_listeners.insert(firstNotBefore, &node);
    if (node.isModal()) raise(node);
}

void TouchDispatcher::remove(Node& node) {
    std::erase(m_listeners, &node);
    std::erase(m_claimants, &node);
    std::erase(m_raised, &node);
    // Makes notify() report no cover for a node that left during its own handler.
    if (m_notified == &node) m_notified = nullptr;
}

template <class Call>
void TouchDispatcher::visit(const std::vector<Node*>& list, Call call) {
    for (Node* node : std::vector(list))
        if (std::ranges::count(list, node) && call(*node)) return;
}

bool TouchDispatcher::asksBefore(const Node& first, const Node& second) const {
    const auto firstAt = std::ranges::find(m_listeners, &first), secondAt = std::ranges::find(m_listeners, &second);
    return firstAt < secondAt && secondAt != m_listeners.end();
}

bool TouchDispatcher::covers(const Node& modal, const Node& node) const {
    const auto modalAt = std::ranges::find(m_listeners, &modal);
    // A modal node that is not listening is found at the end, which comes before nothing, so it
    // covers nobody.
    return modalAt < std::ranges::find(m_listeners, &node) && modal.drawsOver(node);
}

void TouchDispatcher::raise(Node& modal) {
    if (!modal.isShown() || !std::ranges::count(m_listeners, &modal)) return;
    if (m_beginning) m_raised.push_back(&modal);
    if (m_notified && covers(modal, *m_notified)) m_notifiedCovered = true;  // its handler is still running
    visit(m_claimants, [&](Node& node) {
        if (&node == m_notified || !covers(modal, node)) return false;
        // Taken out first, so a raise() from within its handler does not cancel it twice.
        std::erase(m_claimants, &node);
        node.onTouchCancelled(m_touch);
        return false;
    });
}

template <class Notice>
bool TouchDispatcher::notify(Node& node, Notice notice) {
    // A handler may set off another notification, so the state of the outer one is put aside and
    // restored afterwards.
    Node* const outer = std::exchange(m_notified, &node);
    const bool outerCovered = std::exchange(m_notifiedCovered, false);
    notice();
    const bool covered = m_notified == &node && m_notifiedCovered;
    m_notified = outer;
    m_notifiedCovered = outerCovered;
    return covered;
}

void TouchDispatcher::begin() {
    m_beginning = true;
    m_raised.clear();
    // At one priority the latest registered is asked first, so a list rebuilt under a dialog would be asked before the
    // dialog's blocker: a blocker drawn over a listener of its own priority is asked first, whenever either came.
    std::vector<const Node*> modals;
    for (const Node* node : m_listeners)
        if (node->isModal() && node->isShown()) modals.push_back(node);
    const auto isUnderAModal = [&](const Node& node) {
        return std::ranges::any_of(modals, [&](const Node* modal) {
            // Membership is tested first, as a handler may have removed the modal node since the
            // list was made, and its pointer must not be followed then.
            return std::ranges::count(m_listeners, modal) && modal->touchPriority() == node.touchPriority() &&
                   modal->drawsOver(node);
        });
    };
    visit(m_listeners, [&](Node& node) {
        if (std::ranges::any_of(m_raised, [&](const Node* modal) { return covers(*modal, node); })) return false;
        if (isUnderAModal(node)) return false;
        bool claims = false;
        const bool covered = notify(node, [&] { claims = node.onTouchBegan(m_touch); });
        if (!claims || !std::ranges::count(m_listeners, &node)) return claims && node.swallowsTouches();
        if (covered)
            node.onTouchCancelled(m_touch);  // it opened a dialog over itself
        else
            m_claimants.push_back(&node);
        // A claimant that does not swallow the touch leaves it to the next listeners, so several
        // can claim it.
        return node.swallowsTouches();
    });
    m_raised.clear();
    m_beginning = false;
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
        const bool covered = notify(node, [&] { (node.*notice)(m_touch); });
        // After the other phases the touch is over anyway, so there is nothing left to cancel.
        if (covered && phase == TouchPhase::Moved && std::ranges::count(m_claimants, &node)) {
            std::erase(m_claimants, &node);
            node.onTouchCancelled(m_touch);
        }
        return false;
    });
    // Cleared only after the visit, which passes over nodes no longer in the list.
    if (phase != TouchPhase::Moved) m_claimants.clear();
}

TouchDispatcher& touchDispatcher() {
    static auto* instance = new TouchDispatcher;
    return *instance;
}

bool isAskedBefore(const Node& first, const Node& second) {
    return touchDispatcher().asksBefore(first, second);
}

}  // namespace engine
