// Offers each touch to the nodes on stage that want touches, and the rest of it to those that claimed it.
#pragma once

#include "engine/Director.h"

namespace engine {

class TouchDispatcher {
public:
    void add(Node& node);
    void remove(Node& node);
    void dispatch(TouchPhase phase, Point location);
    /// A modal node comes up: the claimants that it covers lose the touch under way, even while their own handler
    /// runs, and what it covers is offered no more of a touch that is just beginning.
    void raise(Node& modal);
    /// Whether a touch that begins is offered to `first` before `second`, both listening.
    bool asksBefore(const Node& first, const Node& second) const;

private:
    void begin();
    /// Calls the nodes that are in `list` now and still are when their turn comes, until one answers true.
    template <class Call>
    static void visit(const std::vector<Node*>& list, Call call);
    /// Whether the modal node is asked before the other and drawn over it.
    bool covers(const Node& modal, const Node& node) const;
    /// Tells the node of the touch, and whether a modal node came up over it meanwhile.
    template <class Notice>
    bool notify(Node& node, Notice notice);

    std::vector<Node*> m_listeners;
    std::vector<Node*> m_claimants;
    /// The modal nodes that came up while the touch began.
    std::vector<Node*> m_raised;
    Node* m_notified = nullptr;
    bool m_notifiedCovered = false;
    bool m_beginning = false;
    Touch m_touch;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
