// The bare program, kept running beside the game, so that a busy machine slows both alike.
#pragma once

#include "ChildProcess.h"
#include "Options.h"
#include "Probes.h"

namespace bench {

class Floor {
public:
    /// Returns when its first frame is drawn.
    Floor() : m_program({desktop::installDir() / "bin/kelmora-bare"}) { awaitFrame(); }

    double peakBytes() const { return bench::peakBytes(m_program.id()); }
    Resident resident() const { return residentNow(m_program.id()); }

    /// Has it draw a few frames now.
    void sample() {
        constexpr int kFrames = 3;
        for (int i = 0; i < kFrames; ++i) {
            m_program.writeLine("");
            m_seconds.push_back(awaitFrame());
        }
    }
    /// The median of those drawn since the last call.
    double takeFrameSeconds() { return median(std::exchange(m_seconds, {})); }

private:
    double awaitFrame() {
        const std::optional<std::string> seconds = m_program.readLine();
        if (!seconds) throw std::runtime_error("the bare program has stopped");
        return std::stod(*seconds);
    }

    desktop::ChildProcess m_program;
    std::vector<double> m_seconds;
};

}  // namespace bench
