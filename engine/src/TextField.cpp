/*
 * Lets text be typed into a field through one shared keyboard, which passes its input to the
 * single field attached to it. Attaching, detaching, inserting and deleting are put to the field's
 * delegate first, if it has one, and true from the delegate forbids them. Keyboard::setField()
 * changes the attached field and tells the observers.
 */
#include "engine/TextField.h"

namespace engine {
namespace {

constexpr Color kPlaceholderGrey{150, 150, 150};
constexpr float kKeyboardSlideSeconds = 0.25f;

}  // namespace

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    layOut();
}

void TextField::setMasked(bool masked) {
    m_masked = masked;
    layOut();
}

std::string TextField::shownText() const {
    if (text().empty()) return m_placeholder;
    return m_masked ? std::string(characterCount(), '*') : text();
}

bool TextField::attachKeyboard() {
    TextField* other = keyboard().field();
    if (other == this) return true;
    // The other field has to let go first, so a move between fields tells the observers to hide
    // and then to show.
    if ((other && !other->detachKeyboard()) || (m_delegate && m_delegate->onFieldAttach(*this))) return false;
    keyboard().setField(this);
    return true;
}

bool TextField::detachKeyboard() {
    if (keyboard().field() != this || (m_delegate && m_delegate->onFieldDetach(*this))) return false;
    keyboard().setField(nullptr);
    return true;
}

void TextField::insert(std::string_view typed) {
    const auto accepted = [this](std::string_view part) {
        return !m_delegate || !m_delegate->onFieldInsert(*this, part);
    };
    const std::string_view line = typed.substr(0, typed.find('\n'));
    if (!line.empty() && accepted(line)) setText(text() + std::string(line));
    // What follows the first line break is dropped: "ab", a break and "cd" insert "ab", and the
    // break, if accepted, detaches the keyboard.
    if (line.size() < typed.size() && accepted("\n")) detachKeyboard();
}

void TextField::deleteBackward() {
    const std::string whole = text();
    if (whole.empty()) return;
    // Steps back over UTF-8 continuation bytes to the start of the last character, so "aé" loses
    // two bytes, not one.
    size_t last = whole.size() - 1;
    while (last > 0 && (whole[last] & 0xC0) == 0x80) --last;
    if (!m_delegate || !m_delegate->onFieldDelete(*this, whole.substr(last))) setText(whole.substr(0, last));
}

void TextField::willDraw() {
    if (m_delegate) m_delegate->onFieldDraw(*this);
}

void TextField::draw(Canvas& canvas) {
    const Color own = color();
    if (text().empty()) setColor(kPlaceholderGrey);
    Label::draw(canvas);
    setColor(own);
}

void TextField::stageChanged() {
    // The delegate may refuse to detach, but a field off the stage must not keep the keyboard, so
    // it is then taken away regardless.
    if (!isOnStage() && !detachKeyboard() && keyboard().field() == this) keyboard().setField(nullptr);
}

void Keyboard::observe(KeyboardObserver* observer) {
    std::erase_if(m_observers, [&](KeyboardObserver* known) { return !known || known == observer; });
    m_observers.emplace_back(observer);
}

void Keyboard::insert(std::string_view text) {
    if (m_field) m_field->insert(text);
}

void Keyboard::deleteBackward() {
    if (m_field) m_field->deleteBackward();
}

void Keyboard::setField(TextField* field) {
    m_field = field;
    // The copy lets an observer register others meanwhile, and the weak references show which have
    // died since.
    for (const Weak<KeyboardObserver>& observer : std::vector(m_observers)) {
        if (!observer) continue;
        field ? observer->onKeyboardWillShow(m_area, kKeyboardSlideSeconds)
              : observer->onKeyboardWillHide(kKeyboardSlideSeconds);
    }
}

Keyboard& keyboard() {
    static auto* instance = new Keyboard;
    return *instance;
}

}  // namespace engine
