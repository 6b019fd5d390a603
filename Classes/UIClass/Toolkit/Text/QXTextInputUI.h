// A box to type in: a text field with a cursor, a length limit and line breaks, which keeps clear of the keyboard.
#pragma once

#include "TapTracker.h"
#include "engine/TextField.h"

class QXTextInputUI : public engine::Layer, public engine::KeyboardObserver, public engine::TextFieldDelegate {
public:
    QXTextInputUI();

    /// That node moves up while the keyboard would cover the box, and then returns to where it is now.
    void SetOffsetNode(engine::Node* node);
    /// A size of 0, or an empty name, keeps the present one.
    void SetFont(int size, const std::string& name = {});
    void SetPlaceHolder(std::string_view placeholder) { m_field->setPlaceholder(placeholder); }
    void setString(std::string_view text);
    const std::string& getString() const { return m_field->text(); }
    void setTextColor(engine::Color color);
    /// True masks the text.
    void SetPassWordShow(bool masked);
    void setHorizontalAlignment(engine::Align alignment);
    void setVerticalAlignment(engine::VerticalAlign alignment);

    void configure(engine::Properties& properties) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override { m_tap.move(); }
    void onTouchEnded(const engine::Touch& touch) override;

    void onKeyboardWillShow(const engine::Rect& area, float seconds) override;
    void onKeyboardWillHide(float seconds) override;

    bool onFieldAttach(engine::TextField& field) override;
    bool onFieldDetach(engine::TextField& field) override;
    bool onFieldInsert(engine::TextField& field, std::string_view text) override;
    bool onFieldDelete(engine::TextField& field, std::string_view lastCharacter) override;
    void onFieldDraw(engine::TextField& field) override;

    /// Limits the characters held plus the bytes being inserted: 15 admits 13 Chinese characters. 0 is no limit.
    int maxChars = 0;
    /// Limits the bytes held, line breaks included, for a box whose text must fit a field of a message. 0 is no limit.
    size_t maxBytes = 0;
    /// Off, typing stops at the box's width.
    bool autoBreak = true;
    /// Hears the field's notices after the box has.
    engine::Weak<engine::TextFieldDelegate> textDelegate;

protected:
    void onEnter() override;

private:
    engine::Size textArea() const;
    void realign();
    void hideCursor();
    /// Whether that text would reach the edge of the last line, and so goes on a new one.
    bool breaksBefore(std::string_view text) const;
    float lastLineWidth(std::string_view text) const;
    engine::Point insertionPoint() const;
    void moveOffsetNode(engine::Point to, float seconds);

    engine::Weak<engine::Node> m_offsetNode;
    engine::Point m_restPosition;
    engine::TextField* m_field;
    engine::Label* m_cursor;
    engine::Align m_horizontal = engine::Align::Left;
    engine::VerticalAlign m_vertical = engine::VerticalAlign::Centre;
    engine::Point m_padding;  ///< between the box's edges and the text
    TapTracker m_tap;
    bool m_touched = false;
    bool m_cursorDirty = false;
};
