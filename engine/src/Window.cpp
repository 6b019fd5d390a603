/*
 * Opens an SDL window with an OpenGL ES 2 context and owns both. open() and openUnseen() differ in
 * flags and hints and share create(), which logs and returns null if the window or its context
 * cannot be made. size() is in window units and pixelSize() in pixels, and on high-DPI screens the
 * two can differ.
 */
#include "engine/Window.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {
namespace {

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0, height = 0;
    query(window, &width, &height);
    return {float(width), float(height)};
}

}  // namespace

std::unique_ptr<Window> Window::open(const char* title, Size size) {
    return create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::unique_ptr<Window> Window::openUnseen() {
    // The driver is chosen when create() starts the video subsystem, so the hint must come before.
    // The override priority beats the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and terminate signals to the process, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return create("", {960, 640}, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<Window> Window::create(const char* title, Size size, unsigned flags) {
    auto window = std::make_unique<Window>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // These attributes must be set before the window is created, as its pixel format is chosen
        // from them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        // Else the driver is unloaded with the last window, and what its globals point to is lost.
        SDL_GL_LoadLibrary(nullptr);
        window->m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                            int(size.height), flags | SDL_WINDOW_OPENGL);
    }
    if (window->m_window) window->m_context = SDL_GL_CreateContext(window->m_window);
    if (window->m_context) return window;
    logError("cannot open a window with OpenGL ES 2: %s", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

Size Window::size() const {
    return measure(m_window, SDL_GetWindowSize);
}

Size Window::pixelSize() const {
    return measure(m_window, SDL_GL_GetDrawableSize);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
