/*
 * Sends touches through the director and checks which nodes receive them, in which order, and who
 * loses a touch when the scene changes under the finger. Listeners and buttons write their names
 * into the fixture's events, so one comparison shows both who was reached and who was not. Scroll
 * view and text field are driven the same way, with frames run where movement needs time.
 */
#include "EngineTest.h"
#include "engine/ScrollView.h"
#include "engine/TextField.h"

namespace engine {
namespace {

struct Listener : Node {
    Listener(std::function<void()> began, int priority, bool swallows) : began(std::move(began)) {
        enableTouch(priority, swallows);
    }
    // Claims every touch wherever it lands. began must be set, while ended may be empty.
    bool onTouchBegan(const Touch&) override { return began(), true; }
    void onTouchEnded(const Touch&) override {
        ++ends;
        if (ended) ended();
    }
    void onTouchCancelled(const Touch&) override { ++cancels; }

    std::function<void()> began;
    std::function<void()> ended;
    int ends = 0;
    int cancels = 0;
};

class Touches : public EngineTest {
protected:
    Listener* listen(Node& parent, const std::string& name, int priority, bool swallows = false, int z = 0) {
        return parent.add(make<Listener>(note(name), priority, swallows), z);
    }
    Button* button(Node& parent, const std::string& name, Point position) {
        auto* button = parent.add(make<Button>(Frame(), [this, name](Button*) { events.push_back(name); }));
        button->setSize({40, 40});
        button->setPosition(position);
        return button;
    }
};

// Lower numbers are asked first, and among equals the latest comer: the parent's z of -100 does
// not put it behind "in front" at 100. The swallower, the oldest at priority 0, ends the round
// before priority 5 is reached.
TEST_F(Touches, GoByPriorityThenLatestFirstWhateverTheZOrder) {
    listen(*scene, "late priority", 5);
    listen(*scene, "swallower", 0, true);
    listen(*scene, "in front", 0, false, 100);
    const auto parent = make<Listener>(note("parent"), 0, false);
    Listener* child = listen(*parent, "child", 0);
    scene->add(parent, -100);
    listen(*scene, "urgent", -1);

    tap({});
    EXPECT_EQ(happened(), (Events{"urgent", "child", "parent", "in front", "swallower"}));
    EXPECT_EQ(child->ends, 1);
}

TEST_F(Touches, HandlersMayComeAndGoDuringDispatch) {
    listen(*scene, "last", 3);
    Listener* removed = listen(*scene, "removed", 2);
    Listener* first = listen(*scene, "", 1);
    // Replaces the noted event, so this listener leaves no name. The newcomer's priority 2 lies
    // ahead of "last" at 3, yet it must wait for the next touch; the two removed ones hear nothing
    // more.
    first->began = [&] {
        first->removeFromParent();
        removed->removeFromParent();
        listen(*scene, "newcomer", 2);
    };
    tap({});
    EXPECT_EQ(happened(), Events{"last"});
    EXPECT_EQ(first->ends, 0);
    tap({});
    EXPECT_EQ(happened(), (Events{"newcomer", "last"}));
}

TEST_F(Touches, ButtonsNeedToBeShownAndEnabledButNotOpaque) {
    Button::setClickHook(note("click"));
    Layer* outer = scene->add(make<Layer>());
    for (Node* parent : std::initializer_list<Node*>{outer->add(make<Menu>()), outer}) {
        Button* ok = button(*parent, "ok", {100, 100});
        ok->setOpacity(0);
        tap({100, 100});
        EXPECT_EQ(happened(), (Events{"click", "ok"}));

        // Three presses that must not click: under a hidden ancestor, released off the button, and
        // on a disabled button.
        outer->setVisible(false);
        tap({100, 100});
        outer->setVisible(true);
        director().touch(TouchPhase::Began, {100, 100});
        director().touch(TouchPhase::Moved, {200, 100});
        director().touch(TouchPhase::Ended, {200, 100});
        ok->setEnabled(false);
        tap({100, 100});
        EXPECT_EQ(happened(), Events{});
    }
    // The hook is shared by all buttons and holds this fixture's pointer, so it must not outlast
    // the test.
    Button::setClickHook({});
}

TEST_F(Touches, LandAtAnySurfaceSizeButNotOnWhatIsClippedAway) {
    Layer* window = scene->add(make<Layer>());
    window->setSize({100, 320});
    window->setClips(true);
    button(*window, "half", {100, 80});
    director().setDrawsFrames(false);
    director().setSurfaceSize({1440, 640});
    // Surface points are scaled on each axis and turned upside down: 270 of 1440 across is 90 of
    // 480, and 480 of 640 down is 240 of 320, or 80 up. The button spans 80 to 120, but its window
    // ends at 100, so the press at 110 is lost.
    for (const float x : {90.f, 110.f})
        for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) director().touchSurface(phase, {x * 3, 480});
    EXPECT_EQ(happened(), Events{"half"});
}

TEST_F(Touches, AScrollViewCoastsAndSpringsBack) {
    auto* view = scene->add(make<ScrollView>(Size{100, 200}));
    view->enableTouch(0);
    const auto content = make<Node>();
    content->setSize({100, 1000});
    view->setContainer(content);
    const auto flick = [&](float step) {
        director().touch(TouchPhase::Began, {50, 100});
        // The frame after each move advances the clock; otherwise all moves would share one
        // instant and give no speed to coast with.
        for (int i = 1; i <= 4; ++i) director().touch(TouchPhase::Moved, {50, 100 + step * i}), frames(1);
        director().touch(TouchPhase::Ended, {50, 100 + step * 4});
    };

    flick(20);
    EXPECT_GT(view->offset().y, 0);
    frames(60);
    EXPECT_EQ(view->offset().y, 0);

    flick(-20);
    // Within its range the content follows the finger exactly, 4 moves of 20; the rest of the way
    // is coasting.
    EXPECT_EQ(view->offset().y, -80);
    frames(90);
    EXPECT_LT(view->offset().y, -160);

    view->scrollTo({0, -5000}, false);
    // The lowest offset is the view's height less the content's, 200 - 1000.
    EXPECT_EQ(view->offset().y, -800);
}

TEST_F(Touches, AFieldTakesWholeCharactersUnlessItsDelegateRefuses) {
    struct NoDigits : Node, TextFieldDelegate {
        // Returning true refuses the text.
        bool onFieldInsert(TextField&, std::string_view text) override { return text == "1"; }
    };
    auto delegate = make<NoDigits>();
    auto* field = scene->add(make<TextField>());
    field->setDelegate(delegate.get());
    field->attachKeyboard();
    for (const char* typed : {"你", "1", "好呀"}) keyboard().insert(typed);
    keyboard().deleteBackward();
    EXPECT_EQ(field->text(), "你好");

    // The field must forget a delegate that is gone: the digit is now accepted, making three
    // characters, and the newline lets go of the keyboard without being stored.
    delegate = nullptr;
    keyboard().insert("1\n");
    field->setMasked(true);
    EXPECT_EQ(field->shownText(), "***");
    EXPECT_EQ(keyboard().field(), nullptr);
}

TEST_F(Touches, ADialogThatComesUpTakesTheFingerFromWhatItCovers) {
    // The moments at which the dialog can appear: between press and release, while the press or
    // the release is being handed round, by turning visible, or as a sibling of the button. In
    // each the button must not click.
    enum class Opens { Between, InBegan, InEnded, ShownLater, InsideTheScreen };
    for (const Opens opens :
         {Opens::Between, Opens::InBegan, Opens::InEnded, Opens::ShownLater, Opens::InsideTheScreen}) {
        scene->removeChildren();
        Layer* screen = scene->add(make<Layer>());
        Button* under = button(*screen, "under", {100, 100});
        // Drawn under the dialog but asked before it, so it keeps its touch; it may open the dialog.
        Listener* opener = listen(*screen, "opener", kControlPriority - 1);
        // Asked first and drawn over the dialog, like the tutorial's hand.
        Listener* hand = listen(*scene, "hand", kControlPriority - 2, false, 100);
        struct Blocker : Layer {
            // While hidden it must let the press through, or the button would never be pressed in
            // the ShownLater round.
            bool onTouchBegan(const Touch&) override { return isVisible(); }
        };
        const auto dialog = make<Blocker>();
        dialog->enableTouch(kControlPriority);
        dialog->setModal(true);
        const auto open = [&] { opens == Opens::InsideTheScreen ? screen->add(dialog, 10) : scene->add(dialog, 10); };
        if (opens == Opens::InBegan) opener->began = [&] { note("opener")(), open(); };
        if (opens == Opens::InEnded) opener->ended = open;
        if (opens == Opens::ShownLater) dialog->setVisible(false), open();

        director().touch(TouchPhase::Began, {100, 100});
        EXPECT_EQ(under->isPressed(), opens != Opens::InBegan);
        if (opens == Opens::Between || opens == Opens::InsideTheScreen) open();
        if (opens == Opens::ShownLater) dialog->setVisible(true);
        // In the InEnded round the dialog is not up yet, so the button is still pressed here and
        // has to lose its touch during the release itself.
        EXPECT_EQ(under->isPressed(), opens == Opens::InEnded) << int(opens);
        director().touch(TouchPhase::Moved, {101, 100});
        director().touch(TouchPhase::Ended, {101, 100});
        EXPECT_EQ(happened(), (Events{"hand", "opener"})) << int(opens);
        EXPECT_EQ((std::pair{opener->ends, opener->cancels}), (std::pair{1, 0})) << int(opens);
        EXPECT_EQ((std::pair{hand->ends, hand->cancels}), (std::pair{1, 0})) << int(opens);
    }
    // With the dialog up, a new press goes to it and not to the button.
    tap({100, 100});
    EXPECT_EQ(happened(), (Events{"hand", "opener"}));
}

TEST_F(Touches, AButtonMadeUnderADialogAfterItCameUpTakesNoTap) {
    Layer* screen = scene->add(make<Layer>());
    struct Blocker : Layer {
        bool onTouchBegan(const Touch&) override { return true; }
    };
    const auto dialog = make<Blocker>();
    dialog->enableTouch(kControlPriority);
    dialog->setModal(true);
    scene->add(dialog, 10);
    // As a list under the dialog makes its cells anew: registered later, at the blocker's priority.
    Button* under = button(*screen, "under", {100, 100});
    Button* onTop = button(*dialog, "on top", {200, 100});

    // Being the latest at its priority, the button would be asked before the blocker; only the
    // modal dialog above keeps the tap from it. The button inside the dialog still works.
    tap({100, 100});
    EXPECT_FALSE(under->isPressed());
    tap({200, 100});
    EXPECT_EQ(happened(), (Events{"on top"}));
}

}  // namespace
}  // namespace engine
