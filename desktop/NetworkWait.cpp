/*
 * Holds a frame back, polling in slices of about a millisecond, until no HTTP request runs and an
 * awaited socket has input, or until a deadline whose length depends on how the last wait ended.
 */
#include "NetworkWait.h"

#include <poll.h>

#include <chrono>

#include "GameWait.h"
#include "engine/Http.h"

namespace desktop {
namespace {

constexpr double kPatienceSeconds = 2;

/// Whether the socket has something to read within that many milliseconds.
bool readable(int socket, int milliseconds) {
    pollfd polled{socket, POLLIN, 0};
    return poll(&polled, 1, milliseconds) > 0;
}

}  // namespace

double NetworkWait::beforeFrame(double frameSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto awaitsHttp = [] { return engine::http().running() > 0; };
    const auto awaitsMessage = [] {
        const entry::Awaited awaited = entry::WhatGameAwaits();
        return awaited.socket >= 0 && (awaited.reply || awaited.listing) && !readable(awaited.socket, 0);
    };

    // A listing alone does not count as certain and holds a frame back for no longer than the
    // frame's own time; a reply or an HTTP request gets two seconds, until one such wait runs out.
    const bool certain = awaitsHttp() || entry::WhatGameAwaits().reply;
    const auto deadline =
        Clock::now() + std::chrono::duration<double>(certain && !m_peerIsSilent ? kPatienceSeconds : frameSeconds);
    while (awaitsHttp() || awaitsMessage()) {
        if (Clock::now() >= deadline) {
            m_peerIsSilent = certain;
            return frameSeconds;
        }
        awaitsMessage() ? readable(entry::WhatGameAwaits().socket, 1) : poll(nullptr, 0, 1);
    }
    m_peerIsSilent = false;
    return entry::WhatGameAwaits().halfRead ? 0 : frameSeconds;
}

}  // namespace desktop
