// What the command line asks of the launcher.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct Options {
    std::filesystem::path dataDir;
    std::string account = "player";
    /// "HOST:PORT" of another HTTP server; empty for the local one.
    std::string server;
    bool headless = false;
    std::string script;
    std::optional<unsigned> seed;
};

/// The build folder that this program stands in, with bin/ and assets/.
inline std::filesystem::path installDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace desktop
