// Fills labels in the game's conventions, and checks typed text.
#pragma once

#include "engine/Label.h"

namespace Utility {

/// Shows the shop's price of the goods after one purchase.
void loadCostLabelData(engine::Label* label, uint32_t goodsId);

/// For dark grounds: white, blue or magenta.
void loadCardNameByQuality(engine::Label* label, uint8_t quality, std::string_view name);
/// For light grounds: black, blue or magenta.
void loadCardNameByQuality2(engine::Label* label, uint8_t quality, std::string_view name);

enum TextRule {
    kAnyText = 0,
    kDigitsOnly = 1,
    /// Digits, Latin letters, '@', '_' and '.'.
    kAccountText = 2,
};
/// An empty text passes every rule.
bool IsStringEnable(std::string_view text, int rule);

}  // namespace Utility
