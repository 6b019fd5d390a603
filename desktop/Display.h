// The game's window: the mouse is the finger, the keyboard types, and minimising is going to the background.
#pragma once

#include "engine/Director.h"
#include "engine/Window.h"

union SDL_Event;

namespace desktop {

/// Thrown when the player closes the window, or the launcher is interrupted.
struct Quit {};

class Display {
public:
    /// Throws if there is no display.
    Display();

    engine::Size pixelSize() const { return m_window->pixelSize(); }
    bool isInBackground() const { return m_inBackground; }

    /// Shows the frame, then passes on what the player does until the next is due.
    void finishFrame(double interval);

private:
    void handle(const SDL_Event& event);
    void handleWindow(unsigned change);
    void handleKey(const SDL_Event& event);
    void touch(engine::TouchPhase phase, int x, int y) const;
    void followKeyboard();

    std::unique_ptr<engine::Window> m_window;
    double m_nextFrame = 0;
    bool m_inBackground = false;
    bool m_composing = false;
};

}  // namespace desktop
