/*
 * Looks sounds up in the music table and hands their files to the audio engine. Background music
 * works through a playlist: asking for music sets the mode and the list, and Update, called with
 * the frame time, starts a track once the engine has been silent for the interval. Effects start
 * at once, and only the last one is remembered. The two on/off switches are written both here and
 * to the game's settings, while playback goes by the copies here.
 */
#include "MusicPlayer.h"

#include <algorithm>
#include <cstdlib>

#include "FileManager.h"
#include "GameInfoCenter.h"
#include "ScriptTables.h"

namespace QXGame {
namespace {

// Play counts of the music table that are no number of passes.
constexpr int kCountLoop = 0;
constexpr int kCountRandom = 999;

// A count of 0 loops and 999 plays at random; another number, such as 3, is the number of passes
// through the list.
EPlayMusicMode ModeOf(int playCount) {
    if (playCount == kCountLoop) return EPlayMusicMode::Loop;
    return playCount == kCountRandom ? EPlayMusicMode::Random : EPlayMusicMode::Passes;
}

/// Null also for a row without files.
const MusicRecord* RowOf(EGameMusicType type) {
    const MusicRecord* row = QXMusicTable::getInstance()->getData(type);
    return row && !row->files.empty() ? row : nullptr;
}

std::string PathOf(const std::string& name) {
    return Utility::FileManager::GetSigleton().FullPath(name);
}

}  // namespace

MusicPlayer& MusicPlayer::GetSigleton() {
    static MusicPlayer instance;
    return instance;
}

bool MusicPlayer::Initialize() {
    EnablePlayBackGround(Center().musicOn);
    EnablePlayEffect(Center().effectsOn);
    return true;
}

void MusicPlayer::Uninitialize() {
    engine::audio().end();
}

void MusicPlayer::Reset() {
    Uninitialize();
    Initialize();
}

void MusicPlayer::EnablePlayBackGround(bool on) {
    Center().musicOn = m_musicOn = on;
    // The playlist stays, so Update can start a track again once the music is back on.
    if (!on) engine::audio().stopMusic();
}

void MusicPlayer::EnablePlayEffect(bool on) {
    Center().effectsOn = m_effectsOn = on;
    if (!on) ClearEffectMusic();
}

void MusicPlayer::PlayGroundMusicByType(EGameMusicType type, bool stopNow) {
    const MusicRecord* row = RowOf(type);
    if (!row) return;
    // Set for looping and random rows too, but _ChooseNextTrack reads it only when it counts
    // passes.
    m_passLimit = row->playMode;
    SetGroundPlayMode(ModeOf(row->playMode), static_cast<float>(row->playValue));
    ReplaceGroundMusic(row->files.front(), stopNow);
    for (size_t i = 1; i < row->files.size(); ++i) AppendGroundMusic(row->files[i]);
}

void MusicPlayer::PreloadGroundMusicByType(EGameMusicType type) {
    if (const MusicRecord* row = RowOf(type))
        for (const std::string& file : row->files) PreloadGroundMusic(file);
}

void MusicPlayer::PlayEffectMusicByType(EGameMusicType type, bool) {
    if (const MusicRecord* row = RowOf(type)) PlayEffectMusic(row->files.front());
}

void MusicPlayer::SetGroundPlayMode(EPlayMusicMode mode, float interval) {
    m_mode = mode;
    m_interval = interval;
}

void MusicPlayer::ReplaceGroundMusic(const std::string& name, bool stopNow) {
    if (name.empty()) return;
    const std::string path = PathOf(name);
    // Looked up before the list is overwritten. If the new first file was in the old list, the
    // music is not cut off, so asking for the same music twice doesn't restart it.
    const bool wasListed = std::ranges::find(m_playlist, path) != m_playlist.end();
    m_playlist = {path};
    m_passesPlayed = 0;
    if (stopNow && !wasListed) _Rewind();
}

void MusicPlayer::AppendGroundMusic(const std::string& name) {
    if (!name.empty()) m_playlist.push_back(PathOf(name));
}

void MusicPlayer::PreloadGroundMusic(const std::string& name) {
    if (!name.empty() && m_musicOn) engine::audio().preload(PathOf(name));
}

void MusicPlayer::ClearGroundMusic() {
    m_playlist.clear();
    m_passesPlayed = 0;
    _Rewind();
}

void MusicPlayer::_Rewind() {
    m_silence = 0;
    m_index = 0;
    if (m_musicOn) engine::audio().stopMusic();
}

void MusicPlayer::PlayEffectMusic(const std::string& name) {
    if (!name.empty() && m_effectsOn) m_lastEffect = engine::audio().playEffect(PathOf(name));
}

void MusicPlayer::PreloadEffectMusic(const std::string& name) {
    if (!name.empty() && m_effectsOn) engine::audio().preload(PathOf(name));
}

void MusicPlayer::ClearEffectMusic() {
    // The id is forgotten after the stop, so a second call doesn't stop the same effect again.
    if (m_lastEffect) engine::audio().stopEffect(*m_lastEffect);
    m_lastEffect.reset();
}

void MusicPlayer::Update(float delta) {
    // Silence is counted only while nothing plays, so the interval runs from the end of a track.
    if (!m_musicOn || m_playlist.empty() || engine::audio().isMusicPlaying()) return;
    m_silence += delta;
    if (m_silence < m_interval) return;

    m_silence = 0;
    // Once the passes are used up the list is emptied, and later calls return at the first test.
    if (_ChooseNextTrack())
        engine::audio().playMusic(m_playlist[m_index]);
    else
        m_playlist.clear();
}

/// Steps on before the first track too, so a fresh playlist starts at its second.
bool MusicPlayer::_ChooseNextTrack() {
    const size_t count = m_playlist.size();
    if (m_mode == EPlayMusicMode::Passes) {
        // A pass is counted on stepping past the last track. With one track and a limit of 2, the
        // count goes to 1 and then 2 and the track plays twice; the third step makes it 3 and ends
        // the music.
        if (m_index + 1 >= count) ++m_passesPlayed;
        if (m_passesPlayed > m_passLimit) return false;
    }
    // The remainder leads from the last track back to the first. The count can't be 0 here, as
    // Update returns early on an empty list. Random may pick the same track again.
    m_index = (m_mode == EPlayMusicMode::Random ? static_cast<size_t>(lrand48()) : m_index + 1) % count;
    return true;
}

}  // namespace QXGame
