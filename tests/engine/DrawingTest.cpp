/*
 * Draws small scenes and checks single pixels, or whole screenshots against each other, to pin
 * down clipping, blending, render targets, textures and text. A test builds nodes under the
 * fixture's scene, calls shoot() to keep a screenshot, and reads it with at(), which takes points
 * with y counting upwards. Nodes are placed in points and pictures are cut in pixels from their
 * top left corner, with two pixels to a point. Tests that need a picture on disk write it to the
 * fixture's file, which TearDown removes.
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "Bitmap.h"
#include "EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class Drawing : public EngineTest {
protected:
    // The box is in the parent's points, and its x and y are the bottom left corner.
    static ColorLayer* patch(Node& parent, Rect box, Color color, uint8_t opacity = kOpaque) {
        auto* patch = parent.add(make<ColorLayer>(color, opacity));
        patch->setPosition({box.x, box.y});
        patch->setSize(box.size());
        return patch;
    }

    /// 20 points square: red, with green at the top left and the right half clear.
    static Frame flag() {
        const auto root = make<Node>();
        patch(*root, {0, 0, 10, 20}, kRed);
        patch(*root, {0, 15, 5, 5}, kGreen);
        return renderToFrame({20, 20}, {root.get()});
    }
    // The position is the centre: the 20-point flag at {50, 50} covers 40 to 60 both ways.
    Sprite* sprite(Frame frame, Point position) {
        auto* sprite = scene->add(make<Sprite>(std::move(frame)));
        sprite->setPosition(position);
        return sprite;
    }

    void shoot() { shot = director().screenshot(); }
    // Rows of the screenshot run from the top, so y is turned over: in a picture 640 pixels high,
    // the point (70, 85) is the pixel (140, 469). It reads the last shoot(), so a change to the
    // scene shows only after another one.
    uint32_t at(int x, int y) const {
        const Color color = shot.colorAt(x * 2, shot.height - 1 - y * 2);
        return color.r << 16 | color.g << 8 | color.b;
    }

    void TearDown() override {
        std::remove(file.c_str());
        EngineTest::TearDown();
    }

    Image shot;
    // The process id keeps test processes that run at the same time from writing over each other's
    // picture.
    const std::string file = testing::TempDir() + "kelmora-drawing-" + std::to_string(getpid()) + ".png";
};

// The inner patch starts at 60 in the scene and the outer ends at 110, so the blue strip may show
// only from 60 to 110. At 55 it is cut by the inner clip, at 115 by the outer one. The white patch
// comes after both and shows that the clips are lifted again.
TEST_F(Drawing, ClipsNest) {
    Node* outer = patch(*scene, {10, 10, 100, 100}, kRed);
    Node* inner = patch(*outer, {50, 50, 100, 100}, kGreen);
    patch(*inner, {-40, 20, 200, 10}, kBlue);
    outer->setClips(true);
    inner->setClips(true);
    patch(*scene, {200, 200, 10, 10}, kWhite);
    shoot();
    EXPECT_EQ(shot.width, 960);
    EXPECT_EQ(at(70, 85), 0x0000ffu);
    EXPECT_EQ(at(55, 85), 0xff0000u);
    EXPECT_EQ(at(115, 85), 0u);
    EXPECT_EQ(at(205, 205), 0xffffffu);
}

TEST_F(Drawing, ARenderTargetIsUprightWithAlphaAndMirrorsCompose) {
    patch(*scene, {0, 0, 480, 320}, kBlue);
    sprite(flag(), {50, 50});
    Sprite* mirrored = sprite(flag(), {100, 50});
    mirrored->setRotationY(180);
    // The child's place is mirrored with its parent: 50 points left of the parent's centre becomes
    // 50 to the right, so it is centred at 150. Its own mirroring cancels the parent's, and it
    // must look like the plain flag at 50.
    Sprite* twice = mirrored->add(make<Sprite>(flag()));
    twice->setPosition({-40, 10});
    twice->setRotationY(180);

    // The second pass looks at the same scene after reloadGraphics(), when the rendered flags must
    // have their pixels again.
    for (int context = 0; context < 2; ++context, director().reloadGraphics()) {
        shoot();
        for (const int left : {40, 140}) {
            EXPECT_EQ(at(left + 2, 57), 0x00ff00u);
            EXPECT_EQ(at(left + 2, 42), 0xff0000u);
            EXPECT_EQ(at(left + 15, 50), 0x0000ffu);
        }
        EXPECT_EQ(at(107, 57), 0x00ff00u);
    }
}

TEST_F(Drawing, ATransitionStartsFromAnUprightPictureOfTheSceneThatItCovers) {
    patch(*scene, {0, 160, 480, 160}, kRed);
    patch(*scene, {0, 0, 480, 160}, kBlue);
    // It cuts a hole into the picture of the old scene, through which the new one shows from the start.
    sprite(flag(), {100, 100})->setBlend(Blend::Replace);
    frames(1);
    const auto next = make<Scene>();
    patch(*next, {0, 0, 480, 320}, kGreen);
    director().pushScene(next, Transition::wipeToTopRight(10));
    // One frame into a wipe of 10 seconds nearly all of the old picture still stands: red above
    // blue if it is upright, with the new scene's green only in the hole at (105, 95).
    frames(1);
    shoot();
    EXPECT_EQ(at(240, 300), 0xff0000u);
    EXPECT_EQ(at(240, 20), 0x0000ffu);
    EXPECT_EQ(at(105, 95), 0x00ff00u);
    EXPECT_EQ(at(95, 95), 0xff0000u);
    // 400 frames are more than 13 seconds, so the transition is over.
    frames(400);
    shoot();
    EXPECT_EQ(at(240, 300), 0x00ff00u);
}

TEST_F(Drawing, BlendsPerNode) {
    patch(*scene, {0, 0, 480, 320}, kBlue);
    sprite(flag(), {50, 50})->setBlend(Blend::Add);
    // An opacity of 51 is a fifth: red gives 51, or 0x33, and the blue behind keeps 204, or 0xcc.
    sprite(flag(), {100, 50})->setOpacity(51);
    const auto mask = make<Sprite>(flag());
    // These 8 x 8 pixels lie inside the flag's green corner, so the cut is plain green, and any
    // shape in the result comes from the mask.
    const auto cut = make<Sprite>(flag().part({0, 0, 8, 8}));
    for (Sprite* part : {mask.get(), cut.get()}) part->setAnchor(kBottomLeft), part->setSize({20, 20});
    // Masked keeps the green only where the mask has drawn: over the flag's left half, while its
    // clear right half lets the blue backdrop through.
    cut->setBlend(Blend::Masked);
    sprite(renderToFrame({20, 20}, {mask.get(), cut.get()}), {150, 50});
    shoot();
    EXPECT_EQ(at(45, 45), 0xff00ffu);
    EXPECT_EQ(at(95, 45), 0x3300ccu);
    EXPECT_EQ(at(145, 45), 0x00ff00u);
    EXPECT_EQ(at(155, 45), 0x0000ffu);
}

TEST_F(Drawing, NineSlicesKeepTheirBorderAndBarsShowTheirShare) {
    Frame framed = flag();
    // Counted in pixels: the left 12 stay 6 points wide, so the green corner keeps its 5 points
    // and (57, 147) is red. The right 24 stay 12 points, and the red pixels between are stretched
    // from 56 to 138. Without the slice, green would reach to 75 and red end at 100.
    framed.slice = {12, 12, 24, 12};
    sprite(framed, {100, 100})->setSize({100, 100});
    auto* bar = scene->add(make<Bar>(flag().part({0, 20, 10, 10})));
    bar->setSize({100, 10});
    bar->setPosition({250, 100});
    // The bar runs from 200 to 300, so 30 percent end at 230, between the two points checked.
    bar->setPercent(30);
    shoot();
    EXPECT_EQ(at(53, 147), 0x00ff00u);
    EXPECT_EQ(at(57, 147), 0xff0000u);
    EXPECT_EQ(at(130, 100), 0xff0000u);
    EXPECT_EQ(at(228, 100), 0xff0000u);
    EXPECT_EQ(at(232, 100), 0u);
}

// A pressed picture of one point is the shade of the normal one: the frame's own pixel, not the sheet's corner.
TEST_F(Drawing, AOnePointPressedPictureCutFromASheetShadesWithItsOwnPixel) {
    // Two pixels a point: a white point, then a green one.
    Image sheet{4, 2, std::vector<uint8_t>(4 * 2 * 4, kOpaque)};
    // Only the three colour bytes are written; the alpha stays opaque from the fill.
    for (const int x : {2, 3})
        for (const int y : {0, 1}) std::ranges::copy(std::array<uint8_t, 3>{0, 255, 0}, &sheet.pixels[(y * 4 + x) * 4]);
    const auto texture = make<Texture>(sheet);
    auto* button = scene->add(make<Button>(Frame(texture, {0, 0, 2, 2})));
    button->setSize({20, 20});
    button->setPosition({100, 100});
    button->setStateFrame(Button::State::Pressed, Frame(texture, {2, 0, 2, 2}));
    button->setPressed(true);
    shoot();
    EXPECT_EQ(at(105, 105), 0x00ff00u);
}

// Five of the six 20-point characters fit into 100 points. Centred, the lines are evened out to
// three and three instead of five and one. With a comma after the first character, the break goes
// there although the lines become uneven. Each line is 25 points high, which makes 50.
TEST_F(Drawing, CentredTextWrapsEvenlyOrAfterAPhrase) {
    auto* label = scene->add(make<BitmapLabel>("一一一一一一", 20));
    label->setSize({100, 0});
    const auto onFirstLine = [&](size_t i) { return label->letter(i)->position().y == label->letter(0)->position().y; };
    EXPECT_TRUE(onFirstLine(4));

    label->setAlignment(Align::Centre, VerticalAlign::Centre);
    EXPECT_TRUE(onFirstLine(2));
    EXPECT_FALSE(onFirstLine(3));

    label->setText("一，一一一一");
    EXPECT_TRUE(onFirstLine(1));
    EXPECT_FALSE(onFirstLine(2));
    EXPECT_EQ(label->size(), (Size{100, 50}));
}

// A large quad is cut down to what shows of it. Many small ones never are, so they tell what it must look like.
TEST_F(Drawing, SkippingWhatIsClearOrHiddenChangesNoPixel) {
    constexpr float kSide = 160, kPiece = 10;
    const auto art = make<Node>();
    patch(*art, {3, 7, 91, 120}, kRed);
    // Half a point is a single pixel, the least that trimming the clear parts could lose.
    patch(*art, {120.5f, 33, 0.5f, 0.5f}, kWhite);
    // Half transparent, so it must not count as hiding what lies behind it.
    patch(*art, {60, 130, 100, 21}, kGreen, 128);
    const Frame picture = renderToFrame({kSide, kSide}, {art.get()});

    const auto drawn = [&](Point scale, Point offset, float side) {
        scene->removeChildren();
        // The three copies overlap, so that parts of the earlier ones are hidden by the later.
        for (const Point position : {Point{190, 90}, Point{223, 71}, Point{231, 102}}) {
            Node* whole = scene->add(make<Node>());
            whole->setPosition(position + offset);
            whole->setScale(scale.x, scale.y);
            for (float x = 0; x < kSide; x += side) {
                for (float y = 0; y < kSide; y += side) {
                    // The cut counts from the top and the nodes from the bottom: with pieces of
                    // 10, the bottom one at y = 0 starts at pixel 2 * (160 - 0 - 10) = 300.
                    const Frame piece = picture.part({2 * x, 2 * (kSide - y - side), 2 * side, 2 * side});
                    whole->add(make<Sprite>(piece))->setPosition({x + side / 2, y + side / 2});
                }
            }
        }
        return director().screenshot().pixels;
    };
    // Edges that are scaled or lie between pixels may round differently when cut into pieces, so a
    // difference of 2 in 255 passes.
    const auto isAlike = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= 2; };
    for (const Point scale : {Point{1, 1}, Point{-1, 1}, Point{1.25f, 0.75f}})
        for (const Point offset : {Point{}, Point{0.125f, 0.375f}})
            EXPECT_TRUE(std::ranges::equal(drawn(scale, offset, kSide), drawn(scale, offset, kPiece), isAlike))
                << scale.x << " " << offset.x;
}

TEST_F(Drawing, APictureThatStaysWhereItIsShowsAllThatACoverMovingOffItLeavesOpen) {
    const auto art = make<Node>();
    patch(*art, {0, 0, 60, 120}, kRed);
    patch(*art, {60, 60, 60, 60}, kGreen, 128);
    patch(*art, {90, 0, 20, 30}, kWhite);
    const auto drawn = [&](const Frame& picture, float coverAt) {
        scene->removeChildren();
        sprite(picture, {240, 160});
        patch(*scene, {coverAt, 90, 130, 140}, kBlue);
        return director().screenshot().pixels;
    };
    // What was found of it under the cover, frame after frame, against a picture that has never been drawn.
    const Frame stays = renderToFrame({120, 120}, {art.get()});
    // The picture spans 180 to 300 and the cover is 130 wide. At 170 it hides everything, at 190
    // it opens a strip on the left, at 250 a wider one, at 120 the right side, and at 400 all of
    // it. Anything remembered from a covered frame would show as a gap in a later one.
    for (const float coverAt : {170.f, 190.f, 250.f, 120.f, 400.f})
        EXPECT_EQ(drawn(stays, coverAt), drawn(renderToFrame({120, 120}, {art.get()}), coverAt)) << coverAt;
}

// The blue patch lies over the first red sprite at x + 2 and under the second at x + 17. Drawing
// both sprites in one batch before the patch would turn the second point blue, and after it the
// first one red.
TEST_F(Drawing, SharingBatchesKeepsTheOrderOfWhatOverlaps) {
    const Frame red = flag().part({0, 20, 20, 20});
    for (const float x : {50.f, 200.f}) {
        sprite(red, {x, 50});
        patch(*scene, {x, 40, 20, 20}, kBlue);
        sprite(red, {x + 20, 50});
    }
    shoot();
    for (const int x : {50, 200}) {
        EXPECT_EQ(at(x + 2, 50), 0x0000ffu);
        EXPECT_EQ(at(x + 17, 50), 0xff0000u);
    }
}

// Each texture is a separate one of 1024 x 1024 x 4 bytes, or 4 MiB, although all read the same
// file; eighteen make 72 MiB.
TEST_F(Drawing, APictureThatMadeRoomForOthersComesBack) {
    constexpr int kSide = 1024, kMoreThanFit = 18;
    ASSERT_TRUE((Image{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 255)}.savePng(file)));
    std::vector<Frame> frames;
    for (int i = 0; i < kMoreThanFit; ++i) frames.emplace_back(make<Texture>(file, kSide, kSide));
    // The first is shown once more after all the others, when its pixels may have had to make room
    // and must be read again.
    frames.push_back(frames.front());

    Sprite* shown = sprite({}, {240, 160});
    for (const Frame& frame : frames) {
        shown->setFrame(frame);
        shoot();
        EXPECT_EQ(at(240, 160), 0xffffffu);
    }
}

TEST_F(Drawing, APictureOfASceneThatHasLeftTheStackIsLetGoOnceIdleAndComesBackWhenShown) {
    ASSERT_TRUE((Image{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)}.savePng(file)));
    Sprite* shown = sprite(Frame(make<Texture>(file, 8, 8)), {240, 160});
    shown->setScale(4);
    // Counts the textures in memory that came from this test's file.
    const auto held = [&] { return std::ranges::count(heldTextures(), file, &HeldTexture::file); };
    shoot();
    EXPECT_EQ(held(), 1);

    // The scene that drew it keeps it, as a figure's other pose while it walks, and so it does under another scene.
    shown->setVisible(false);
    Clock::advance(11);
    shoot();
    EXPECT_EQ(held(), 1);
    director().pushScene(make<Scene>());
    frames(1);
    Clock::advance(11);
    shoot();
    EXPECT_EQ(held(), 1);

    director().popScene();
    frames(1);
    shown->setVisible(true);
    shoot();
    director().replaceScene(make<Scene>());
    frames(1);
    Clock::advance(5);  // as a screen opened again straight after it closed finds it
    shoot();
    EXPECT_EQ(held(), 1);
    // Together with the 5 before, 11 have passed since it was last drawn, as many as it survived
    // above while its scene was still on the stack.
    Clock::advance(6);
    shoot();
    EXPECT_EQ(held(), 0);

    // The fixture still holds the scene and its sprite, so only the pixels have to come back from
    // the file.
    director().replaceScene(scene);
    frames(1);
    shoot();
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(at(240, 160), 0xffffffu);
}

// 512 x 512 x 4 bytes are exactly one MiB, while the small picture has 16 KiB. The callback is due
// once after the big picture's decoded pixels are uploaded and dropped, and again when its texture
// dies.
TEST_F(Drawing, TheHeapHearsOfAMegabyteOfPixelsLetGoAsThePassEnds) {
    int told = 0;
    setOnPixelsLetGo([&] { ++told; });
    shoot();  // what earlier tests let go
    told = 0;
    constexpr int kMegabyteSide = 512, kSmallSide = 64;
    ASSERT_TRUE(
        (Image{kMegabyteSide, kMegabyteSide, std::vector<uint8_t>(kMegabyteSide * kMegabyteSide * 4, 255)}.savePng(
            file)));
    const std::string small = file + "-small";
    ASSERT_TRUE((Image{kSmallSide, kSmallSide, std::vector<uint8_t>(kSmallSide * kSmallSide * 4, 255)}.savePng(small)));

    Sprite* big = sprite(Frame(make<Texture>(file, kMegabyteSide, kMegabyteSide)), {240, 160});
    shoot();  // decodes and uploads it
    EXPECT_EQ(told, 1);
    shoot();
    sprite(Frame(make<Texture>(small, kSmallSide, kSmallSide)), {40, 40});
    shoot();
    shoot();
    EXPECT_EQ(told, 1) << "a small picture, or none, is not worth it";
    big->removeFromParent();
    frames(1);  // its texture dies with it at the end of the frame
    shoot();
    EXPECT_EQ(told, 2);
    // The callback holds a reference to the local told, so it must not stay set after the test.
    setOnPixelsLetGo(nullptr);
    std::remove(small.c_str());
}

TEST_F(Drawing, ThePackersPicturesKeepTheirColoursAndADamagedOneIsReported) {
    pack::art::Bitmap bitmap(3, 2);
    bitmap.drawSvg(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="2" height="1" fill="#c86432"/>
                      <rect x="1" y="1" width="2" height="1" fill="#ff00ff" opacity="0.2"/></svg>)",
                   1);
    std::string png = bitmap.png();
    const auto read = [&] {
        std::ofstream(file, std::ios::binary) << png;
        Sprite whole(Frame(make<Texture>(file, 3, 2)));
        whole.setAnchor(kBottomLeft);
        return renderToImage(whole.size(), {&whole}).pixels;
    };
    // Four bytes a pixel, top row first, with colours multiplied by alpha: magenta at an opacity
    // of 0.2 reads as 51, 0, 51, 51.
    EXPECT_EQ(read(), (std::vector<uint8_t>{200, 100, 50, 255, 200, 100, 50, 255, 0,  0, 0,  0,  //
                                            0,   0,   0,  0,   51,  0,   51, 51,  51, 0, 51, 51}));
    // The compressed data begins 4 bytes after the start of "IDAT", so this spoils its fifth byte
    // and leaves the length alone. The picture must then read as clear, not as half decoded.
    png[png.find("IDAT") + 8] ^= 0x55;
    EXPECT_EQ(read(), std::vector<uint8_t>(3 * 2 * 4));
    EXPECT_NE(log.errors().find("damaged picture"), std::string::npos);
}

TEST_F(Drawing, PicturesThatOneFrameShowsForTheFirstTimeEachKeepTheirOwnPixels) {
    const auto packed = [](const std::string& fill, const std::string& opacity) {
        pack::art::Bitmap bitmap(8, 8);
        bitmap.drawSvg(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="8" height="8" fill=")" + fill +
                           R"(" opacity=")" + opacity + R"("/></svg>)",
                       1);
        return bitmap.png();
    };
    std::string damaged = packed("#ffffff", "1");
    damaged[damaged.find("IDAT") + 8] ^= 0x55;
    // Of the packer's kind, damaged, and of another kind; a backdrop behind them all.
    const std::vector<std::pair<std::string, uint32_t>> pictures{
        {packed("#ff0000", "1"), 0xff0000u},
        {packed("#00ff00", "1"), 0x00ff00u},
        {packed("#0000ff", "0.2"), 0x666699u},
        {damaged, 0x808080u},
        {"", 0xffffffu},
    };
    std::vector<std::string> files;
    for (const auto& [png, color] : pictures) {
        files.push_back(file + std::to_string(files.size()));
        if (!png.empty()) std::ofstream(files.back(), std::ios::binary) << png;
    }
    ASSERT_TRUE((Image{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)}.savePng(files.back())));
    std::ofstream(file, std::ios::binary) << packed("#808080", "1");
    // Eight pixels are 4 points, so these scales fill the stage of 480 x 320. The pictures in
    // front are 16 points wide and 60 apart, which leaves the backdrop bare at 70.
    sprite(Frame(make<Texture>(file, 8, 8)), {240, 160})->setScale(120, 80);
    for (size_t i = 0; i < files.size(); ++i)
        sprite(Frame(make<Texture>(files[i], 8, 8)), {40 + 60.f * i, 160})->setScale(4);

    // The first frame loads all pictures at once, and the second must show the same from what was
    // kept.
    for (int frame = 0; frame < 2; ++frame) {
        shoot();
        for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(at(40 + 60 * int(i), 160), pictures[i].second) << i;
        EXPECT_EQ(at(70, 160), 0x808080u);
    }
    EXPECT_NE(log.errors().find("damaged picture"), std::string::npos);
    for (const std::string& each : files) std::remove(each.c_str());
}

// Three characters of 20 points fit into 65, which leaves two for the lower line, from 0 to 40.
// The probe at 50 therefore finds ink only in the upper line, until the fifth letter is moved
// there.
TEST_F(Drawing, ChineseWrapsBetweenCharactersAndLettersCanMove) {
    auto* label = scene->add(make<BitmapLabel>("一一一一一", 20));
    label->setSize({65, 0});
    label->setAnchor(kBottomLeft);
    EXPECT_EQ(label->size(), (Size{65, 50}));
    // Searches one column of a line's 25 points, since the character's single stroke covers only a
    // few of them.
    const auto inked = [&](int x, int bottom) {
        shoot();
        for (int y = bottom; y < bottom + 25; ++y)
            if (at(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(inked(50, 25));
    EXPECT_TRUE(inked(30, 0));
    EXPECT_FALSE(inked(50, 0));

    label->letter(4)->setX(50);
    EXPECT_FALSE(inked(30, 0));
    EXPECT_TRUE(inked(50, 0));
}

TEST_F(Drawing, TextLooksTheSameOnceTheGlyphsAreDrawnAfreshOrItChanges) {
    const auto shown = [&](Label& label) {
        label.setPosition({240, 160});
        label.setOutline(2, kBlue);
        label.setShadow({1, -1}, kGreen);
        return director().screenshot().pixels;
    };
    const auto asNew = [&](const char* text) {
        scene->removeChildren();
        return shown(*scene->add(make<Label>(text, 20)));
    };
    // Each text is drawn once by a new label as the pattern for what follows. That the two differ
    // proves that text was drawn at all.
    const std::vector<uint8_t> garden = asNew("花园里的玫瑰"), harbour = asNew("码头");
    ASSERT_NE(garden, harbour);

    scene->removeChildren();
    auto* label = scene->add(make<Label>("花园里的玫瑰", 20));
    EXPECT_EQ(shown(*label), garden);
    // The same label must draw its glyphs again after this, without being given its text anew.
    director().purgeCaches();
    EXPECT_EQ(shown(*label), garden);
    label->setText("码头");
    EXPECT_EQ(shown(*label), harbour);
    label->setText("花园里的玫瑰");
    EXPECT_EQ(shown(*label), garden);
}

TEST_F(Drawing, TextReadsOnlyThePiecesOfTheFontThatItDraws) {
    // A glyph read from a mapping of the font holds whole pages of it, and Chinese glyphs lie far apart.
    scene->add(make<Label>("花园里的玫瑰在码头边开了", 20))->setPosition({240, 160});
    frames(1);
    // Linux lists each mapped file here with its path at the end of the line, so a font that is
    // mapped into memory would be seen.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        EXPECT_FALSE(line.ends_with(".ttc") || line.ends_with(".ttf")) << line;
}

// Two lines of 25 points stand centred in a box 20 high, so the text reaches from 10 - 25 = -15 to
// 35. With the label at 20, that is 5 to 55 on the stage, and both probes look outside the box,
// which covers 20 to 40.
TEST_F(Drawing, TextThatOutgrowsItsBoxIsFoundWhereItIsDrawn) {
    auto* label = scene->add(make<Label>("一一一一一", 20));
    label->setAnchor(kBottomLeft);
    label->setPosition({0, 20});
    label->setSize({65, 20});
    EXPECT_EQ(label->textBox(), (Rect{0, -15, 60, 50}));
    shoot();
    const auto inkedBetween = [&](int bottom, int top) {
        for (int y = bottom; y < top; ++y)
            if (at(10, y)) return true;
        return false;
    };
    EXPECT_TRUE(inkedBetween(40, 55));
    EXPECT_TRUE(inkedBetween(5, 20));

    label->setAlignment(Align::Right, VerticalAlign::Top);
    label->setText("一");
    // At the right the character starts at 65 - 20 = 45, and from the top its line hangs down to
    // 20 - 25 = -5.
    EXPECT_EQ(label->textBox(), (Rect{45, -5, 20, 25}));
}

// Ten characters need 200 points at size 20, so at the least size of 10 they just fill the 100.
// Twelve would need 120 there, so letters give way to an ellipsis, while text() still gives the
// whole string.
TEST_F(Drawing, ALongLineShrinksToItsLeastSizeAndThenEndsInAnEllipsis) {
    constexpr float kLineHeight = 1.25f;
    auto* label = scene->add(make<BitmapLabel>("一一一一一一一一一一", 20));
    label->setMaxWidth(100);
    label->setLeastFontSize(10);
    EXPECT_EQ(label->letterCount(), 10u);
    EXPECT_FLOAT_EQ(label->textBox().width, 100);

    label->setText("一一一一一一一一一一一一");
    EXPECT_EQ(label->text(), "一一一一一一一一一一一一");
    ASSERT_LT(label->letterCount(), 11u);
    EXPECT_EQ(static_cast<Label*>(label->letter(label->letterCount() - 1))->text(), "…");
    EXPECT_LE(label->textBox().width, 100.01f);
    EXPECT_FLOAT_EQ(label->textBox().height, 10 * kLineHeight);

    // With no least size the line shrinks as far as it must, by 100 / 240 to about 8.3, and all
    // twelve letters are back.
    label->setLeastFontSize(0);
    EXPECT_EQ(label->letterCount(), 12u);
    EXPECT_FLOAT_EQ(label->textBox().height, 20 * kLineHeight * 100 / 240);
}

}  // namespace
}  // namespace engine
