// The two kinds of box that players type in on the social screens and elsewhere: a line, for a name, a search or a
// chat line, and a page of several lines, for a mail or a guild's declaration.
#pragma once

#include <string_view>

class QXTextInputUI;

namespace engine {
class Node;
}

/// What a box says before anything is typed, how large it writes and how much it takes (see `maxChars`). The screen,
/// if any, moves clear of the keyboard.
struct TypingBox {
    int fontSize;
    std::string_view hint;
    int maxChars;
    engine::Node* screen = nullptr;
};

/// Typing stops at the box's width.
void PrepareLineInput(QXTextInputUI& input, const TypingBox& box);
/// Lines break at the box's width, and are written from its top left.
void PreparePageInput(QXTextInputUI& input, const TypingBox& box);
