// Plays sounds by their key in the music table, and keeps the background playlist going.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"

enum EGameMusicType : uint32_t {
    kMusicMain = 1,
    kMusicCampaign = 2,
    kMusicFlirt = 4,
    kMusicFight = 5,
    kMusicInvest = 7,
    kMusicStory = 8,

    kSoundClick = 101,
    kSoundAttackChange = 102,
    kSoundShield = 103,
    kSoundSkill = 104,
    kSoundThrow = 105,
    kSoundHit = 106,
    kSoundReward = 107,
    kSoundDefeat = 108,
    kSoundCheer = 109,
    kSoundToss = 110,
    kSoundFail = 111,
    kSoundBaby = 112,
    kSoundCoins = 113,
    kSoundLaugh = 114,
    kSoundCoin = 115,
    kSoundCharge = 116,
    kSoundTyping = 117,
    kSoundHeal = 118,
    kSoundShake = 119,
    kSoundWobble = 120,
    kSoundCleanse = 121,
    kSoundBombHit = 122,
    kSoundBombMissed = 123,
    kSoundReflectShield = 124
};

namespace QXGame {

enum class EPlayMusicMode { Passes = 0, Loop = 1, Random = 2 };

class MusicPlayer {
public:
    static MusicPlayer& GetSigleton();

    /// Takes the two switches from the saved settings.
    bool Initialize();
    void Uninitialize();
    void Reset();

    /// These also change the settings, but leave the saving of them to the caller.
    void EnablePlayBackGround(bool on);
    void EnablePlayEffect(bool on);
    bool IsMusicOn() const { return m_musicOn; }
    bool IsEffectOn() const { return m_effectsOn; }

    /// Unless `stopNow`, or if its first file was in the old playlist, the new one follows the track that is playing.
    void PlayGroundMusicByType(EGameMusicType type, bool stopNow);
    void PreloadGroundMusicByType(EGameMusicType type);
    void PlayEffectMusicByType(EGameMusicType type, bool /*unused*/ = true);

    /// The interval is the silence between two tracks, in seconds.
    void SetGroundPlayMode(EPlayMusicMode mode, float interval);
    void ReplaceGroundMusic(const std::string& name, bool stopNow);
    void AppendGroundMusic(const std::string& name);
    void PreloadGroundMusic(const std::string& name);
    void ClearGroundMusic();

    void PlayEffectMusic(const std::string& name);
    void PreloadEffectMusic(const std::string& name);
    /// Stops the effect that was started last.
    void ClearEffectMusic();

    void Update(float delta);

    /// The file that is playing or was played last; empty with no playlist.
    std::string GetCurrentTrack() const { return m_index < m_playlist.size() ? m_playlist[m_index] : ""; }

private:
    void _Rewind();
    bool _ChooseNextTrack();

    bool m_musicOn = true;
    bool m_effectsOn = true;
    std::optional<engine::Audio::EffectId> m_lastEffect;

    EPlayMusicMode m_mode = EPlayMusicMode::Passes;
    float m_interval = 0;
    int m_passLimit = 0;
    std::vector<std::string> m_playlist;
    int m_passesPlayed = 0;
    size_t m_index = 0;
    float m_silence = 0;
};

}  // namespace QXGame

inline void PlaySound(EGameMusicType sound) {
    QXGame::MusicPlayer::GetSigleton().PlayEffectMusicByType(sound);
}
