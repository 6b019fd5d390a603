/*
 * Runs the packer of pictures and sounds over small sources that each test writes, and checks what
 * comes out: pixels, the index of a sheet, WAV samples, the names of the pictures or the text of
 * an error. The fixture's helpers write sources below `content`, and packing turns them into files
 * below `assets`. Both folders last for the whole test, so a second pack meets the results of the
 * first, which the test of edits relies on.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "Pack.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kClear = 0;

class ArtAndSound : public testing::Test {
protected:
    // A source of the same name is overwritten, which is how the tests make an edit or go through
    // their cases.
    void source(const fs::path& name, const std::string& text) {
        fs::create_directories((content / name).parent_path());
        std::ofstream(content / name) << text;
    }

    void art(const std::string& name, const std::string& body) {
        source("art/" + name + ".xml", "<art>\n" + body + "</art>");
    }

    std::set<std::string> pack() {
        pack::Job job(content, assets);
        pack::packArt(job);
        pack::packSound(job);
        return job.pictures;
    }

    // A pack that goes through gives "accepted", so a fault that was missed shows up as a readable
    // mismatch.
    std::string refusal() {
        try {
            pack();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "accepted";
    }

    /// As 0xRRGGBBAA.
    uint32_t pixel(const std::string& picture, int x, int y) {
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface loaded(IMG_Load((assets / "UIResources" / picture).c_str()), SDL_FreeSurface);
        // Whatever format the file has, each pixel becomes one 32-bit value that can be compared
        // with kRed and kBlue.
        const Surface plain(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0), SDL_FreeSurface);
        if (!plain || x >= plain->w || y >= plain->h) throw std::runtime_error(picture + " has no such pixel");
        return static_cast<const uint32_t*>(plain->pixels)[y * plain->w + x];
    }

    const fs::path content = test::scratchDir() / "content";
    const fs::path assets = test::scratchDir() / "assets";
};

// Both files add a frame to sheet S. Sizes double on the way: the picture of 8 by 6 becomes a
// frame of 16 by 12, and its slice "1 2" becomes "2 4 2 4".
TEST_F(ArtAndSound, FilesShareASheetWhoseFramesArePaddedWithTheirOwnEdges) {
    art("a",
        R"(<sheet name="S"><picture name="red.png" w="8" h="6" slice="1 2"><fill with="#f00"/></picture></sheet>)");
    art("b", R"(<template name="fill" with="?"><rect width="{w}" height="{h}" fill="{with}"/></template>
                <sheet name="S"><picture name="blue.png" w="4" h="4"><fill with="#00f"/></picture></sheet>
                <picture name="half.png" w="1" h="1"><fill with="#ff000080"/></picture>)");
    EXPECT_EQ(pack(), (std::set<std::string>{"S.plist:red.png", "S.plist:blue.png", "half.png"}));
    EXPECT_EQ(pixel("half.png", 1, 1), 0xff000080) << "alpha is straight";

    const std::string index = pack::readFile(assets / "UIResources/S.plist");
    for (const auto& [frame, colour] :
         {std::pair{R"re(red.png" x="(\d+)" y="(\d+)" w="(16)" h="(12)" slice="2 4 2 4")re", kRed},
          std::pair{R"re(blue.png" x="(\d+)" y="(\d+)" w="(8)" h="(8)"/)re", kBlue}}) {
        std::smatch box;
        ASSERT_TRUE(std::regex_search(index, box, std::regex(frame))) << index;
        const int x = std::stoi(box[1]), y = std::stoi(box[2]);
        // This pixel lies diagonally just outside the frame's top left corner, and the next one
        // just outside its bottom right corner. Both have the frame's colour only if its edges are
        // repeated around it.
        EXPECT_EQ(pixel("S.png", x - 1, y - 1), colour);
        EXPECT_EQ(pixel("S.png", x + std::stoi(box[3]), y + std::stoi(box[4])), colour);
    }
}

// For i = 0 nothing is drawn. For i = 1 the pair stands at x = 1, and the dot it calls itself
// takes the pair's blue, at pixel 2. The dot passed as content is moved by 1 more, to pixel 4, and
// keeps the red of the picture it was written in.
TEST_F(ArtAndSound, TemplatesInheritFromTheirCallersButContentKeepsItsOwnNames) {
    art("a", R"(<template name="dot-plain"><rect width="1" height="1" fill="{paint}"/></template>
                <template name="pair" paint="#00f" kind="plain"><call template="dot-{kind}"/><g x="1"><content/></g></template>
                <picture name="p.png" w="4" h="1">
                  <let paint="#f00"/>
                  <for i="0..1"><if test="{i == 0}"/><else><pair x="{i}"><dot-plain/></pair></else></for>
                </picture>)");
    pack();
    EXPECT_EQ(pixel("p.png", 0, 0), kClear);
    EXPECT_EQ(pixel("p.png", 2, 0), kBlue);
    EXPECT_EQ(pixel("p.png", 4, 0), kRed);
    EXPECT_EQ(pixel("p.png", 6, 0), kClear);
}

// Each result becomes the name of a picture, so the set of names shows it. The unknown names stand
// where they must not be evaluated: in the branch not taken and after "0 and". The index of pick
// wraps round, so 4 among three items is item 1 counted from 0, which is b. A fifth of the way
// from 0 to 255 is 51, or 33 in hex.
TEST_F(ArtAndSound, ExpressionsAreWorkedOut) {
    const std::pair<std::string, std::string> cases[] = {
        {"2 + 3 * -(1 - 5) / 2", "8"},
        {"10 - 3 - 2", "5"},
        {"-1 % 3", "2"},
        {"1 > 2 ? unknown / 0 : 'b'", "b"},
        {"0 and unknown or order", "7"},
        {"not 1.0 == 1", "0"},
        {"pick('a b c', 4)", "b"},
        {"pad(order, 3)", "007"},
        {"mix(#000, #fff, .2)", "#333333ff"},
    };
    for (const auto& [expression, value] : cases) {
        art("a", R"(<let order="7"/><picture w="1" h="1" name="{)" + expression + R"(}.png"/>)");
        EXPECT_EQ(pack(), std::set{value + ".png"}) << expression;
    }
}

TEST_F(ArtAndSound, FaultyArtIsRefusedWithItsPlaceAndWritesNothing) {
    const auto drawn = [](const std::string& body) {
        return "<picture name='p.png' w='8' h='8'>\n" + body + "</picture>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {drawn("<g></rect>"), "a.xml:3:10: invalid closing tag name"},
        {drawn("<cirlce/>"), "a.xml:3:1: <cirlce> is neither SVG nor a template"},
        {drawn("<label text='你好' x='{widht}'/>"), "a.xml:3:18: nothing is called widht"},
        {drawn("<rect x='{1 / 0}'/>"), "a.xml:3:7: the result is not a number"},
        {drawn("<rect fill='url(#gone)'/>"), "a.xml:3:7: nothing has the id gone"},
        {drawn("<rect fill='{vertical(#f00, #12)}'/>"), "a.xml:3:7: '#12' is not a colour"},
        {drawn("<emoji text='🍎🍎'/>"), "a.xml:3:1: 🍎🍎 is not one emoji"},
        {drawn("<for a='1 2' b='1'/>"), "a.xml:3:14: b has 1 items, not 2"},
        {drawn("<t/>") + "<template name='t' a='?'/>", "a.xml:3:1: <t> needs a"},
        {drawn("<t b='1'/>") + "<template name='t'/>", "a.xml:3:4: <t> has no b"},
        {drawn("<t/>") + "\n<template name='t'><t/></template>", "a.xml:4:20: templates call each other without end"},
        {"<picture name='../p.png' w='1' h='1'/>", "a.xml:2:10: '../p.png' cannot name a file"},
        {"<sheet name='S'>\n<picture name='p.png' w='4' h='4' slice='2'/></sheet>",
         "a.xml:3:35: the slice leaves no middle"},
        {"<sheet name='p'/>\n" + drawn(""), "a.xml:3:1: p.png is already made at a.xml:2"},
        {"<for s='A B'><sheet name='{s}'>\n" + drawn("") + "</sheet></for>",
         "a.xml:3:1: the frame p.png is already drawn"},
    };
    for (const auto& [body, message] : cases) {
        art("a", body);
        // Only the start is compared, so a message may go on after the expected text.
        EXPECT_EQ(refusal().substr(0, message.size()), message);
        EXPECT_FALSE(fs::exists(assets / "UIResources"));
    }
}

TEST_F(ArtAndSound, AnEditRemakesOnlyWhatDependsOnIt) {
    art("pictures", R"(<picture name="uses.png" w="1" h="1"><rect width="1" height="1" fill="{paint}"/></picture>
                       <picture name="other.png" w="1" h="1"/>)");
    const auto write = [&](const std::string& paint, const std::string& decay) {
        art("palette", "<let paint='" + paint + "'/>");
        source("sound/a.txt",
               "timbre t decay=" + decay + "\ntimbre u\nsound uses\nvoice t\nA4\nsound other\nvoice u\nA4");
        return pack();
    };
    write("#f00", "1");
    // Marks finished outputs with a text the packer would not write. After the edit, a file that
    // still reads "old" was left alone, and one that does not was made again.
    for (const char* name : {"UIResources/other.png", "Music/other.wav", "Music/uses.wav"})
        std::ofstream(assets / name) << "old";

    const auto pictures = write("#00f", "2");
    EXPECT_EQ(pixel("uses.png", 0, 0), kBlue);
    EXPECT_NE(pack::readFile(assets / "Music/uses.wav"), "old");
    EXPECT_EQ(pack::readFile(assets / "UIResources/other.png"), "old");
    EXPECT_EQ(pack::readFile(assets / "Music/other.wav"), "old");
    EXPECT_EQ(pack(), pictures) << "pictures that are up to date are still announced";
}

// At tempo 120 a step lasts half a second. The rest takes one step and A4 with its hold two, which
// makes 1.5 seconds. The shift of 12 semitones raises 440 Hz to 880.
TEST_F(ArtAndSound, NotesSoundAtTheirPitchForTheirLength) {
    source("sound/a.txt",
           "timbre pure sustain=1 release=.001\nphrase up A4 -\nsound s tempo=120\nvoice pure shift=12\n. up");
    pack();
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ASSERT_TRUE(SDL_LoadWAV((assets / "Music/s.wav").c_str(), &format, &bytes, &length)) << SDL_GetError();
    const std::vector samples(reinterpret_cast<int16_t*>(bytes), reinterpret_cast<int16_t*>(bytes + length));
    SDL_FreeWAV(bytes);

    EXPECT_NEAR(static_cast<double>(samples.size()) / format.freq, 1.5, 0.01);
    int waves = 0;
    // Counts the steps from below zero to zero or above, one for each wave. The silent rest adds
    // none.
    for (size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(waves, 880, 2) << "one second, an octave above concert A";
}

TEST_F(ArtAndSound, FaultyScoresAreRefusedWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"sound s\nvoice t\nC4 H4", "a.txt:4:4: H4 is neither a note nor a phrase"},
        {"sound s\nvoice tuba", "a.txt:3:7: there is no timbre tuba"},
        {"sound s tempo=0", "a.txt:2:9: tempo=0: expected a number from 20 to 3000"},
        {"sound s speed=2", "a.txt:2:9: speed=2 is no setting of this line"},
        {"sound s\nC4", "a.txt:3:1: notes belong to a voice"},
        {"sound s\nsound s", "a.txt:3:7: s is already a sound"},
    };
    for (const auto& [score, message] : cases) {
        source("sound/a.txt", "timbre t\n" + score);
        EXPECT_EQ(refusal(), message);
    }
}

}  // namespace
