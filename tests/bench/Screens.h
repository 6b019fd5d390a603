// Every full screen of the game, and the taps that reach it from the main screen.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace bench {

struct Screen {
    std::string className;
    /// Script lines, split by "; ", from the main screen to the screen that has its button. Empty when the main screen
    /// has it.
    std::string way;
    /// What the last tap touches: a member, handler or class, with its ordinal if there are several; or a point.
    std::string button;
    /// Script lines back to the main screen, once it is open.
    std::string back;
};

std::span<const Screen> fullScreens();

/// From the main screen, meets a girl, whose flag on the main screen then leads to her gifts: the first on offer, who
/// for a new role is the tutorial's girl.
extern const char* const kMeetAGirl;
/// The same with whichever girl is on offer.
extern const char* const kMeetAnotherGirl;

/// The lines of `way` or `back`.
std::vector<std::string> linesOf(const std::string& lines);

}  // namespace bench
