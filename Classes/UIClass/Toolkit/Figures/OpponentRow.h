// The row of opponents that the player picks from with a touch: figures that stand hidden on a scene's ground until
// they show someone, and the press of a finger on one of them.
#pragma once

#include <span>

#include "QXMainModelUI.h"

/// A hidden figure with its feet at `at`. It takes no taps itself: the screen follows the finger.
engine::Ref<QXMainModelUI> StandingFigure(engine::Point at);
/// Presses the first shown figure under `location`, in the world, and gives its place; -1 if there is none.
int PressFigure(std::span<QXMainModelUI* const> figures, engine::Point location);
/// Lets go of the figure at `place`, if there is one.
void ReleaseFigure(std::span<QXMainModelUI* const> figures, int place);
