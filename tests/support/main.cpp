// Every test starts with the packed content as its assets, an empty writable folder and the real clock.

#include <gtest/gtest.h>
#include <unistd.h>

#include "TestPaths.h"
#include "engine/Clock.h"
#include "engine/Files.h"

namespace fs = std::filesystem;

// Goes up two levels from the running binary: /src/build/tests/unit gives /src/build.
fs::path test::buildDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The process id keeps test programs that run side by side out of each other's folders.
fs::path test::scratchDir() {
    return fs::temp_directory_path() / ("kelmora-test-" + std::to_string(getpid()));
}

namespace {

class FreshSurroundings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        fs::create_directories(test::scratchDir());
        engine::files().setRoots(test::assetsDir(), test::scratchDir());
        engine::Clock::followSystem();
    }
    void OnTestEnd(const testing::TestInfo&) override { fs::remove_all(test::scratchDir()); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Covers code that runs before the first OnTestStart(), such as the set-up of a whole suite.
    engine::files().setRoots(test::assetsDir(), test::scratchDir());
    // The list of listeners takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings);
    return RUN_ALL_TESTS();
}
