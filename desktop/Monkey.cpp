/*
 * Plays the game at random for a number of steps, and throws when it is stuck or when a touch gets
 * through a dialog. Each step looks at the screen, checks that the choice of controls still
 * changes, aims, touches and pauses. The view is made anew for each step, while the tap counts
 * outlive it and draw `choose` towards what was tried least. Choices and pauses are drawn from the
 * one generator, `m_random`, so an added or dropped draw changes all that follows.
 */
#include "Monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "GameEntry.h"
#include "Sight.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "engine/TextField.h"

namespace desktop {
namespace {

using engine::Button;
using engine::Node;
using engine::Point;

/// How often, in percent, a step does each thing.
namespace Often {
// These are separate lots drawn in turn, not shares of 100. With a hand on screen, but no hint or
// lure, 30% of steps follow it and 85% of the other 70%, so 59.5%, try for a control.
constexpr unsigned Types = 50, FollowsHand = 30, TapsControl = 85, TapsCovered = 8, Drags = 8, Hurries = 20, Idles = 5;
}

/// Steps after which one and the same choice of controls is taken to stay for good, with a spinner and without.
constexpr unsigned kLongestSpinner = 80, kLongestStandstill = 400;
/// Of so many controls drawn by lot, it takes the one that it has tried least.
constexpr int kCandidates = 3;
/// On the way home, how often it takes a way back when there is one.
constexpr unsigned kTakesWayBack = 50;
constexpr double kHurriedSeconds = 0.1, kUsualSeconds = 0.25, kIdleSeconds = 2;

bool isGameClass(const std::string& name) {
    return name.starts_with("QX") || name.starts_with("HJ");
}

/// Buttons, whatever else listens for touches, and the cells of lists.
bool isControl(const Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->isEnabled();
    // A cell is known by its grandparent: between it and the scroll view lies one node that holds
    // the cells. The cast takes a null grandparent and yields null.
    return node.isTouchEnabled() || (node.parent() && dynamic_cast<const engine::ScrollView*>(node.parent()->parent()));
}

// The label is a control's identity: taps are counted and offers compared by it. Classes are put
// in front from the inside out, so an engine button for onClose named m_pX in a QXEquipDialog
// gives "QXEquipDialog onClose m_pX". Controls with equal labels share one count.
std::string labelOf(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    std::string label = (button ? button->handlerName() : "") + ' ' + node.name();
    for (const Node* outer = &node; outer; outer = outer->parent())
        if (const std::string name = outer->className(); isGameClass(name)) label.insert(0, name + ' ');
    return label;
}

/// Closes a dialog or leaves a screen, by its handler's name.
bool isWayBack(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    if (!button) return false;
    const std::string& handler = button->handlerName();
    // Any part of the name will do, but case matters: "onCloseClick" is a way back, "onGoToFight"
    // is not.
    return std::ranges::any_of(std::array{"Close", "Quit", "Cancel", "Back", "Return"},
                               [&](const char* word) { return handler.find(word) != std::string::npos; });
}

std::string boxOf(const Node& node) {
    const engine::Rect box = node.boxInWorld();
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %.0f %.0fx%.0f", box.x, box.y, box.width, box.height);
    return text;
}

// Null counts as not pressed, so `touch` can ask this before it follows a weak reference.
bool isPressed(const Node* node) {
    const auto* button = dynamic_cast<const Button*>(node);
    return button && button->isPressed();
}

}  // namespace

void Monkey::playHomeward(unsigned steps) {
    m_homeward = true;
    play(steps);
    m_homeward = false;
}

void Monkey::play(unsigned steps) {
    // The range is U+4E00 to U+5DFF, Chinese characters of three bytes each in UTF-8, so fields
    // are tried with text where bytes and characters differ in number.
    constexpr char32_t kFirstCharacter = U'一', kCharacters = 0x1000;
    while (steps--) {
        if (engine::keyboard().field() && chance(Often::Types))
            entry::TypeText(engine::encodeUtf8(kFirstCharacter + m_random() % kCharacters));
        // Controls seen in the middle of a change could belong to the scene that is leaving.
        m_player.waitUntil([] { return !engine::director().isChangingScene(); }, "the scene goes on changing");
        const View view = look();
        checkProgress(view);
        touch(view, aim(view));
        m_player.wait(pause());
    }
}

Monkey::View Monkey::look() {
    View view;
    for (Node* node : visibleNodes()) {
        // `insert` gives the element in the set whether it is new or not, so the reference stays
        // good.
        const std::string& name = *m_classesSeen.insert(node->className()).first;
        if (name == "QXGuidIndex") view.hand = node;
        if (node->name() == "indexEffect") view.hint = node;
        if (name == "QXWaitingDialog") view.spinner = true;
        // Nodes come in the order they are drawn, so a layer can cover only the controls met
        // before it. A control covered twice keeps the label of the lower layer.
        if (name == "QXNoTouchLayer" && node->isTouchEnabled())
            for (Control& control : view.controls)
                if (!control.covered && keepsTouchesFrom(*node, *control.node)) {
                    control.covered = true;
                    control.coverLabel = labelOf(*node) + " at " + boxOf(*node);
                }
        // Added after the test for covers, so a layer that is itself a control is not found to
        // cover itself.
        if (isControl(*node)) view.controls.push_back({node, labelOf(*node), false, isWayBack(*node), {}});
    }
    return view;
}

std::string Monkey::describeControls() {
    std::string lines;
    for (const Control& control : look().controls) {
        lines += "\n    " + control.label + (control.wayBack ? ", a way back" : "");
        if (control.covered) lines += ", kept from touches by " + control.coverLabel;
        lines += ", tapped " + std::to_string(m_taps[control.label]) + " times";
    }
    return lines;
}

void Monkey::checkProgress(const View& view) {
    std::set<std::string> offered;
    for (const Control& control : view.controls) offered.insert(control.label);
    // The new set is stored and the former one compared with it in one go. Being sets of labels,
    // they ignore order, repeats and whether a control is covered.
    m_sameSteps = std::exchange(m_offered, offered) == offered ? m_sameSteps + 1 : 0;
    if (m_sameSteps == 0) m_standstill = Patience();
    // A server that a busy machine starves may take a while to speak, however many steps the monkey took meanwhile.
    if (!m_standstill.isOver()) return;
    // Both limits count only once `m_standstill` is over: then more than 80 unchanged steps are
    // too many with a spinner, and more than 400 without.
    if (view.spinner && m_sameSteps > kLongestSpinner) throw std::runtime_error("the spinner stays for good");
    if (m_sameSteps <= kLongestStandstill) return;
    std::string message = "no tap leads on from these controls:";
    for (const Control& control : view.controls)
        if (!control.covered) message += "\n    " + control.label;
    throw std::runtime_error(message);
}

Point Monkey::aim(const View& view) {
    if (view.hand && chance(Often::FollowsHand)) return view.hand->positionInWorld();
    if (view.hint && chance(Often::FollowsHand)) return view.hint->positionInWorld();
    if (m_lure && chance(Often::FollowsHand)) {
        std::vector<const Control*> lured;
        for (const Control& control : view.controls)
            if (!control.covered && m_lure(*control.node)) lured.push_back(&control);
        if (!lured.empty()) {
            const Control& control = *lured[m_random() % lured.size()];
            // Lured taps count as well, so `choose` turns to other controls afterwards.
            ++m_taps[control.label];
            engine::logInfo("monkey: lured to %s", control.label.c_str());
            return middleOf(*control.node);
        }
    }
    const Control* control = chance(Often::TapsControl) ? choose(view) : nullptr;
    // There is no control when the lot says so, or when none is of the kind that `choose` drew; a
    // tap at random takes its place.
    if (!control) return anywhere();
    ++m_taps[control->label];
    engine::logInfo("monkey: aims at %s", control->label.c_str());
    return middleOf(*control->node);
}

const Monkey::Control* Monkey::choose(const View& view) {
    // One lot decides for the whole choice: only covered controls or only open ones. Covered ones
    // are aimed at on purpose, to see in `touch` whether the cover holds.
    const bool covered = chance(Often::TapsCovered);
    std::vector<const Control*> eligible;
    for (const Control& control : view.controls)
        if (control.covered == covered) eligible.push_back(&control);

    // A quit that its screen refuses for a while, as during an animation, gathers taps meanwhile, and so would seldom
    // be the least tried afterwards.
    std::vector<const Control*> waysBack;
    std::ranges::copy_if(eligible, std::back_inserter(waysBack), &Control::wayBack);
    if (m_homeward && !waysBack.empty() && chance(kTakesWayBack)) eligible = waysBack;

    const Control* choice = nullptr;
    // The same control may be drawn twice, and a tie keeps the earlier draw: with counts of 5, 2
    // and 2 the second is taken. A label not yet counted starts at 0, so an untried control wins
    // over a tried one.
    for (int draw = 0; draw < kCandidates && !eligible.empty(); ++draw) {
        const Control* candidate = eligible[m_random() % eligible.size()];
        if (!choice || m_taps[candidate->label] < m_taps[choice->label]) choice = candidate;
    }
    return choice;
}

void Monkey::touch(const View& view, Point point) {
    // Controls already pressed are left out, since this touch cannot be blamed for them. The
    // references are weak because a node may go while the press is handled.
    std::vector<std::pair<engine::Weak<Node>, const Control*>> outOfReach;
    for (const Control& control : view.controls)
        if (control.covered && !isPressed(control.node)) outOfReach.emplace_back(control.node, &control);

    const Point end = chance(Often::Drags) ? anywhere() : point;
    engine::logInfo("monkey: drag %.0f %.0f %.0f %.0f", point.x, point.y, end.x, end.y);
    m_player.press(point);
    // The finger is still down here, which is when a button shows as pressed; after the release
    // there would be nothing to see. `isHit` leaves out a button pressed by other means than this
    // point.
    for (const auto& [node, control] : outOfReach)
        if (isPressed(node) && node->isHit(point)) {
            char at[48];
            std::snprintf(at, sizeof at, "%.0f %.0f", point.x, point.y);
            throw std::runtime_error(control->label + " at " + boxOf(*node) + " takes taps at " + at +
                                     " through a dialog: " + control->coverLabel + " is drawn over it");
        }
    m_player.release(point, end);
}

/// A hurried tap lands while a reply is on its way or a dialog is closing.
double Monkey::pause() {
    // Taken together, 20% of pauses are hurried, 4% idle (5% of the other 80%) and 76% usual.
    if (chance(Often::Hurries)) return std::uniform_real_distribution(0.0, kHurriedSeconds)(m_random);
    return chance(Often::Idles) ? kIdleSeconds : kUsualSeconds;
}

Point Monkey::anywhere() {
    std::uniform_real_distribution<float> fraction;
    const float x = fraction(m_random);
    const float y = fraction(m_random);
    // Both fractions run from 0 to 1, so the point lies within the design size, on a control or
    // not.
    return engine::director().designSize().at({x, y});
}

}  // namespace desktop
