// The ring of sparks with which a card screen suggests what to tap next. Unlike the tutorial's hand it blocks nothing.
#pragma once

#include "QXActor.h"

class HintMarker {
public:
    /// Makes it anew, hidden. Before this, and after `Remove`, the other operations do nothing.
    void AddTo(engine::Node* screen);
    void Remove() { m_actor.reset(); }

    void ShowAt(engine::Point point, float scale);
    /// Keeps to the middle of the target, `factor` times as wide, for as long as that can be seen. Null hides it.
    void PointAt(engine::Node* target, float factor = 1);
    void Hide();

private:
    std::unique_ptr<Utility::QXActor> m_actor;
};
