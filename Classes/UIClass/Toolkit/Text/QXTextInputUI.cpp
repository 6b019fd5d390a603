/*
 * Joins a text field and a cursor label into one box. A tap attaches the keyboard; the field then
 * reports each change here, where it is accepted or refused, and most notices go on to
 * `textDelegate`. Whatever may move the end of the text only sets `m_cursorDirty`, and the next
 * draw places the cursor. Automatic line breaks are written into the text as real newlines, so
 * `getString` returns them and `maxBytes` counts them.
 */
#include "QXTextInputUI.h"

#include "QXNodeLoaderLibrary.h"
#include "engine/Actions.h"

REGISTER_CLASS(QXTextInputUI);

namespace act = engine::act;
using engine::Point;

namespace {

constexpr int kDefaultFontSize = 12;
constexpr int kCursorOversize = 2;
constexpr float kBlinkSeconds = 1;
/// A line is full this close to the box's edge.
constexpr float kEdgeMargin = 1;

// What a notice returns to the field: true stops the change, so a `textDelegate` that returns true
// refuses it as well.
constexpr bool kAllow = false;
constexpr bool kRefuse = true;

}  // namespace

QXTextInputUI::QXTextInputUI()
    : m_field(add(engine::make<engine::TextField>())), m_cursor(add(engine::make<engine::Label>("|"))) {
    // Left edge and middle height, which is the point that `insertionPoint` works out.
    m_cursor->setAnchor({0, 0.5f});
    SetFont(kDefaultFontSize);
    hideCursor();
    enableTouch(engine::kControlPriority, false);
}

void QXTextInputUI::configure(engine::Properties& properties) {
    Layer::configure(properties);
    if (std::string placeholder; properties.read("placeholder", placeholder)) SetPlaceHolder(placeholder);
    properties.read("padding", m_padding);
    properties.read("valign", m_vertical, {"top", "centre", "bottom"});
}

void QXTextInputUI::onEnter() {
    m_field->setDelegate(this);
    engine::keyboard().observe(this);
    // `configure` only stores the padding and the vertical alignment; they take effect here.
    realign();
    hideCursor();
}

void QXTextInputUI::SetOffsetNode(engine::Node* node) {
    m_offsetNode = node;
    // Taken once, so the node must be at rest when it is handed over. If it were lifted at that
    // moment, the lifted place would become the one it returns to.
    if (node) m_restPosition = node->position();
}

// One typeface serves every font name.
void QXTextInputUI::SetFont(int size, const std::string&) {
    if (size <= 0) return;
    m_field->setFontSize(float(size));
    m_cursor->setFontSize(float(size + kCursorOversize));
    m_cursorDirty = true;
}

void QXTextInputUI::setString(std::string_view text) {
    m_field->setText(text);
    m_cursorDirty = true;
}

void QXTextInputUI::setTextColor(engine::Color color) {
    m_field->setColor(color);
    m_cursor->setColor(color);
}

void QXTextInputUI::SetPassWordShow(bool masked) {
    m_field->setMasked(masked);
    m_cursorDirty = true;
}

void QXTextInputUI::setHorizontalAlignment(engine::Align alignment) {
    m_horizontal = alignment;
    realign();
}

void QXTextInputUI::setVerticalAlignment(engine::VerticalAlign alignment) {
    m_vertical = alignment;
    realign();
}

engine::Size QXTextInputUI::textArea() const {
    return {size().width - 2 * m_padding.x, size().height - 2 * m_padding.y};
}

void QXTextInputUI::realign() {
    // The enums' numeric order matters: 0, 1 and 2 give 0, 0.5 and 1 across, but 1, 0.5 and 0 in
    // height, as y runs upward.
    const Point anchor{int(m_horizontal) * 0.5f, 1 - int(m_vertical) * 0.5f};
    m_field->setAlignment(m_horizontal);
    m_field->setAnchor(anchor);
    m_field->setPosition(m_padding + textArea().at(anchor));
    m_cursorDirty = true;
}

void QXTextInputUI::hideCursor() {
    m_cursor->stopActions();
    m_cursor->setVisible(false);
}

// Touch and keyboard

bool QXTextInputUI::onTouchBegan(const engine::Touch& touch) {
    m_tap.press(toLocal(touch.location));
    // A press elsewhere clears the flag, so a keyboard opened for another box does not make this
    // one move its node.
    return m_touched = isHit(touch.location);
}

void QXTextInputUI::onTouchEnded(const engine::Touch& touch) {
    if (!m_tap.isTap(toLocal(touch.location))) return;
    m_touched = isHit(touch.location);
    if (m_touched) m_field->attachKeyboard();
}

void QXTextInputUI::onKeyboardWillShow(const engine::Rect& area, float seconds) {
    if (!m_offsetNode || !m_touched) return;
    // The node may still be lifted for another box, so judge by where this one is at rest.
    engine::Rect box = boxInWorld();
    box.y -= m_offsetNode->position().y - m_restPosition.y;
    // With the box's bottom at 100 and the keyboard's top at 250, the node goes 150 above its rest
    // position and the box stands right on the keyboard. A box that the keyboard does not reach
    // moves nothing.
    if (box.intersects(area)) moveOffsetNode(m_restPosition + Point{0, area.top() - box.y}, seconds);
}

void QXTextInputUI::onKeyboardWillHide(float seconds) {
    if (m_offsetNode) moveOffsetNode(m_restPosition, seconds);
}

void QXTextInputUI::moveOffsetNode(Point to, float seconds) {
    // A move still under way would otherwise pull against the new one. This ends the node's other
    // actions too.
    m_offsetNode->stopActions();
    m_offsetNode->run(act::moveTo(seconds, to));
}

// The field's notices

bool QXTextInputUI::onFieldAttach(engine::TextField& field) {
    if (textDelegate && textDelegate->onFieldAttach(field)) return kRefuse;
    m_cursor->stopActions();
    m_cursor->setVisible(true);
    m_cursor->run(act::forever(act::blink(kBlinkSeconds, 1)));
    m_cursorDirty = true;
    return kAllow;
}

bool QXTextInputUI::onFieldDetach(engine::TextField& field) {
    hideCursor();
    return textDelegate && textDelegate->onFieldDetach(field);
}

bool QXTextInputUI::onFieldInsert(engine::TextField& field, std::string_view text) {
    // A newline passes before any limit is checked, and `textDelegate` does not hear of it.
    if (text.starts_with('\n')) return kAllow;
    if (maxChars > 0 && field.characterCount() + text.size() > size_t(maxChars)) return kRefuse;
    const bool breaks = breaksBefore(text);
    // The automatic break takes a byte as well: with a limit of 20 and 17 bytes held, a three-byte
    // character fits on the same line but is refused if it needs a new one.
    if (maxBytes > 0 && getString().size() + (breaks ? 1 : 0) + text.size() > maxBytes) return kRefuse;
    // This measures the text already held, not the new one, so the last character admitted may
    // pass the margin, and an empty box takes its first text at any width.
    if (!autoBreak && !getString().empty() && m_field->size().width > textArea().width - kEdgeMargin) return kRefuse;
    // Written only once the limits are passed, so that a text they refuse leaves no stray break
    // behind.
    if (breaks) m_field->setText(getString() + '\n');
    m_cursorDirty = true;
    return textDelegate && textDelegate->onFieldInsert(field, text);
}

// In an area 100 wide, a last line that would measure 102 with the new text reaches the limit of
// 99 and breaks. An empty box never starts with a break.
bool QXTextInputUI::breaksBefore(std::string_view text) const {
    return autoBreak && !getString().empty() &&
           lastLineWidth(getString() + std::string(text)) >= textArea().width - kEdgeMargin;
}

bool QXTextInputUI::onFieldDelete(engine::TextField& field, std::string_view lastCharacter) {
    m_cursorDirty = true;
    return textDelegate && textDelegate->onFieldDelete(field, lastCharacter);
}

void QXTextInputUI::onFieldDraw(engine::TextField& field) {
    // Insert and delete are reported before the field has changed, so the new end of the text can
    // only be worked out now.
    if (std::exchange(m_cursorDirty, false)) m_cursor->setPosition(insertionPoint());
    if (textDelegate) textDelegate->onFieldDraw(field);
}

float QXTextInputUI::lastLineWidth(std::string_view text) const {
    // Without a newline `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is
    // measured.
    return engine::Label::measure(text.substr(text.rfind('\n') + 1), m_field->fontSize());
}

Point QXTextInputUI::insertionPoint() const {
    const engine::Rect box = m_field->boxInParent();
    const std::string& text = getString();
    const auto lineCount = 1 + std::count(text.begin(), text.end(), '\n');
    // The field's own box is enough for a single line; with several, its right edge belongs to the
    // widest line, which need not be the last.
    if (!autoBreak || lineCount == 1) return {text.empty() ? box.x : box.right(), box.centre().y};

    const float lastLine = lastLineWidth(text);
    const float indent = m_padding.x + (textArea().width - lastLine) * m_field->anchor().x;
    // With padding 10, an area of 200 and a centred last line of 80, the indent is 70 and the
    // cursor stands at 150. Three lines in a box 60 high put it 10 above the bottom, the middle of
    // the lowest line.
    return {indent + lastLine, box.y + box.height / float(2 * lineCount)};
}
