// What the server takes of the texts that players type: names, declarations and chat lines pass the checks that the
// game's own screens make before sending them, since a changed client makes none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Whole UTF-8 characters only: no character cut off at the end, and no byte that belongs to none.
bool isWholeUtf8(std::string_view text);

/// Refuses with `code` a text that is longer than so many bytes, is no whole UTF-8 or holds a word that the word
/// filter bans.
void requireFairText(std::string_view text, size_t longestBytes, int code);

/// The text with every banned word overwritten by stars, byte for byte, as a client masks the lines that it sends.
std::string masked(std::string_view text);

}  // namespace server
