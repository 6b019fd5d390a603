/*
 * Steps the engine frame by frame and checks how actions, timers and scene changes share out its
 * time. A test starts actions on the fixture's scene, lets frames() pass, and compares the notes
 * that callbacks left in events, which happened() hands over and empties. The numbers rest on a
 * frame of 1/30 second: ten frames of a one-second move over 30 points make 10. Scene changes
 * asked of the director take effect in the next frame, so the tests run one before they look.
 */
#include "EngineTest.h"

namespace engine {
namespace {

using Actions = EngineTest;

// A call started from inside a tick waits for the following one, even on another node, so "second"
// comes a frame after the call that started it.
TEST_F(Actions, InstantOnesWaitForTheNextTick) {
    Node* other = scene->add(make<Node>());
    scene->run(act::call([&] { other->run(act::call(note("second"))); }));
    scene->run(act::call(note("first")));
    EXPECT_EQ(happened(), Events{});
    frames(1);
    EXPECT_EQ(happened(), Events{"first"});
    frames(1);
    EXPECT_EQ(happened(), Events{"second"});
}

TEST_F(Actions, WaitForEntryRunHiddenPauseOffStageAndStopOnRemoval) {
    const auto node = make<Node>();
    node->setVisible(false);
    node->run(act::moveTo(1, {30, 0}));
    // Off the stage these frames move nothing. Once in the scene, ten frames make 10 points
    // although the node is hidden.
    frames(5);
    scene->add(node);
    frames(10);
    EXPECT_NEAR(node->position().x, 10, 0.01);

    director().pushScene(make<Scene>());
    frames(20);  // the change comes after the first frame's tick
    EXPECT_NEAR(node->position().x, 11, 0.01);
    EXPECT_EQ(node->actionCount(), 1u);

    node->removeFromParent();
    EXPECT_EQ(node->actionCount(), 0u);
}

// A run lasts 20 x 0.05 + 0.5 = 1.5 seconds, or 45 frames. A beat takes 1.5 frames, so time left
// over in a tick must pass to the next step; rounded up to 2 frames, the beats alone would take
// 40. rotateBy starts from the present angle, so the second run ends at 1440.
TEST_F(Actions, ChainsKeepTimeAndCanBeRunAgain) {
    const ActionRef chain = act::sequence({act::repeat(act::sequence({act::delay(0.05f), act::call(note("beat"))}), 20),
                                           act::parallel({act::rotateBy(0.5f, 720), act::scaleTo(0.1f, 2)})});
    for (const float angle : {720.f, 1440.f}) {
        scene->run(chain);
        frames(44);
        EXPECT_FALSE(chain->isDone());
        frames(1);
        EXPECT_TRUE(chain->isDone());
        EXPECT_EQ(scene->actionCount(), 0u);
        EXPECT_EQ(happened().size(), 20u);
        EXPECT_EQ(scene->rotation(), angle);
    }
}

// A frame holds about 33 of these rounds, so all three beats fall into the first tick, and the
// repeat has to stop in the middle of it.
TEST_F(Actions, AHugeRepeatRunsUntilItsOwnCallbackStopsIt) {
    int beats = 0;
    const auto beat = [&] {
        if (++beats == 3) scene->stopActions();
    };
    scene->run(act::repeat(act::sequence({act::call(beat), act::delay(0.001f)}), 2147483647));
    frames(3);
    EXPECT_EQ(beats, 3);
}

// Fifteen frames are half the way in time, where sineIn has covered 1 - cos 45° = 0.2929 of the
// distance. backOut and elasticOut are past 100 by then, yet must end on it exactly.
TEST_F(Actions, EasingsBendTheWayAndArriveExactly) {
    const std::pair<ActionRef, float> halfWay[] = {
        {act::sineIn(act::moveTo(1, {100, 0})), 29.29f},
        {act::sineOut(act::moveTo(1, {100, 0})), 70.71f},
        {act::backOut(act::moveTo(1, {100, 0})), 108.77f},
        {act::bounceOut(act::moveTo(1, {100, 0})), 76.56f},
        {act::exponentialIn(act::moveTo(1, {100, 0})), 3.125f},
        {act::elasticOut(act::moveTo(1, {100, 0}), 1), 103.125f},
    };
    for (const auto& [action, expected] : halfWay) {
        scene->setPosition({});
        scene->run(action);
        frames(15);
        EXPECT_NEAR(scene->position().x, expected, 0.05);
        frames(15);
        EXPECT_EQ(scene->position().x, 100);
    }
}

// The second "beat" replaces the first, so "old" never comes. Forty frames at 1.5 times the speed
// are 2 seconds: beats at 1 and 2, "once" at 1.5. The frames after the pause reach 2.5; had the
// pause counted, more beats would have come.
TEST_F(Actions, TimersFollowTheTimeScaleAndThePause) {
    scene->every("beat", 1, [&](float) { events.push_back("old"); });
    scene->every("beat", 1, [&](float) { events.push_back("beat"); });
    scene->after("once", 1.5f, note("once"));
    director().setTimeScale(1.5f);
    frames(40);
    EXPECT_EQ(happened(), (Events{"beat", "once", "beat"}));
    director().pause();
    frames(100);
    director().resume();
    frames(10);
    EXPECT_EQ(happened(), Events{});
}

// Removal cancels the rest of the sequence at once, but the node must outlive its own running
// callback. After the frame it is gone: the child, held by a reference of its own, has no parent,
// and the callback wrapped by whileAlive does nothing.
TEST_F(Actions, ANodeThatRemovesItselfLivesToTheEndOfTheFrame) {
    Node* node = scene->add(make<Node>());
    const Weak<Node> watched = node;
    const auto child = share(node->add(make<Node>()));
    node->run(act::sequence({act::call([&] {
                                 node->removeFromParent();
                                 EXPECT_TRUE(watched);
                             }),
                             act::call(note("too late"))}));
    const auto callback = whileAlive(node, note("dead delegate"));
    frames(1);
    callback();
    EXPECT_FALSE(watched);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(happened(), Events{});
}

struct NotingScene : Scene {
    NotingScene(Events& events, std::string name) : events(events), name(std::move(name)) {}
    void onEnter() override { events.push_back("+" + name); }
    void onExit() override { events.push_back("-" + name); }
    Events& events;
    std::string name;
};

using Scenes = EngineTest;

TEST_F(Scenes, EnterAndLeaveOnceEachAlsoThroughTransitions) {
    const auto a = make<NotingScene>(events, "a"), b = make<NotingScene>(events, "b");
    director().replaceScene(a);
    frames(1);
    // Half a second is 15 frames, so the change is still under way after 10 and over after 20.
    director().pushScene(b, Transition::wipeToTopRight(0.5f));
    frames(10);
    EXPECT_TRUE(director().isChangingScene());
    frames(10);
    EXPECT_FALSE(director().isChangingScene());
    director().popScene(Transition::crossFade(0.5f));
    frames(20);
    EXPECT_EQ(happened(), (Events{"+a", "-a", "+b", "-b", "+a"}));

    director().pushScene(make<NotingScene>(events, "c"));
    frames(1);
    // Both changes are asked for within one frame, so the root scene between them is not entered
    // and no "+a" is noted.
    director().popToRootScene();
    director().pushScene(b);
    frames(1);
    EXPECT_EQ(happened(), (Events{"-a", "+c", "-c", "+b"}));
    EXPECT_EQ(director().sceneCount(), 2u);
}

}  // namespace
}  // namespace engine
