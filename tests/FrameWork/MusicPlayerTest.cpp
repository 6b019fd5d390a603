/*
 * Plays short generated tracks through the music player and writes down what is heard, one letter
 * a second. A test fills the music table with a row of tracks, count and interval, asks for that
 * row's type, and compares the string from listen. The engine's clock is moved by hand, so no test
 * waits in real time.
 */
#include "KXFileSystem.h"
#include "MusicPlayer.h"
#include "ScriptTables.h"
#include "StateTest.h"
#include "TableRows.h"
#include "TestPaths.h"
#include "engine/Files.h"

namespace {

using namespace test;

// One channel of 8 bits needs one byte a sample, so the byte rate equals the sample rate and two
// seconds are 16000 bytes. The RIFF size counts what follows it, here all of chunks.
std::string silentWave(uint32_t seconds) {
    constexpr uint32_t kRate = 8000;
    const std::string format = u16(1) + u16(1) + u32(kRate) + u32(kRate) + u16(1) + u16(8);
    const std::string chunks =
        "WAVEfmt " + u32(format.size()) + format + "data" + u32(seconds * kRate) + zeros(seconds * kRate);
    return "RIFF" + u32(chunks.size()) + chunks;
}

/// The tracks are the files "a", "b" and "c", of two seconds each.
class Music : public StateTest {
protected:
    Music() {
        engine::files().setRoots(scratchDir(), scratchDir());
        for (const char* name : {"a", "b", "c"}) KXFoundation::FileSystem::SaveFile(scratchDir() / name, silentWave(2));
        center.musicOn = center.effectsOn = true;
        player.Reset();
    }

    /// What plays in each of the next seconds; '.' is silence.
    std::string listen(int seconds) {
        std::string heard;
        for (int i = 0; i < seconds; ++i) {
            // The player is updated before the second is noted and the clock moved after it, so a
            // two-second track gives two letters. The last character of the track is enough
            // because the names are one letter long.
            player.Update(1);
            heard += engine::audio().isMusicPlaying() ? player.GetCurrentTrack().back() : '.';
            engine::Clock::advance(1);
        }
        return heard;
    }

    QXGame::MusicPlayer player;
};

TEST_F(Music, ARowPlaysByItsCountAndInterval) {
    // Play begins with the second track, and that shortened pass is not counted. With count 2, "b
    // c" is followed by two full passes: eight tracks, 16 seconds. Count 0 goes on without end,
    // and an interval of 3 is heard as two silent seconds before each track.
    const std::pair<const char*, std::string> cases[] = {{"a|b|c\t0\t0", "bbccaabbccaabbccaabb"},
                                                         {"a|b|c\t2\t0", "bbccaabbccaabbcc...."},
                                                         {"a\t1\t0", "aa.."},
                                                         {"a|b\t0\t3", "..bb..aa..bb"}};
    for (const auto& [row, heard] : cases) {
        fill<QXMusicTable>({std::string("1\tmain\t") + row});
        player.ClearGroundMusic();
        player.PlayGroundMusicByType(kMusicMain, true);
        EXPECT_EQ(listen(heard.size()), heard) << row;
    }

    fill<QXMusicTable>({"1\tmain\ta|b|c\t999\t0"});
    player.PlayGroundMusicByType(kMusicMain, true);
    const std::string shuffled = listen(400);
    // The fixed order b, c, a can produce none of these pairs. In 200 plays a shuffle is very
    // unlikely to miss one.
    for (const char* part : {"aaaa", "aacc", "ccbb"}) EXPECT_NE(shuffled.find(part), std::string::npos);
}

TEST_F(Music, ANewPlaylistCutsInOnlyWhenAskedAndWhenItIsNew) {
    fill<QXMusicTable>({"1\tmain\ta\t0\t0", "5\tfight\tb\t0\t0"});
    const auto cutsIn = [&](EGameMusicType type, bool stopNow) {
        player.ClearGroundMusic();
        player.PlayGroundMusicByType(kMusicMain, true);
        listen(1);
        player.PlayGroundMusicByType(type, stopNow);
        // No update has run since the request, so silence here means that the old track was
        // stopped at once.
        return !engine::audio().isMusicPlaying();
    };
    EXPECT_TRUE(cutsIn(kMusicFight, true));
    EXPECT_FALSE(cutsIn(kMusicFight, false));
    EXPECT_FALSE(cutsIn(kMusicMain, true));
    EXPECT_FALSE(cutsIn(kMusicStory, true)) << "a missing row";
}

TEST_F(Music, TheSwitchesSilenceItAndKeepThePlaylist) {
    fill<QXMusicTable>({"1\tmain\ta|b\t0\t0", "101\tclick\tmissing\t1\t0"});
    player.PlayGroundMusicByType(kMusicMain, true);
    EXPECT_EQ(listen(1), "b");
    player.EnablePlayBackGround(false);
    player.EnablePlayEffect(false);
    EXPECT_FALSE(center.musicOn || center.effectsOn);
    EXPECT_EQ(listen(3), "...");
    player.EnablePlayBackGround(true);
    // The track cut off in its first second is not resumed: the list goes on with a, then b.
    EXPECT_EQ(listen(3), "aab");

    // The engine reports a missing file when it is asked to play it.
    player.PlayEffectMusicByType(kSoundClick);
    EXPECT_FALSE(log.contains("missing"));
    player.EnablePlayEffect(true);
    player.PlayEffectMusicByType(kSoundClick);
    EXPECT_TRUE(log.contains("missing"));
}

}  // namespace
