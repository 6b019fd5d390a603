/*
 * Wraps the engine's actions and scene stack in short calls for screens, dialogs and icons. The
 * timed ones only start an action on a node and return; the effect plays in later frames. They add
 * to what the node already runs, except that PopOut and StopPulse first stop the actions of the
 * nodes they take over. That also drops a callback still waiting there from NextFrame or Later.
 */
#include "Habits.h"

namespace {

constexpr float kFoldedScale = 0.5f;

/// A dialog on its way out: a tap on one of its buttons now would open something over the screen that it leaves, and
/// its blocker keeps the tap from what lies under it until it is gone.
void TakeNoMoreTaps(engine::Node& node, const engine::Node* blocker) {
    // Only the blocker itself is spared; the walk still goes on into its children.
    if (&node != blocker) node.setTouchEnabled(false);
    for (const engine::Ref<engine::Node>& child : node.children()) TakeNoMoreTaps(*child, blocker);
}

}  // namespace

bool PushScene(engine::Ref<engine::Scene> scene, engine::Transition transition) {
    if (!scene) return false;
    engine::director().pushScene(std::move(scene), transition);
    return true;
}

void PopDownTo(const engine::Scene* scene, size_t kept) {
    // Zero stands both for no scene and for one that is not in the stack. Otherwise, with a depth
    // of 2, one scene kept and five in the stack, two are popped and three remain.
    const size_t depth = scene ? engine::director().depthOf(*scene) : 0;
    if (depth == 0) return;
    while (engine::director().sceneCount() > depth + kept) engine::director().popScene();
}

void PopIn(engine::Node* body, engine::Node* blocker) {
    constexpr float kSeconds = 1, kPeriod = 0.8f;
    body->setScale(kFoldedScale);
    body->run(act::elasticOut(act::scaleTo(kSeconds, 1), kPeriod));
    if (blocker) Dim(blocker, kSeconds);
}

void Dim(engine::Node* blocker, float seconds) {
    blocker->setOpacity(0);
    blocker->run(act::fadeTo(seconds, kDimmed));
}

void SpringUp(engine::Node* dialog, engine::Node* blocker, float period) {
    constexpr float kFirstScale = 0.8f, kSeconds = 0.5f;
    // For a blocker inside the dialog the two scales multiply: 1.25 times 0.8 is 1, so it starts
    // at full size and only grows past the screen's edges as the dialog springs up.
    blocker->setScale(1 / kFirstScale);
    dialog->setScale(kFirstScale);
    dialog->run(act::elasticOut(act::scaleTo(kSeconds, 1), period));
}

void PopOut(engine::Node* dialog, engine::Node* body, engine::Node* blocker) {
    constexpr float kClearSeconds = 0.3f, kShrinkSeconds = 0.1f;
    TakeNoMoreTaps(*dialog, blocker);
    // The entrance may still be running, and its fade would work against this one.
    blocker->stopActions();
    blocker->run(act::fadeTo(kClearSeconds, 0));
    body->stopActions();
    // The removal is the last step of the body's own action. Stopping the body's actions after
    // this point would leave the dialog on stage with its buttons dead.
    body->run(act::sequence(
        {act::scaleTo(kShrinkSeconds, kFoldedScale), act::call([dialog] { dialog->removeFromParent(); })}));
}

void NextFrame(engine::Node* node, std::function<void()> callback) {
    node->run(act::call(std::move(callback)));
}

void Later(engine::Node* node, float seconds, std::function<void()> callback) {
    node->run(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Pulse(engine::Node* node, float first, float second, float seconds) {
    node->run(act::forever(act::sequence({act::scaleTo(seconds, first), act::scaleTo(seconds, second)})));
}

void PulseQuickly(engine::Node* node) {
    constexpr float kSwollen = 1.1f, kSeconds = 0.5f;
    Pulse(node, kSwollen, 1, kSeconds);
}

void StopPulse(engine::Node* node) {
    node->stopActions();
    // The pulse can be stopped at any size between its two ends, so the scale is set back by hand.
    node->setScale(1);
}

void Glow(engine::Node* node, uint8_t faintest) {
    constexpr float kSeconds = 0.5f;
    node->run(act::forever(act::sequence({act::fadeTo(kSeconds, faintest), act::fadeTo(kSeconds, engine::kOpaque)})));
}

void Spin(engine::Node* node, float secondsPerTurn) {
    node->run(act::forever(act::rotateBy(secondsPerTurn, kFullTurn)));
}

void ShowTab(engine::Button* tab, bool chosen) {
    constexpr float kCaptionRest = 12, kCaptionLift = 5;
    tab->setPicture(chosen ? "Common.plist:cmYeQianLiang.png" : "Common.plist:cmYeQianAn.png");
    // The caption is taken to be the tab's first child; it stands at 17 when chosen and at 12
    // otherwise. A tab without children only changes its picture.
    if (!tab->children().empty()) tab->children().front()->setY(kCaptionRest + (chosen ? kCaptionLift : 0));
}

void SetVisible(std::initializer_list<engine::Node*> nodes, bool visible) {
    for (engine::Node* node : nodes) node->setVisible(visible);
}
