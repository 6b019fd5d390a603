// Text: UTF-8 in the one text font, wrapped between characters.
#pragma once

#include <array>
#include <vector>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

struct BitmapFont;
struct Glyph;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// Anchored at its centre, and as large as its text unless it has a box.
class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 12;

    explicit Label(std::string_view text = {}, float fontSize = kDefaultFontSize);

    const std::string& text() const { return m_text; }
    virtual void setText(std::string_view text);

    float fontSize() const { return m_fontSize; }
    void setFontSize(float points);
    void setBold(bool bold) { m_bold = bold; }
    /// Takes the characters that this ".fnt" file has from it, scaled to the font size; the others stay text.
    void setBitmapFont(std::string_view file);

    /// Gives it a box. Lines wrap at its width; a width or height of 0 follows the text.
    void setSize(Size box) override;
    Size box() const { return m_box; }
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Centre);
    /// Text wider than this shrinks to fit; 0 for no limit.
    void setMaxWidth(float points);
    /// A line of text shrinks no further than to this size of type; what does not fit then gives way to an ellipsis
    /// at its end. 0 lets it shrink as far as it must.
    void setLeastFontSize(float points);

    /// Both lie behind the text and fade with it. A width, or an offset, of 0 switches them off.
    void setOutline(float width, Color color, uint8_t opacity = kOpaque) { m_outline = {{width, 0}, color, opacity}; }
    void setShadow(Point offset, Color color, uint8_t opacity = kOpaque) { m_shadow = {offset, color, opacity}; }

    /// Where its letters lie, in its own points. Text that outgrows a set box overflows it.
    Rect textBox() const { return m_textBox; }

    /// The width of one line of text.
    static float measure(std::string_view text, float fontSize);

    void configure(Properties& properties) override;

protected:
    struct Letter {
        char32_t code;
        /// The bottom left corner of its cell.
        Point origin;
        float advance;
    };

    void draw(Canvas& canvas) override;
    /// What is drawn for the text.
    virtual std::string shownText() const { return m_text; }
    virtual void layOut();
    const std::vector<Letter>& letters() const { return m_letters; }
    /// A label of one letter that looks and stands as it does here.
    Ref<Label> copyOf(const Letter& letter) const;

private:
    struct Effect {
        Point extent;
        Color color = kBlack;
        uint8_t opacity = 0;
    };
    /// The glyphs of the letters at one size and spread, as found in the atlas of that age; null for those that the
    /// bitmap font draws.
    struct GlyphRun {
        int pixelSize = 0;
        float spread = 0;
        unsigned atlasAge = 0;
        std::vector<const Glyph*> glyphs;
    };

    float advanceOf(char32_t code) const;
    void elide(std::u32string& codes) const;
    void drawLetters(Canvas& canvas, Point offset, float stroke, Color color, uint8_t opacity) const;
    void drawBitmapLetters(Canvas& canvas) const;
    /// Text is drawn in the same few ways frame after frame: with its fill and shadow, and with its outline.
    const std::vector<const Glyph*>& glyphsAt(int pixelSize, float spread) const;

    std::string m_text;
    std::vector<Letter> m_letters;
    Ref<BitmapFont> m_bitmapFont;
    Size m_box;
    Rect m_textBox;
    Effect m_outline;
    Effect m_shadow;
    float m_fontSize;
    float m_maxWidth = 0;
    float m_leastFontSize = 0;
    float m_shrink = 1;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Centre;
    bool m_bold = false;
    mutable std::array<GlyphRun, 2> m_glyphRuns;
    mutable size_t m_lastRun = 0;
};

/// A label whose letters can be animated one by one.
class BitmapLabel : public Label {
public:
    using Label::Label;

    size_t letterCount() const { return letters().size(); }
    /// From the first call until the text changes, the letters are children, tagged 0, 1, 2...
    Node* letter(size_t index);

protected:
    void draw(Canvas& canvas) override;
    void layOut() override;

private:
    std::vector<Ref<Node>> m_letterNodes;
};

/// The characters of a UTF-8 text; a broken byte counts as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t code);

}  // namespace engine
