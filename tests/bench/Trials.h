// Each trial plays a part of the game in a process of its own, so that nothing is cached from an earlier one.
#pragma once

#include <filesystem>
#include <string_view>

namespace bench {

/// Prints a line "FIGURE VALUE" for each figure that it measures, and throws if it cannot be played. A trial of several
/// screens or scenes plays only those whose names contain `only`, if it is given.
void runTrial(std::string_view name, const std::filesystem::path& journeys, std::string_view only = {});

}  // namespace bench
