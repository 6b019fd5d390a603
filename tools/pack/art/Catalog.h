// The files that the art sources ask for, and the pictures in each, found without drawing anything.
#pragma once

#include <array>

#include "Library.h"

namespace pack::art {

using namespace templates;

constexpr int kPixelsPerPoint = 2;

struct Picture {
    std::string name;
    int width = 0;  // pixels, like all sizes here
    int height = 0;
    std::optional<std::array<int, 4>> slice;  // left, top, right, bottom
    char32_t code = 0;                        // of a glyph
    int advance = 0;
    const Element* element = nullptr;
    ScopePtr scope;
};

struct Output {
    enum class Kind { Loose, Sheet, Font };

    Kind kind;
    std::string name;  // without extension
    Place place;
    std::vector<Picture> pictures;
};

std::vector<Output> catalog(const Library& library, const std::vector<Element>& roots);

}  // namespace pack::art
