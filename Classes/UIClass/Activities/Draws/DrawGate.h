// The go button of the draws that take a free turn or diamonds: its face, and whether a press may start a draw.
#pragma once

namespace engine {
class Button;
}

class DrawGate {
public:
    /// The face of a free draw or of a paid one.
    static void ShowFace(engine::Button* go, bool free);

    /// A free draw may start. The first press after the free ones have run out only says that draws now cost
    /// diamonds, and a paid draw that the role cannot afford offers a recharge instead.
    bool MayStart(bool free);

private:
    bool m_lastPressFree = false;
};
