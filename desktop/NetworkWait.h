// Headless game time runs far ahead of real time, so it has to stand still while an answer is on its way.
#pragma once

namespace desktop {

class NetworkWait {
public:
    /// Returns when the next frame may run: at once if nothing is awaited, else when something has arrived. A peer that
    /// stays silent slows game time to real time, so that the game's own time-outs still work.
    /// Returns the game time that the frame takes: none while the pieces of one message keep coming.
    double beforeFrame(double frameSeconds);

private:
    bool m_peerIsSilent = false;
};

}  // namespace desktop
