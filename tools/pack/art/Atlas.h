// Where the pictures of a sheet or font lie in its one large picture.
#pragma once

#include "Catalog.h"

namespace pack::art {

constexpr int kLargestSide = 4096;

struct Atlas {
    struct Corner {
        int x = 0;
        int y = 0;
    };

    /// Lays the pictures close together. A loose picture fills its atlas alone.
    explicit Atlas(const Output& output);

    /// Whether that frame of a sheet is large enough for a file of its own, which is loaded only when it is shown.
    static bool standsAlone(const Output& output, const Picture& picture);
    static std::string ownFile(const Output& sheet, const Picture& frame) { return sheet.name + "-" + frame.name; }

    int border = 0;  // around each picture, so that smoothing never reaches a neighbour
    int width = 0;
    int height = 0;
    std::vector<Corner> corners;  // in the order of the output's pictures
};

std::string sheetIndex(const Output& sheet, const Atlas& atlas);
std::string fontIndex(const Output& font, const Atlas& atlas);

}  // namespace pack::art
