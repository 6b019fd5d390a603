// kelmora-desktop: plays the library on Linux, in the place of the app on a phone.
// Its help is also desktop/usage.txt, which ./play.sh prints before anything is built; a test keeps the two alike.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Script.h"

namespace {

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG variable that is set but empty counts as unset. With no HOME either, the folder lies
    // under the current one.
    const std::filesystem::path base = xdg && *xdg ? xdg : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "kelmora";
}

std::string checkEndpoint(const std::string& text) {
    // The last colon splits the text, so "[::1]:8080" gives port 8080. A colon in first place
    // fails, as the host would be empty.
    const size_t colon = text.rfind(':');
    const bool hasPort =
        colon != std::string::npos && colon > 0 && CLI::Range(1, 65535)(text.substr(colon + 1)).empty();
    // CLI11 takes an empty string as a pass and any other as the error to show.
    return hasPort ? "" : text + " is not HOST:PORT";
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Options options;
    // Set before parsing, so that the option replaces it only when it is given.
    options.dataDir = defaultDataDir();

    CLI::App command("Plays Kelmora, with a local game server of its own.", "./play.sh");
    command.add_option("--data-dir", options.dataDir, "Saves of client and server; by default the XDG data folder")
        ->type_name("DIR");
    command.add_option("--account", options.account, "Who is signed in")->type_name("NAME")->capture_default_str();
    command.add_option("--server", options.server, "Use this HTTP server, and start no local one")
        ->type_name("HOST:PORT")
        ->check(checkEndpoint);
    auto* script =
        command.add_option("--script", options.script, "Play these commands, then quit; - reads standard input")
            ->type_name("FILE");
    command.add_flag("--headless", options.headless, "No display or sound; game time runs as fast as it can")
        ->needs(script);
    command.add_option("--seed", options.seed, "Make client and server repeatable")->type_name("N");
    command.footer(desktop::Script::help());
    CLI11_PARSE(command, argc, argv);

    // Writing to a connection that the other side has closed then fails with an error, where the
    // signal would end the program.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        desktop::Launcher launcher(options);
        // Only an exception leaves this loop.
        if (options.script.empty())
            while (true) launcher.frame();
        desktop::Script(launcher).playFile(options.script);
    } catch (const desktop::Quit&) {
        // Quitting is the normal end of interactive play, but during a script it means that
        // playFile did not return, so the status is 1. A script played to its end falls through to
        // status 0.
        return options.script.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
