// What dozens of screens do alike, written once.
#pragma once

#include <functional>

#include "ZOrder.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Director.h"

namespace act = engine::act;

// Opening and closing.

/// Adds the node to the running scene and returns it; null if there is no node or no scene.
template <class T>
T* AddToScene(const engine::Ref<T>& node, int z = ZOrder::Dialog) {
    engine::Scene* scene = engine::director().runningScene();
    return scene ? scene->add(node, z) : nullptr;
}

/// Pushes the scene if there is one, and tells whether there was.
bool PushScene(engine::Ref<engine::Scene> scene, engine::Transition transition = {});
/// Pops every scene over that one but the `kept` nearest it. A scene that is not in the stack yet pops nothing.
void PopDownTo(const engine::Scene* scene, size_t kept = 0);

/// How dark the screen is behind a dialog.
inline constexpr uint8_t kDimmed = 150;

/// A dialog's entrance: its body springs from half size within a second, while the blocker, if any, dims the screen.
void PopIn(engine::Node* body, engine::Node* blocker);
/// The blocker's part of that.
void Dim(engine::Node* blocker, float seconds = 1);
/// The card dialogs' brisker entrance: the whole dialog springs from four fifths, its blocker still covering the
/// screen.
void SpringUp(engine::Node* dialog, engine::Node* blocker, float period);
/// The way back: from then on only the blocker takes taps. It clears, the body shrinks in a tenth of a second, and then
/// the dialog is removed.
void PopOut(engine::Node* dialog, engine::Node* body, engine::Node* blocker);

/// Keeps a screen from being opened twice. The screen calls `Leave` when it leaves the stage.
class OpenCounter {
public:
    bool IsOpen() const { return m_count != 0; }
    /// Unless the screen is open, calls `open` and counts its success.
    template <class Open>
    bool OpenOnce(Open open) {
        if (IsOpen() || !open()) return false;
        ++m_count;
        return true;
    }
    bool PushOnce(engine::Ref<engine::Scene> (*scene)()) {
        return OpenOnce([scene] { return PushScene(scene()); });
    }
    void Leave() { m_count = std::max(m_count - 1, 0); }
    void Reset() { m_count = 0; }

private:
    int m_count = 0;
};

// Time. These are actions of the node: they wait while it is off stage, and end with its other actions.

void NextFrame(engine::Node* node, std::function<void()> callback);
void Later(engine::Node* node, float seconds, std::function<void()> callback);

// Angles, in degrees.

inline constexpr float kFullTurn = 360;
/// About Y, this makes a node and its children face the other way.
inline constexpr float kMirrored = 180;

// Drawing the eye.

/// Scales to `first` and then to `second`, each in `seconds`, for ever.
void Pulse(engine::Node* node, float first = 1.05f, float second = 0.95f, float seconds = 1);
/// The livelier one, of icons that have something to collect.
void PulseQuickly(engine::Node* node);
/// Stops the node's actions and gives it its full size.
void StopPulse(engine::Node* node);
/// Fades to `faintest` and back once a second, for ever.
void Glow(engine::Node* node, uint8_t faintest);
/// Turns clockwise for ever.
void Spin(engine::Node* node, float secondsPerTurn);

// Buttons.

/// The colour of a card or a figure under the finger.
inline constexpr engine::Color kPressedTint{150, 150, 150};
/// The same for the icon of a row in a list.
inline constexpr engine::Color kPressedIconTint{180, 180, 180};

/// For a button of the Tab style: the chosen one is bright, and its caption stands higher.
void ShowTab(engine::Button* tab, bool chosen);

template <class Tabs>
void ShowTabs(const Tabs& tabs, size_t chosen) {
    for (size_t i = 0; i < std::size(tabs); ++i) ShowTab(tabs[i], i == chosen);
}

/// Shows or hides several nodes.
void SetVisible(std::initializer_list<engine::Node*> nodes, bool visible);
