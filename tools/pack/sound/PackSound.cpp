// The sound step: content/sound/*.txt becomes Music/*.wav. See docs/sound.md.

#include <cmath>
#include <cstdint>

#include "Pack.h"
#include "Parallel.h"
#include "Synthesiser.h"

namespace pack {
namespace {

// Lowest byte first: 258 in two bytes gives 2, 1. A negative number wraps when it becomes size_t,
// and its low bytes are still the right two's complement.
std::string littleEndian(size_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
    return out;
}

// The length counts the body alone, without the name and the length field.
std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

std::string toWav(const sound::Samples& samples) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kSampleBytes = 2;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) +
                               littleEndian(sound::kSampleRate, 4) +
                               littleEndian(sound::kSampleRate * kSampleBytes, 4) + littleEndian(kSampleBytes, 2) +
                               littleEndian(8 * kSampleBytes, 2);
    std::string data;
    // Samples must lie between -1 and 1, which map to -32767 and 32767. Larger ones would wrap,
    // because just two bytes are kept.
    for (const float sample : samples) data += littleEndian(std::lround(sample * INT16_MAX), kSampleBytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

// Each sound is made again when its recipe changes. The sounds run in parallel, so update and
// write are called from several threads.
void packSound(Job& job) {
    const auto sounds = sound::readScores(filesUnder(job.content / "sound", ".txt"));
    inParallel(sounds.size(), [&](size_t i) {
        const std::string name = sounds[i].name + ".wav";
        job.update("sound/" + name, sounds[i].recipe,
                   [&] { job.write(fs::path("Music") / name, toWav(sound::synthesise(sounds[i]))); });
    });
}

}  // namespace pack
