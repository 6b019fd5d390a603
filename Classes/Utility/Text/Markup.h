// Makes text from outside safe to put into rich-text mark-up.
#pragma once

#include <string>
#include <string_view>

namespace Utility {

/// The text then shows as it was typed and can open or close no element or attribute. Picture codes still work.
std::string EscapeMarkup(std::string_view text);
/// A plain text, such as a line with a name in it, for a rich-text label: as it stands, unless the label would read it
/// as mark-up; then one element that shows it as it stands.
std::string KeepPlain(std::string text);

}  // namespace Utility
