// Where a test finds the sources and the packed content, and a folder to write in.
#pragma once

#include <filesystem>

namespace test {

std::filesystem::path buildDir();
inline std::filesystem::path sourceDir() {
    return buildDir().parent_path();
}
inline std::filesystem::path assetsDir() {
    return buildDir() / "assets";
}

/// Empty when a test starts, and removed when it ends. It is also the engine's writable path.
std::filesystem::path scratchDir();

}  // namespace test
