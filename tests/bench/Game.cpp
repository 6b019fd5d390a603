/*
 * Runs the game inside the benchmark and measures its frames. The constructor gives the launcher
 * `runFrame`, which reads the clock, the driver's time and the allocation count before and after
 * `entry::RunFrame` and hands the differences to `onFrame`, if one is set. The window has to exist
 * before the launcher, which the order of the members sees to.
 */
#include "Game.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include "GameEntry.h"
#include "Heap.h"
#include "Probes.h"

namespace bench {
namespace {

/// What the launcher sets up for a game that draws, and a headless one goes without.
std::unique_ptr<engine::Window> prepareToDraw() {
    desktop::reserveHeap();
    return engine::Window::openUnseen();
}

}  // namespace

// The process id keeps benchmarks that run at once out of each other's data. The folder is
// declared before the launcher, so it is removed only after the launcher is gone.
Game::ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / ("kelmora-bench-" + std::to_string(getpid()))) {}

Game::Game(Mode mode, const std::filesystem::path& journeys)
    : m_mode(mode),
      m_journeys(journeys),
      m_window(mode == Mode::Drawn ? prepareToDraw() : nullptr),
      m_launcher({.dataDir = m_data.path, .headless = mode != Mode::Windowed, .script = "-", .seed = 1}),
      m_script(m_launcher) {
    if (mode == Mode::Drawn && !m_window) throw std::runtime_error("there is nothing to draw with");
    engine::director().setDrawsFrames(mode != Mode::Headless);
    m_launcher.setFrameRunner([this] { return runFrame(); });
}

double Game::runFrame() {
    const double start = now(), driverAtStart = secondsInDriver();
    const size_t allocationsAtStart = allocations();
    const double interval = entry::RunFrame();
    // GL may only queue the drawing, so the clock is read after the queue has been worked off.
    // This wait is a driver call too: it counts in `seconds` but not in `outsideDriver`.
    if (m_mode != Mode::Headless) glFinish();
    const double seconds = now() - start;
    if (onFrame) onFrame({seconds, seconds - (secondsInDriver() - driverAtStart), allocations() - allocationsAtStart});
    return interval;
}

void Game::play(std::initializer_list<std::string> lines) {
    constexpr std::string_view kInclude = "include ";
    for (const std::string& line : lines)
        line.starts_with(kInclude) ? m_script.playFile(m_journeys / line.substr(kInclude.size()))
                                   : m_script.playLine(line);
}

bool Game::shows(std::string_view className) {
    return !desktop::Player::find([=](const engine::Node& node) { return node.className() == className; }).empty();
}

}  // namespace bench
