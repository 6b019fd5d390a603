// What the game does when it is launched, paused, and sent to the background and back.
#pragma once

#include <string_view>

class QXGameApplication {
public:
    static constexpr double kFrameInterval = 1.0 / 30;
    static constexpr double kPausedFrameInterval = 50.0;
    /// Posted by the director once a lost graphics context has been filled again.
    static constexpr std::string_view kGraphicsRestored = "event_come_to_foreground";

    ~QXGameApplication();

    /// Sets up the screen and the search paths and shows the splash. From there on the director decides.
    bool Launch();
    void RestoreGraphics();

    void SetPaused(bool paused);
    void EnterBackground();
    void EnterForeground();
};
