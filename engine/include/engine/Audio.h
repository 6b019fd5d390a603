// One channel of music and any number of effects. With no device it stays silent and still keeps time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    /// 0 is no effect.
    using EffectId = unsigned;

    Audio();
    ~Audio();

    /// Until this is called, all is silent.
    void openDevice();
    /// Stops and unloads everything.
    void end();

    /// A file that is missing or damaged is logged once and plays as nothing.
    void preload(std::string_view file);

    void playMusic(std::string_view file, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// True from its start to its end, also while paused.
    bool isMusicPlaying() const;

    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId id);
    void stopEffects();
    void pauseEffects();
    void resumeEffects();

private:
    struct Sound;
    Sound& sound(std::string_view file);

    std::map<std::string, std::unique_ptr<Sound>, std::less<>> m_sounds;
    std::map<int, EffectId> m_effectOnChannel;
    EffectId m_lastEffect = 0;
    double m_musicEnd = 0;
    double m_musicPausedAt = 0;
    bool m_deviceOpen = false;
};

Audio& audio();

}  // namespace engine
