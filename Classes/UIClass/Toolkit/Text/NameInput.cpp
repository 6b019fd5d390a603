/*
 * Sets up the box a name is typed in and checks the finished text.
 */
#include "NameInput.h"

#include "QXDirtyWordTable.h"

namespace {

constexpr int kTextNameEmpty = 282;
constexpr int kTextNameTooLong = 283;
constexpr int kTextNameBanned = 369;

constexpr size_t kLongestNameBytes = 15;

}  // namespace

void PrepareNameInput(QXTextInputUI& input, engine::Node* screen) {
    constexpr int kFontSize = 14;
    input.autoBreak = false;
    input.maxChars = kLongestNameBytes;
    input.SetFont(kFontSize);
    input.SetOffsetNode(screen);
}

std::optional<int> FaultOfName(std::string name) {
    if (name.empty()) return kTextNameEmpty;
    // The box's limit counts characters held, so six Chinese characters (18 bytes) can be typed
    // and are refused only here.
    if (name.size() > kLongestNameBytes) return kTextNameTooLong;
    if (QXDirtyWordTable::getInstance()->CheckWorld(name)) return kTextNameBanned;
    return std::nullopt;
}
