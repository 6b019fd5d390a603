// A desktop window with an OpenGL ES 2 context, which is current for as long as it lives.
#pragma once

#include <memory>

#include "engine/Geometry.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    /// Both log why and give null when there is no display, or no driver.
    static std::unique_ptr<Window> open(const char* title, Size size);
    static std::unique_ptr<Window> openUnseen();
    ~Window();

    /// In the units of mouse events, and in pixels; they differ on a dense display.
    Size size() const;
    Size pixelSize() const;
    void present();

private:
    static std::unique_ptr<Window> create(const char* title, Size size, unsigned flags);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace engine
