// One run of the game, from the server's start to the last save.
#pragma once

#include "App.h"
#include "Display.h"
#include "LocalServer.h"
#include "NetworkWait.h"
#include "engine/Log.h"

namespace desktop {

class Launcher {
public:
    /// Throws if the window or the server cannot be had; ends the program, saying so, if the window does not come in
    /// time.
    explicit Launcher(const Options& options);
    ~Launcher();

    /// Runs one frame. Throws `Quit` when the player has had enough.
    /// Without a display each frame is a thirtieth of a second of game time, unless told that no time passes.
    void frame(bool timePasses = true);
    /// If set, is called after every frame. What it throws ends the command that is being played.
    std::function<void()> onFrame;

    /// Puts this in the place of `entry::RunFrame`, which it calls: for one who measures frames.
    void setFrameRunner(std::function<double()> runner) { m_runFrame = std::move(runner); }

    bool isHeadless() const { return !m_display; }
    App& app() { return m_app; }
    /// Throws if there is no local server.
    LocalServer& server();
    /// Lets this much time pass at once, on both sides.
    void skipTime(double seconds);

    /// The assertion lines and other errors logged since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }

private:
    void log(engine::LogLevel level, std::string_view line);
    void startClock();
    void shareClock();
    bool ownsClock() const { return m_options.headless || m_options.seed; }

    Options m_options;
    App m_app;
    std::optional<Display> m_display;
    std::optional<LocalServer> m_server;
    std::function<double()> m_runFrame;
    NetworkWait m_networkWait;
    engine::LogSink m_formerSink;
    std::vector<std::string> m_errors;
    std::time_t m_sharedTime = 0;
    unsigned m_frames = 0;
    /// The last scene that a frame ran once its change was over.
    const void* m_scene = nullptr;
};

}  // namespace desktop
