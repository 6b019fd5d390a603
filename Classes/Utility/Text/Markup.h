// Makes text from outside safe to put into rich-text mark-up.
#pragma once

#include <string>
#include <string_view>

namespace Utility {

/// The text then shows as it was typed and can open or close no element or attribute. Picture codes still work.
std::string EscapeMarkup(std::string_view text);

}  // namespace Utility
