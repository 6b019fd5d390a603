/*
 * Checks the sprite helpers, actors, scrolling backdrop and touch sprites by what reaches the
 * screen: frames, pixel colours and boxes in world coordinates. Most tests build a small scene,
 * move it on by frames or seconds and measure it, on a screen of 480 x 320 points. Bad names and
 * ids are tried as well; takeErrors() collects the messages they cause, so that these can be
 * checked or set aside.
 */
#include "QXActor.h"
#include "QXNoRotateLayer.h"
#include "QXTileScene.h"
#include "QXTouchSprite.h"
#include "ScreenTest.h"
#include "SpriteHelpers.h"

using namespace Utility;
using engine::Point;

namespace {

class Scenery : public test::ScreenTest, public QXTouchSpriteDelegate {
protected:
    /// 960 x 640 pixels.
    static constexpr const char* kPicture = "bg_home.png";

    void onSpriteTouchBegan(QXTouchSprite*) override { ++touches; }

    /// The top left pixels of the frames that the actor shows until its animation ends.
    static std::vector<Point> framesOf(const SUvAnimationXmlDesc& animation) {
        QXActor actor;
        actor.InitWith({.animations = {animation}, .sizeMode = SActorDesc::kPictureSize});
        actor.AddToLayer(&scene());
        std::vector<Point> corners;
        // The limit of 600 frames ends the loop even if the animation never stops.
        for (int i = 0; i < 600 && !actor.IsUVAnimationStop(); ++i, frame()) {
            const Point corner{actor.sprite()->frame().pixels.x, actor.sprite()->frame().pixels.y};
            // A picture stays up for several screen frames and is noted once, but a return to an
            // earlier picture is noted again, which makes loops visible.
            if (corners.empty() || corners.back() != corner) corners.push_back(corner);
        }
        return corners;
    }

    int touches = 0;
};

TEST_F(Scenery, WhatCannotBeHadShowsTheMissingImage) {
    // Fetched by its own name first, as the frame that the failed lookups below are compared with.
    const engine::Frame missing = CreateSpriteFrameFromName("cmMissImage.png");
    ASSERT_TRUE(missing);
    for (const char* name : {"", "Common.plist:nothing.png", "abc:def.png"})
        EXPECT_EQ(CreateSpriteFrameFromName(name), missing) << name;
    takeErrors();
    EXPECT_FALSE(CreateSpriteFrameFromName("Common.plist:cmSkillIcon1.png") == missing);
    // An unknown body id gives an empty frame, not the missing image.
    EXPECT_FALSE(CreateBodySpriteFrameFromId(49998));
}

TEST_F(Scenery, AMaskCutsOutASpriteOrAWholeFigureUpright) {
    const auto figure = engine::make<engine::ColorLayer>(engine::Color{255, 0, 0});
    figure->setSize({40, 40});
    // Covers the lower half, as y grows upward, so the figure is red above and blue below.
    figure->add(engine::make<engine::ColorLayer>(engine::Color{0, 0, 255}))->setSize({40, 20});
    const auto masked = createMaskedSprite(figure.get(), "Common.plist:cmRound.png");
    // The image has two pixels to a point and counts its rows from the top: row 25 of 80 must be
    // red and row 55 blue, or the figure is upside down. The corner lies outside the round mask.
    const engine::Image image = engine::renderToImage({40, 40}, {place(masked, {20, 20})});
    EXPECT_EQ(image.alphaAt(1, 1), 0);
    EXPECT_EQ(image.colorAt(40, 25), (engine::Color{255, 0, 0}));
    EXPECT_EQ(image.colorAt(40, 55), (engine::Color{0, 0, 255}));
}

TEST_F(Scenery, LowGlamourTurnsGreen) {
    // Red and blue fall by one for each point below zero, 255 - 49 = 206, then drop to 155 at -50
    // and go no lower than 55. Positive glamour leaves the sprite untinted.
    for (const auto& [glamour, pale] : {std::pair<int, uint8_t>{7, 255}, {-49, 206}, {-50, 155}, {-500, 55}})
        EXPECT_EQ(getColorByGlam(glamour), (engine::Color{pale, 255, pale})) << glamour;
}

TEST_F(Scenery, ActorsCutStripsAndGrids) {
    // Four frames across 960 pixels are 240 wide. Frames count from 1, so skipping the second
    // leaves out x = 240.
    EXPECT_EQ(framesOf({.picture = kPicture, .skipFrames = {2}, .frameCount = 4}),
              (std::vector<Point>{{0, 0}, {480, 0}, {720, 0}}));
    // Cells of 300 fit three across and two down in 960 x 640, so the sixth starts at {600, 300}.
    // The list only selects: cell 1 plays before cell 6 although it is listed after it. It also
    // wins over skipFrames, which names cell 1 too.
    EXPECT_EQ(framesOf({.picture = kPicture,
                        .skipFrames = {1},
                        .loops = 2,
                        .useFrames = {6, 1},
                        .cellWidth = 300,
                        .cellHeight = 300}),
              (std::vector<Point>{{0, 0}, {600, 300}, {0, 0}, {600, 300}}));
    EXPECT_FALSE(CreateSpriteActor(kPicture, "no cells", 0, 1, 10));
    EXPECT_NE(takeErrors(), "");
    EXPECT_FALSE(CreateSpriteActorFromID(999, 1));
}

TEST_F(Scenery, AnAnimationUnderWayRestartsOnlyByForce) {
    auto actor = std::make_unique<QXActor>();
    ASSERT_TRUE(actor->InitWith({.position = {0.5f, 0, 0.25f},
                                 .size = {0.25f, 0.5f, 1},
                                 .animations = {{.picture = kPicture, .frameCount = 2, .loops = kEndlessLoops},
                                                {.picture = kPicture, .fps = 2, .frameCount = 2}}}));
    actor->AddToLayer(&scene());
    // Sizes are shares of the screen: 0.25 * 480 = 120 wide and 0.5 * 320 = 160 high. Positions
    // run from -1 to 1 about the middle, so x = 0.5 puts the centre at 360 and the left edge at
    // 300.
    EXPECT_EQ(actor->sprite()->boxInWorld(), (engine::Rect{300, 80, 120, 160}));
    EXPECT_EQ(actor->sprite()->zOrder(), 1500);
    // Two frames at 2 a second last one second. Asked for again after 0.6 s without force, the
    // animation runs on and has ended at 1.2 s; with force it starts over and still has 0.4 s to
    // go.
    for (const bool force : {false, true}) {
        actor->PlayUvAnimation(1, false);
        wait(0.6);
        actor->PlayUvAnimation(1, force);
        wait(0.6);
        EXPECT_EQ(actor->IsUVAnimationStop(), !force);
    }
    // The actor takes its sprite out of the scene when it is destroyed.
    actor.reset();
    EXPECT_FALSE(find<engine::Sprite>());
}

TEST_F(Scenery, StripsCoverTheScreenWhereverTheCameraGoes) {
    QXTileScene* backdrop = scene().add(QXTileScene::create());
    backdrop->LoadSceneByID(101);
    for (int step = 0; step < 60; ++step) {
        // Goes 6660 points one way and then 19200 the other, so the tiles have to be moved round
        // in both directions and past the start.
        backdrop->MoveCameraBy({step < 20 ? -333.f : 480.f, 0});
        for (const auto type : {ESceneLayerType::Near, ESceneLayerType::Middle, ESceneLayerType::Far}) {
            // Adds up the width of the screen under each tile: a gap makes the sum less than 480,
            // an overlap more.
            float covered = 0;
            for (const auto& tile : backdrop->GetLayer(type)->children())
                covered += tile->boxInWorld().intersection(scene().localBox()).width;
            ASSERT_NEAR(covered, 480, 0.1) << step;
        }
    }
    constexpr float kWalked = 40 * 480 - 20 * 333;
    // The middle layer moves against the camera at half its speed: 12540 points walked give -6270.
    // The front layer does not move.
    EXPECT_NEAR(backdrop->GetLayer(ESceneLayerType::Middle)->positionInWorld().x, -kWalked / 2, 0.1);
    EXPECT_EQ(backdrop->GetLayer(ESceneLayerType::Front)->positionInWorld(), Point{});

    // An unknown scene clears the old one, and moving or adding to the empty backdrop must then
    // have no effect.
    backdrop->LoadSceneByID(9999);
    EXPECT_NE(takeErrors(), "");
    backdrop->MoveCameraBy({1, 0});
    backdrop->AddObjectToLayer(engine::make<engine::Node>(), ESceneLayerType::Front);
    EXPECT_TRUE(backdrop->children().empty());
}

TEST_F(Scenery, AnUprightSpriteUndoesItsParentsTurn) {
    engine::Node* wheel = place(engine::make<engine::Node>());
    const auto* upright = wheel->add(engine::make<QXNoRotateLayer>());
    for (const float degrees : {30.f, -100.f}) {
        wheel->setRotation(degrees);
        // Draws a frame after each turn of the wheel, before the sprite's own turn is compared.
        engine::director().screenshot();
        EXPECT_NEAR(upright->worldTransform().a, 1, 0.001);
    }
}

TEST_F(Scenery, OnlyTheTopmostVisibleTouchSpriteReports) {
    const engine::Frame coin = CreateSpriteFrameFromName("Common.plist:cmCoin.png");
    for (int i = 0; i < 2; ++i) place(QXTouchSprite::createWithSpriteFrame(coin))->delegate = this;
    // Both coins lie at the middle of the screen, and this tap within them must be reported by one
    // alone. The next falls 20 points to the left, beyond them, and the last finds them hidden.
    tap({231, 151});
    tap({220, 160});
    for (QXTouchSprite* sprite : findAll<QXTouchSprite>()) sprite->setVisible(false);
    tap({240, 160});
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(QXTouchSprite::createWithSpriteFrame({}));
}

}  // namespace
