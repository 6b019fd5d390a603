// Typing: the field that receives text, and the keyboard that the platform feeds.
#pragma once

#include "engine/Label.h"

namespace engine {

class TextField;

/// Hears of a text field's changes before they happen. An answer of true refuses the change.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onFieldAttach(TextField&) { return false; }
    virtual bool onFieldDetach(TextField&) { return false; }
    virtual bool onFieldInsert(TextField&, std::string_view /*text*/) { return false; }
    virtual bool onFieldDelete(TextField&, std::string_view /*lastCharacter*/) { return false; }
    virtual void onFieldDraw(TextField&) {}
};

/// Shows its placeholder, in grey, while it is empty. A line feed closes the keyboard.
class TextField : public Label {
public:
    using Label::Label;

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    void setPlaceholder(std::string_view placeholder);
    void setMasked(bool masked);
    size_t characterCount() const { return decodeUtf8(text()).size(); }

    /// Opens the keyboard for this field, unless a delegate refuses.
    bool attachKeyboard();
    bool detachKeyboard();

    void insert(std::string_view typed);
    void deleteBackward();

    /// The placeholder, the mask or the text.
    std::string shownText() const override;

protected:
    void willDraw() override;
    void draw(Canvas& canvas) override;
    void stageChanged() override;

private:
    Weak<TextFieldDelegate> m_delegate;
    std::string m_placeholder;
    bool m_masked = false;
};

class KeyboardObserver {
public:
    virtual ~KeyboardObserver() = default;
    /// `area` is what the keyboard will cover, in world points, after sliding in for `seconds`.
    virtual void onKeyboardWillShow(const Rect& area, float seconds) = 0;
    virtual void onKeyboardWillHide(float seconds) = 0;
};

class Keyboard {
public:
    /// It is forgotten when it dies.
    void observe(KeyboardObserver* observer);

    /// The field that is being typed in, if any.
    TextField* field() const { return m_field; }

    // For the platform.
    void insert(std::string_view text);
    void deleteBackward();
    /// What an on-screen keyboard covers. A desktop has none.
    void setArea(const Rect& area) { m_area = area; }

private:
    friend class TextField;
    void setField(TextField* field);

    Weak<TextField> m_field;
    std::vector<Weak<KeyboardObserver>> m_observers;
    Rect m_area;
};

Keyboard& keyboard();

}  // namespace engine
