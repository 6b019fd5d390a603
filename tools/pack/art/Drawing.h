// Turns a picture into plain, self-contained SVG.
#pragma once

#include "Catalog.h"

namespace pack::art {

using namespace templates;

std::string toSvg(const Library& library, const Picture& picture);

}  // namespace pack::art
