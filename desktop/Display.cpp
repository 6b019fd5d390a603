/*
 * Opens the SDL window, turns its events into calls of the game's entry points, and keeps the pace
 * of the frames. `finishFrame` is the hub: it shows the frame, brings the input method into line
 * with the field being typed in, then hands events to `handle` until the next frame is due. The
 * handlers leave two flags behind: `m_inBackground` slows the frames and stops them being shown,
 * and `m_composing` keeps keys from the game.
 */
#include "Display.h"

#include <SDL.h>

#include "GameEntry.h"
#include "engine/Clock.h"
#include "engine/TextField.h"

namespace desktop {
namespace {

constexpr engine::Size kFirstSize{960, 640};
/// The paused game asks for far more, but the window must go on answering.
constexpr double kLongestSleep = 0.25;

}  // namespace

Display::Display() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open a window on. Use --headless with --script (see --help).");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The fields show committed text only, so the input method must show what is still being composed.
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
    // Without this, SDL swallows the click that brings the window to the front, and the game would
    // miss that tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    m_window = engine::Window::open("Kelmora", kFirstSize);
    // SDL can settle for its offscreen driver, whose window nobody sees; that is accepted only
    // when SDL_VIDEODRIVER is set.
    if (!m_window || (!std::getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")))
        throw std::runtime_error("The display cannot be used. Use --headless with --script (see --help).");
}

void Display::finishFrame(double interval) {
    if (!m_inBackground) m_window->present();
    followKeyboard();
    // Counted from the last due time, so that small delays do not add up; a late frame is due at
    // once, with no catching up. Due at 10.00 with an interval of 0.03, the next comes at 10.03,
    // or at 10.05 if it is that late already.
    m_nextFrame = std::max(m_nextFrame + (m_inBackground ? kLongestSleep : std::min(interval, kLongestSleep)),
                           engine::Clock::steady());
    SDL_Event event;
    // The wait is worked out anew for each event, so a stream of mouse moves does not restart it.
    // SDL takes -1 as waiting for ever, hence the floor of 0, which still empties the queue.
    while (SDL_WaitEventTimeout(&event, std::max(0, int((m_nextFrame - engine::Clock::steady()) * 1000))))
        handle(event);
}

void Display::handle(const SDL_Event& event) {
    using engine::TouchPhase;
    switch (event.type) {
        case SDL_QUIT: throw Quit();
        case SDL_WINDOWEVENT: return handleWindow(event.window.event);
        case SDL_KEYDOWN: return handleKey(event);
        // An empty text means that the composition was given up, so the keys belong to the game
        // again.
        case SDL_TEXTEDITING: m_composing = event.edit.text[0] != '\0'; return;
        case SDL_TEXTINPUT: m_composing = false; return entry::TypeText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                      event.button.y);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            return;
    }
}

void Display::handleWindow(unsigned change) {
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) engine::director().setSurfaceSize(pixelSize());
    // The exchange reports each crossing once. It must stay behind the test of `change`, or other
    // window events would set the flag too.
    if (change == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(m_inBackground, true)) entry::EnterBackground();
    const bool returns =
        change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    if (returns && std::exchange(m_inBackground, false)) entry::EnterForeground();
}

void Display::handleKey(const SDL_Event& event) {
    if (m_composing) return;  // the keys belong to the input method
    const SDL_Keysym& key = event.key.keysym;
    // Backspace and Enter bring no SDL_TEXTINPUT event, so they are passed on here; ordinary
    // characters come by that event.
    if (key.sym == SDLK_BACKSPACE) entry::EraseCharacter();
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) entry::TypeText("\n");
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        entry::TypeText(pasted.get());
    }
}

void Display::touch(engine::TouchPhase phase, int x, int y) const {
    const engine::Size window = m_window->size();
    // Mouse positions are in window units, which differ from pixels on a dense display: 480 in a
    // window 960 wide is 0.5, so pixel 960 of 1920.
    const engine::Point pixel = pixelSize().at({x / window.width, y / window.height});
    entry::Touch(phase, pixel.x, pixel.y);
}

/// The input method is on while a field is typed in, and offers its candidates beside that field.
void Display::followKeyboard() {
    const engine::TextField* field = engine::keyboard().field();
    if (bool(field) == bool(SDL_IsTextInputActive())) return;
    if (!field) return SDL_StopTextInput();
    const engine::Size design = engine::director().designSize();
    const engine::Rect box = field->boxInWorld();
    // Design y grows upwards and window y downwards: a box at a quarter of the design height lands
    // three quarters down the window.
    const engine::Point corner = m_window->size().at({box.x / design.width, 1 - box.y / design.height});
    SDL_Rect place{int(corner.x), int(corner.y), 1, 1};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

}  // namespace desktop
