// A numbered list of compiled-in texts.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace Utility {

using TextList = std::vector<std::string>;

inline const std::string& TextAt(const TextList& texts, int number) {
    static const std::string kNone;
    return ENGINE_CHECK(number >= 0 && number < std::ssize(texts)) ? texts[number] : kNone;
}

}  // namespace Utility
