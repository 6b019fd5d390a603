// The real game against its local server, from an empty data folder, with every frame drawn, finished and timed.
#pragma once

#include "Script.h"
#include "engine/Window.h"

namespace bench {

struct FrameCost {
    double seconds = 0;
    double outsideDriver = 0;
    size_t allocations = 0;
};

class Game {
public:
    enum class Mode {
        /// As a player starts it.
        Windowed,
        /// As `--headless`, which draws nothing.
        Headless,
        /// As fast as that, yet drawn.
        Drawn,
    };

    Game(Mode mode, const std::filesystem::path& journeys);

    /// Commands of the script language; `include` looks among the journeys.
    void play(std::initializer_list<std::string> lines);
    void frame() { m_launcher.frame(); }
    static bool shows(std::string_view className);

    /// Hears of each frame once it is over.
    std::function<void(const FrameCost&)> onFrame;

private:
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };

    double runFrame();

    Mode m_mode;
    std::filesystem::path m_journeys;
    ScratchFolder m_data;
    std::unique_ptr<engine::Window> m_window;
    desktop::Launcher m_launcher;
    desktop::Script m_script;
};

}  // namespace bench
