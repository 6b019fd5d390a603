/*
 * Copies a `TypingBox` into an input; the two kinds differ in line breaking, and only a page sets
 * the alignment.
 */
#include "TypingBoxes.h"

#include "QXTextInputUI.h"

namespace {

void Prepare(QXTextInputUI& input, const TypingBox& box) {
    input.SetFont(box.fontSize);
    input.SetPlaceHolder(box.hint);
    input.maxChars = box.maxChars;
    // Without a screen, a node the input was given earlier stays in use.
    if (box.screen) input.SetOffsetNode(box.screen);
}

}  // namespace

void PrepareLineInput(QXTextInputUI& input, const TypingBox& box) {
    input.autoBreak = false;
    Prepare(input, box);
}

void PreparePageInput(QXTextInputUI& input, const TypingBox& box) {
    input.autoBreak = true;
    input.setHorizontalAlignment(engine::Align::Left);
    input.setVerticalAlignment(engine::VerticalAlign::Top);
    Prepare(input, box);
}
