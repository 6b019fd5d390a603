/*
 * Renders a sound by adding its voices into one buffer, then the echo, and last scales the result
 * to the wanted peak and cuts the silent end. Each note is computed sample by sample from its
 * timbre: a sum of sine partials plus filtered noise, shaped by attack, decay and release. Echo
 * has to come before the scaling, since it can raise the loudest sample.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace pack::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;
constexpr double kVibratoHertz = 5.5;
// 9922.5 Hz, a little under half the sample rate; partials beyond that half would fold back as
// false lower tones.
constexpr double kHighestHertz = 0.45 * kSampleRate;
constexpr float kInaudible = 0.002f;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// Noise through a band-pass filter.
class Hiss {
public:
    double next(double hertz) {
        constexpr double kSteepestStable = 0.9;
        // The filter's step grows with the pitch; from about 3158 Hz on the cap holds it at 0.9.
        const double tuning = std::min(kTurn * hertz / kSampleRate, kSteepestStable);
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        // low must be renewed before band, which uses the new value.
        low += tuning * band;
        band += tuning * (white - low - band);
        return band / std::sqrt(tuning);  // as loud at every pitch
    }

private:
    // Has the default seed, so each note gets the same noise and the output is repeatable.
    std::minstd_rand random;
    double low = 0;
    double band = 0;
};

Samples playNote(const Timbre& timbre, double pitch, double seconds) {
    // The release follows the held length, so a note sounds beyond its last step.
    Samples samples(samplesIn(seconds + timbre.release));
    Hiss hiss;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double bend =
            timbre.slide * std::min(time / seconds, 1.0) + timbre.vibrato * std::sin(kTurn * kVibratoHertz * time);
        const double hertz = kConcertHertz * std::exp2((pitch + bend - kConcertPitch) / 12);
        // Summed up step by step because the pitch can change during the note; phase worked out
        // from time alone would jump. It is not wrapped at a full turn either, since that would
        // click for ratios that are not whole.
        phase += kTurn * hertz / kSampleRate;

        // Each higher partial fades sooner, as on a struck string.
        const double fade = std::exp(-time / timbre.decay);
        // Partial k, from 0, fades as fade to the power 1 + k / 2: where fade is 0.25 the first
        // three stand at 0.25, 0.125 and 0.0625.
        const double extraFade = std::sqrt(fade);
        double partialFade = fade;
        double value = timbre.noise > 0 ? timbre.noise * hiss.next(hertz) * std::lerp(fade, 1.0, timbre.sustain) : 0;
        for (size_t k = 0; k < timbre.partials.size(); ++k, partialFade *= extraFade) {
            const double ratio = k < timbre.ratios.size() ? timbre.ratios[k] : static_cast<double>(k + 1);
            // Skips rather than stops, since ratios need not rise; the loop header still advances
            // partialFade.
            if (ratio * hertz > kHighestHertz) continue;
            value +=
                timbre.partials[k] * std::sin(ratio * phase) * (timbre.sustain + (1 - timbre.sustain) * partialFade);
        }
        const double rise = std::min(time / timbre.attack, 1.0);
        // Stays at 1 while the note is held and drops to 0 over the release. Squared below, it is
        // 0.25 halfway through.
        const double fall = 1 - std::max(time - seconds, 0.0) / timbre.release;
        samples[i] = static_cast<float>(value * rise * fall * fall);
    }
    return samples;
}

void mixInto(Samples& mix, const Samples& part, size_t start, double volume) {
    mix.resize(std::max(mix.size(), start + part.size()));
    // Taken after the resize, which may move the buffer.
    float* out = mix.data() + start;
    for (const float* in = part.data(), *end = in + part.size(); in != end;)
        *out++ += static_cast<float>(volume) * *in++;
}

void playVoice(Samples& mix, const Voice& voice) {
    // Equal notes are computed once. Pitch and length are enough as a key because the timbre and
    // step length are the voice's own, and volume is applied in mixing.
    std::map<std::pair<double, int>, Samples> played;
    for (const Note& note : voice.notes) {
        Samples& samples = played[{note.pitch, note.steps}];
        if (samples.empty()) samples = playNote(voice.timbre, note.pitch, note.steps * voice.stepSeconds);
        mixInto(mix, samples, samplesIn(note.start * voice.stepSeconds), voice.volume);
    }
}

/// A small room: echoes of unrelated lengths, each duller than the one before.
void addEcho(Samples& mix, double amount) {
    constexpr double kDelays[] = {0.067, 0.101, 0.149, 0.223};
    constexpr double kTailSeconds = 1.5;
    constexpr float kFeedback = 0.45f;
    mix.resize(mix.size() + samplesIn(kTailSeconds));
    // Copied after the tail is added, so that echoes have room to ring. Each delay starts from
    // this copy and not from the echoes already mixed in.
    const Samples dry = mix;
    for (const double delay : kDelays) {
        const size_t lag = samplesIn(delay);
        Samples wet = dry;
        float* const line = wet.data();
        // Going upwards, line[i - lag] already holds its own echo, so each repeat feeds the next
        // at 0.45 of its strength, and averaging two neighbours dulls it. Starting at lag + 1
        // keeps the lowest index at 0.
        for (size_t i = lag + 1, end = wet.size(); i < end; ++i)
            line[i] += kFeedback * (line[i - lag] + line[i - lag - 1]) / 2;
        // Shifted by lag in the mix, the shortened copy ends exactly where the mix does.
        wet.resize(wet.size() - lag);
        mixInto(mix, wet, lag, amount / std::size(kDelays));
    }
}

}  // namespace

Samples synthesise(const Sound& sound) {
    Samples mix;
    for (const Voice& voice : sound.voices) playVoice(mix, voice);
    if (sound.echo > 0) addEcho(mix, sound.echo);

    // Starting above zero avoids a division by zero for silence and keeps a nearly silent mix from
    // being blown up to full peak.
    float loudest = kInaudible;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // With peak 0.5 and a loudest sample of 2, all are multiplied by 0.25. The end is trimmed
    // after this, so the threshold applies to the final loudness.
    for (float& sample : mix) sample *= static_cast<float>(sound.peak) / loudest;
    while (!mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
    return mix;
}

}  // namespace pack::sound
