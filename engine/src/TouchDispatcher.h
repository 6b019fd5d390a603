// Offers each touch to the nodes on stage that want touches, and the rest of it to those that claimed it.
#pragma once

#include "engine/Director.h"

namespace engine {

class TouchDispatcher {
public:
    void add(Node& node);
    void remove(Node& node);
    void dispatch(TouchPhase phase, Point location);

private:
    void begin();
    /// Calls the nodes that are in `list` now and still are when their turn comes, until one answers true.
    template <class Call>
    static void visit(const std::vector<Node*>& list, Call call);

    std::vector<Node*> m_listeners;
    std::vector<Node*> m_claimants;
    Touch m_touch;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
