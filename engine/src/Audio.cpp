/*
 * Plays WAV files through SDL_mixer and keeps its own account of time. Sounds are cached by the
 * name they were asked for, each with its length and, if the device was open when it was read, its
 * samples. Whether music is playing is reckoned from the clock and that length, so the answer is
 * the same without a device.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 512;
// One for music, which leaves 16 effects at a time.
constexpr int kChannels = 17;
/// Music has the first of the mixer's channels, and effects the others.
constexpr int kMusicChannel = 0;

/// 0 for what is no WAV file.
double lengthOf(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &bytes)) return 0;
    SDL_FreeWAV(samples);
    // Bytes divided by bytes per second: 88200 bytes of 16-bit mono at 22050 Hz last 2 seconds.
    return bytes / (SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq);
}

}  // namespace

struct Audio::Sound {
    ~Sound() { Mix_FreeChunk(chunk); }
    double seconds = 0;
    Mix_Chunk* chunk = nullptr;
};

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::openDevice() {
    if (m_deviceOpen) return;
    m_deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!m_deviceOpen) return logInfo("no sound: %s", SDL_GetError());
    // Sounds read before the device was open have no samples; forgetting them makes the next use
    // load them.
    m_sounds.clear();
    Mix_AllocateChannels(kChannels);
    // Keeps the music's channel from being picked for an effect.
    Mix_ReserveChannels(1);
}

// The order matters: channels are halted and samples freed while the mixer is still open.
void Audio::end() {
    stopMusic();
    stopEffects();
    m_sounds.clear();
    if (std::exchange(m_deviceOpen, false)) Mix_CloseAudio();
}

Audio::Sound& Audio::sound(std::string_view file) {
    if (const auto found = m_sounds.find(file); found != m_sounds.end()) return *found->second;
    // A failed file stays cached with length 0, so its error is not logged at each use.
    Sound& sound = *(m_sounds[std::string(file)] = std::make_unique<Sound>());
    const std::string path = files().find(file);
    sound.seconds = lengthOf(path);
    if (sound.seconds == 0)
        logError("missing or damaged sound: %s", std::string(file).c_str());
    else if (m_deviceOpen)
        sound.chunk = Mix_LoadWAV(path.c_str());
    return sound;
}

void Audio::preload(std::string_view file) {
    sound(file);
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    const Sound& music = sound(file);
    // A missing file ends at once, even when looped.
    m_musicEnd = loop && music.seconds > 0 ? std::numeric_limits<double>::infinity() : Clock::steady() + music.seconds;
    if (music.chunk) Mix_PlayChannel(kMusicChannel, music.chunk, loop ? -1 : 0);
}

void Audio::stopMusic() {
    m_musicEnd = m_musicPausedAt = 0;
    if (m_deviceOpen) Mix_HaltChannel(kMusicChannel);
}

void Audio::pauseMusic() {
    // A second pause keeps the first moment.
    if (m_musicPausedAt == 0) m_musicPausedAt = Clock::steady();
    if (m_deviceOpen) Mix_Pause(kMusicChannel);
}

void Audio::resumeMusic() {
    // Moves the end by the length of the pause: paused at 40 and resumed at 55, an end of 100
    // becomes 115.
    if (m_musicPausedAt > 0) m_musicEnd += Clock::steady() - std::exchange(m_musicPausedAt, 0);
    if (m_deviceOpen) Mix_Resume(kMusicChannel);
}

bool Audio::isMusicPlaying() const {
    // Paused music still counts as playing, since time stands still at the pause.
    return (m_musicPausedAt > 0 ? m_musicPausedAt : Clock::steady()) < m_musicEnd;
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    const Sound& effect = sound(file);
    if (effect.seconds == 0) return 0;
    // -1 asks for a free channel. If there is none, the effect is dropped but still gets an id.
    const int channel = effect.chunk ? Mix_PlayChannel(-1, effect.chunk, loop ? -1 : 0) : -1;
    ++m_lastEffect;
    // Replaces the id of the effect that had this channel before, so stopping that one no longer
    // touches it.
    if (channel >= 0) m_effectOnChannel[channel] = m_lastEffect;
    return m_lastEffect;
}

void Audio::stopEffect(EffectId id) {
    for (const auto& [channel, playing] : m_effectOnChannel)
        if (playing == id) Mix_HaltChannel(channel);
}

void Audio::stopEffects() {
    for (const auto& [channel, playing] : std::exchange(m_effectOnChannel, {})) Mix_HaltChannel(channel);
}

void Audio::pauseEffects() {
    for (const auto& [channel, playing] : m_effectOnChannel) Mix_Pause(channel);
}

void Audio::resumeEffects() {
    for (const auto& [channel, playing] : m_effectOnChannel) Mix_Resume(channel);
}

Audio& audio() {
    static auto* instance = new Audio;
    return *instance;
}

}  // namespace engine
