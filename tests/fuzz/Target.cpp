// What libFuzzer calls. `fuzz_NAME --seed RECORDINGS CORPUS` only writes the seeds; all other options are libFuzzer's.

#include "Target.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <set>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

extern "C" size_t LLVMFuzzerMutate(uint8_t* bytes, size_t size, size_t largest);

namespace fuzz {
namespace {

/// The afternoon on which the journeys are played.
constexpr double kNow = 1'767'621'600;

std::unique_ptr<Target> target;

void emptyScratchDir() {
    for (const fs::directory_entry& entry : fs::directory_iterator(scratchDir())) fs::remove_all(entry);
}

void writeSeeds(const fs::path& recordings, const fs::path& corpus) {
    std::set<std::string> seeds;
    for (const Pieces& seed : target->seeds(recordings)) seeds.insert(encode(seed));
    require(!seeds.empty(), "there are seeds");
    for (int number = 0; const std::string& seed : seeds)
        writeFile(corpus / ("seed-" + std::to_string(++number)), seed);
}

Pieces decode(const uint8_t* bytes, size_t size) {
    return fuzz::decode({reinterpret_cast<const char*>(bytes), size});
}

/// Leaves out the last pieces if there is no room for them.
size_t encodeInto(uint8_t* out, size_t room, Pieces pieces) {
    std::string bytes;
    while ((bytes = encode(pieces)).size() > room) pieces.pop_back();
    return bytes.copy(reinterpret_cast<char*>(out), room);
}

auto anyOf(Pieces& pieces, Random& random) {
    return pieces.begin() + random() % pieces.size();
}

}  // namespace

size_t errorsLogged = 0;

void mutateBytes(std::string& bytes, bool keepSize) {
    constexpr size_t kGrowth = 128;
    const size_t size = bytes.size();
    bytes.resize(keepSize && size > 0 ? size : size + kGrowth);
    const size_t mutated = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size());
    bytes.resize(keepSize ? size : mutated);
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::cerr << "it does not hold that " << what << '\n';
    std::abort();
}

fs::path assetsDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

fs::path scratchDir() {
    return fs::temp_directory_path() / ("kelmora-fuzz-" + std::to_string(getpid()));
}

}  // namespace fuzz

using namespace fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    fs::create_directories(scratchDir());
    engine::files().setRoots(assetsDir(), scratchDir());
    engine::Clock::drive(kNow);
    engine::setLogSink(
        [](engine::LogLevel level, std::string_view) { errorsLogged += level == engine::LogLevel::Error; });
    target = makeTarget();
    std::atexit([] {
        target.reset();
        fs::remove_all(scratchDir());
    });

    const std::vector<std::string> arguments(*argv + 1, *argv + *argc);
    if (arguments.size() == 3 && arguments[0] == "--seed") {
        writeSeeds(arguments[1], arguments[2]);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    emptyScratchDir();
    engine::Clock::drive(kNow);
    target->run(decode(bytes, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t room, unsigned seed) {
    Random random(seed);
    Pieces pieces = decode(bytes, size);
    if (pieces.empty()) return size;

    enum { kDrop, kRepeat, kWays = 12 };
    switch (const auto piece = anyOf(pieces, random); random() % kWays) {
        case kDrop: pieces.erase(piece); break;
        case kRepeat: pieces.push_back(*piece); break;
        default: target->mutate(*piece, random);
    }
    return encodeInto(bytes, room, pieces);
}

/// Puts one piece of the second input among those of the first.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                            size_t secondSize, uint8_t* out, size_t room, unsigned seed) {
    Random random(seed);
    Pieces pieces = decode(first, firstSize);
    if (Pieces others = decode(second, secondSize); !others.empty()) {
        const auto place = pieces.begin() + random() % (pieces.size() + 1);
        pieces.insert(place, *anyOf(others, random));
    }
    return encodeInto(out, room, pieces);
}
