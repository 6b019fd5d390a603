// Words as outlines and emoji as small images, both through Pango. All of it throws BadValue.
#pragma once

#include <string>
#include <vector>

namespace pack::art {

struct TextStyle {
    double x = 0;
    double y = 0;  // of the middle of the text
    double size = 0;
    double anchor = 0;  // the share of the width that lies left of x
    double widest = 0;  // wider text shrinks; 0 for no limit
    double spacing = 0;
    double slant = 0;
};

/// SVG path data. The two characters \n start a new line.
std::string textPath(const std::string& text, const TextStyle& style);
double textWidth(const std::string& text, double size);

/// A square picture as a data URL.
std::string emojiImage(const std::string& text);

struct Character {
    std::string text;
    char32_t code;
};
std::vector<Character> charactersOf(const std::string& text);

}  // namespace pack::art
