// Scripts drive the game, one command a line (`./play.sh --help` lists them).
#pragma once

#include <span>

#include "Player.h"

namespace desktop {

class Script {
public:
    explicit Script(Launcher& launcher) : m_launcher(launcher), m_player(launcher) {}

    /// "-" is standard input. Throws, naming file and line, when a command fails or the game logs an error that the
    /// script did not announce.
    void playFile(const std::filesystem::path& path);
    void playLine(std::string_view line);

    static std::string help();

private:
    class Arguments;
    struct Command {
        std::string_view usage;
        std::string_view meaning;
        void (*run)(Script&, Arguments&);
    };
    static std::span<const Command> commands();

    bool readLine(std::istream& input, std::string& line);
    void tap(Arguments& arguments);
    void tapThrough(const std::string& className);
    /// The last of those that its label shows.
    long long numberIn(const std::string& member);
    void checkLog();

    Launcher& m_launcher;
    Player m_player;
    std::vector<std::filesystem::path> m_openFiles;
    std::vector<std::string> m_announcedErrors;
    long long m_noted = 0;
};

}  // namespace desktop
