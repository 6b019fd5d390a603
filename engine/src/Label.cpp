/*
 * Lays out UTF-8 text as letters and draws them from the glyph atlas or a bitmap font. A change of
 * text, font or box leads to layOut(), which decodes, elides, balances, wraps, shrinks and aligns,
 * and leaves the result in m_letters and the node's size. Drawing only reads that result. The
 * atlas glyphs for it are remembered in m_glyphRuns, by pixel size and spread, and hold good until
 * the next layout or until the atlas starts afresh. BitmapLabel can also split itself into a child
 * node per letter.
 */
#include "engine/Label.h"

#include <bit>

#include "Canvas.h"
#include "GlyphAtlas.h"
#include "engine/Layout.h"

namespace engine {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.25f;
// Height of the baseline above the bottom of the line: at size 20 a line is 25 high and its
// baseline 5.4 up.
constexpr float kBaseline = 0.27f;
constexpr float kBoldSpread = 0.015f;

// Stands in for a malformed sequence in decodeUtf8.
constexpr char32_t kReplacement = 0xFFFD;

/// These hang over the end of a line, rather than begin the next.
bool closesPhrase(char32_t code) {
    return std::u32string_view(U"，。！？、；：）”》…").find(code) != std::u32string_view::npos;
}

float widthOf(std::u32string_view codes, float fontSize) {
    float width = 0;
    for (const char32_t code : codes) width += glyphAtlas().advance(code) * fontSize;
    return width;
}

/// Centred text looks poor with a full line over a short one. This breaks it in two where a phrase ends, if it can,
/// and returns the width to wrap at: otherwise one that fills the same number of lines about evenly.
float balance(std::u32string& codes, float box, float fontSize) {
    // Text that fits, or that has line breaks of its own, is left as it is.
    const float whole = widthOf(codes, fontSize);
    if (whole <= box || codes.find('\n') != codes.npos) return box;

    size_t cut = 0;
    // Starting from the box's width, a cut is taken only if both halves fit. With 300 of text in a
    // box of 200, a cut at 120 leaves 180 as the wider half; a later one at 160 leaves 160 and
    // wins.
    float narrowest = box, first = 0;
    for (size_t i = 1; i < codes.size(); ++i) {
        first += glyphAtlas().advance(codes[i - 1]) * fontSize;
        const float wider = std::max(first, whole - first);
        // A cut comes after the last of several closing marks, so that none of them begins the
        // second line.
        if (!closesPhrase(codes[i - 1]) || closesPhrase(codes[i]) || wider > narrowest) continue;
        narrowest = wider;
        cut = i;
    }
    if (cut != 0) {
        codes.insert(cut, 1, '\n');
        return box;
    }
    // 300 of text in a box of 200 at size 20 needs 2 lines, and wraps at (300 + 20) / 2 = 160. The
    // spare font size for each further line allows for letters that do not fill a line exactly.
    const float lines = std::ceil(whole / box);
    return std::min(box, (whole + (lines - 1) * fontSize) / lines);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at++]);
        // The leading ones of the first byte give the length of the sequence: none for ASCII, 1
        // for a stray continuation byte. 0xE4 gives 3, and the mask 0x0F leaves 4; the bytes B8
        // and AD then make it 0x138 and 0x4E2D.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int missing = length - 1;
        // Stops at a byte that does not continue the sequence, without taking it. A sequence cut
        // short thus costs one replacement and the character after it survives.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[at++] & 0x3F);
        codes += length == 1 || length > 4 || missing > 0 || code > 0x10FFFF ? kReplacement : code;
    }
    return codes;
}

std::string encodeUtf8(char32_t code) {
    if (code < 0x80) return {char(code)};
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Filled from the back, six bits at a time, until only the first byte's bits are left in
    // `code`. 0x4E2D gives AD, then B8, and leaves 4.
    for (int i = length - 1; i > 0; --i, code >>= 6) bytes[i] = char(0x80 | (code & 0x3F));
    // The shift puts `length` ones at the top of the low byte, and the cast drops the rest: 0xFF00
    // >> 3 | 4 is 0x1FE4, kept as E4.
    bytes[0] = char(0xFF00 >> length | code);
    return bytes;
}

Label::Label(std::string_view text, float fontSize) : m_text(text), m_fontSize(fontSize) {
    setAnchor(kCentre);
    Label::layOut();
}

void Label::setText(std::string_view text) {
    // The same text keeps its layout, and with it the glyphs found and a BitmapLabel's letter
    // nodes.
    if (text == m_text) return;
    m_text = std::string(text);
    layOut();
}

void Label::setFontSize(float points) {
    m_fontSize = points;
    layOut();
}

void Label::setBitmapFont(std::string_view file) {
    // A font that fails to load leaves null, and the text is then set from the atlas.
    m_bitmapFont = BitmapFont::load(file);
    layOut();
}

void Label::setSize(Size box) {
    // What was asked for, not the node's size, which layOut() works out. A width of 0 means no
    // wrapping, and a height of 0 the height of the text.
    m_box = box;
    layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    m_align = horizontal;
    m_verticalAlign = vertical;
    layOut();
}

void Label::setMaxWidth(float points) {
    m_maxWidth = points;
    layOut();
}

void Label::setLeastFontSize(float points) {
    m_leastFontSize = points;
    layOut();
}

float Label::measure(std::string_view text, float fontSize) {
    return widthOf(decodeUtf8(text), fontSize);
}

// Most values go straight into the fields, so the layout at the end is needed for them to take
// effect.
void Label::configure(Properties& properties) {
    if (std::string font; properties.read("font", font)) m_bitmapFont = BitmapFont::load(font);
    properties.read("text", m_text);
    properties.read("font-size", m_fontSize);
    properties.read("bold", m_bold);
    properties.read("max-width", m_maxWidth);
    properties.read("least-font-size", m_leastFontSize);
    properties.read("align", m_align, {"left", "centre", "right"});
    properties.read("valign", m_verticalAlign, {"top", "centre", "bottom"});
    // draw() leaves out an outline of opacity 0, so giving a width also makes it opaque.
    if (properties.read("outline", m_outline.extent.x)) m_outline.opacity = kOpaque;
    properties.read("outline-color", m_outline.color);
    if (properties.read("shadow", m_shadow.extent)) m_shadow.opacity = kOpaque;
    properties.read("shadow-color", m_shadow.color);
    Node::configure(properties);
    layOut();
}

// A bitmap cell is scaled so that its font's line height fills the label's: an advance of 32 in a
// font 50 high, at size 20, is 32 * 20 * 1.25 / 50 = 16. Characters the bitmap font lacks come
// from the atlas.
float Label::advanceOf(char32_t code) const {
    if (const BitmapFont::Cell* cell = m_bitmapFont ? m_bitmapFont->find(code) : nullptr)
        return cell->advance * m_fontSize * kLineHeight / m_bitmapFont->lineHeight;
    return code < ' ' ? 0 : glyphAtlas().advance(code) * m_fontSize;
}

// Cuts a single line that layOut() would otherwise shrink below the least font size. With a width
// of 100, size 20 and least size 10, text may run to 200 before it is cut, as it is then halved to
// fit. Text in a box with a width, or with line breaks, is left whole.
void Label::elide(std::u32string& codes) const {
    constexpr char32_t kEllipsis = U'…';
    if (m_maxWidth <= 0 || m_leastFontSize <= 0 || m_box.width > 0 || codes.find('\n') != codes.npos) return;
    // Text set smaller than the least size is not shrunk at all.
    const float room = m_maxWidth * m_fontSize / std::min(m_leastFontSize, m_fontSize);
    float width = 0;
    for (const char32_t code : codes) width += advanceOf(code);
    if (width <= room + 0.01f) return;
    // If not even the ellipsis fits, this is negative and the ellipsis alone remains.
    const float kept = room - advanceOf(kEllipsis);
    float pen = 0;
    size_t count = 0;
    for (; count < codes.size() && pen + advanceOf(codes[count]) <= kept; ++count) pen += advanceOf(codes[count]);
    codes.resize(count);
    codes += kEllipsis;
}

void Label::layOut() {
    // The atlas counts its age from 1, so 0 marks a run as out of date. The runs match m_letters
    // by index and would be wrong for the new ones.
    for (GlyphRun& run : m_glyphRuns) run.atlasAge = 0;
    struct Line {
        size_t end;
        float width;
    };
    std::vector<Line> lines;
    m_letters.clear();
    float pen = 0, widest = 0;
    const auto endLine = [&] {
        lines.push_back({m_letters.size(), pen});
        widest = std::max(widest, std::exchange(pen, 0));
    };
    std::u32string codes = decodeUtf8(shownText());
    // This and balance() change `codes`, so both must run before the letters are placed.
    elide(codes);
    const bool balanced = m_align == Align::Centre && m_box.width > 0;
    const float room = balanced ? balance(codes, m_box.width, m_fontSize) : m_box.width;
    for (const char32_t code : codes) {
        const float advance = advanceOf(code);
        // A closing mark asks for no room and so stays on its line, even past the edge.
        const float needed = closesPhrase(code) ? 0 : advance;
        // The test of `pen` keeps at least one letter on a wrapped line, so a letter wider than
        // the box gets a line to itself rather than an empty one before it. The 0.01 absorbs
        // rounding.
        if (code == '\n' || (room > 0 && pen > 0 && pen + needed > room + 0.01f)) endLine();
        if (code < ' ') continue;
        m_letters.push_back({code, {pen, 0}, advance});
        pen += advance;
    }
    // Ends the last line too. Empty text so gets one empty line, and the label keeps a line's
    // height.
    endLine();

    m_shrink = m_maxWidth > 0 && widest > m_maxWidth ? m_maxWidth / widest : 1;
    const float lineHeight = m_fontSize * kLineHeight * m_shrink;
    const Size text{widest * m_shrink, lineHeight * lines.size()};
    const Size whole{m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height};
    Node::setSize(whole);

    // Both kinds of alignment count halves of the room that is left.
    float y = whole.height - (whole.height - text.height) * int(m_verticalAlign) / 2;
    float left = whole.width, right = 0;
    size_t next = 0;
    for (const Line& line : lines) {
        y -= lineHeight;
        // Hanging marks can make a line wider than the box. It then starts at the left edge and
        // runs over on the right.
        const float indent = std::max(0.f, whole.width - line.width * m_shrink) * int(m_align) / 2;
        left = std::min(left, indent);
        right = std::max(right, indent + line.width * m_shrink);
        for (; next < line.end; ++next) {
            Letter& letter = m_letters[next];
            letter = {letter.code, {indent + letter.origin.x * m_shrink, y}, letter.advance * m_shrink};
        }
    }
    m_textBox = {left, y, std::max(0.f, right - left), text.height};
}

// The order matters: shadow, then outline, then the letters on top. Letters of the bitmap font
// come last and have neither shadow nor outline, since drawLetters passes over them.
void Label::draw(Canvas& canvas) {
    if (!canvas.clip().intersects(canvas.transform.apply(localBox()))) return;
    const float outline = m_outline.opacity > 0 ? m_outline.extent.x : 0;
    if (m_shadow.extent != Point{}) drawLetters(canvas, m_shadow.extent, 0, m_shadow.color, m_shadow.opacity);
    if (outline > 0) drawLetters(canvas, {}, outline, m_outline.color, m_outline.opacity);
    drawLetters(canvas, {}, 0, color(), kOpaque);
    if (m_bitmapFont) drawBitmapLetters(canvas);
}

void Label::drawLetters(Canvas& canvas, Point offset, float stroke, Color color, uint8_t opacity) const {
    // Glyphs are drawn for the display's own pixels, and finer for a label that is scaled well up.
    const Transform& world = canvas.transform;
    const Point density = canvas.pixelsPerPoint();
    const float zoom = std::hypot(world.c, world.d);
    const float size = m_fontSize * m_shrink;
    // Size 20 on a display of 2 pixels a point gives 40, or 80 if the label is scaled up by 1.5.
    // `pixel` is then 0.5 or 0.25 points, and brings the glyph's measures back to the label's.
    const int pixelSize = int(std::lround(size * std::max(density.x, density.y) * (zoom > 1.4f ? 2 : 1)));
    if (pixelSize < 1) return;
    const float pixel = size / pixelSize;
    // In the glyph's pixels: a stroke of 1 and bold at size 20 make 1.3 points, or 2.6 pixels of
    // half a point.
    const float spread = (stroke + (m_bold ? size * kBoldSpread : 0)) / pixel;
    // Rounding below adds and subtracts only the shift, which is right only where the label is
    // neither turned nor scaled.
    const bool upright = std::abs(world.a - 1) + std::abs(world.d - 1) + std::abs(world.b) < 0.001f;

    const std::vector<const Glyph*>& glyphs = glyphsAt(pixelSize, spread);
    for (size_t i = 0; i < m_letters.size(); ++i) {
        const Letter& letter = m_letters[i];
        // Null for a letter of the bitmap font; without a texture for one that has no ink, such as
        // a space.
        if (!glyphs[i] || !glyphs[i]->texture) continue;
        const Glyph& glyph = *glyphs[i];
        Point corner = letter.origin + offset + Point{0, size * kBaseline} + glyph.bearing * pixel;
        if (upright) {  // on whole pixels text stays sharp
            // At 10.3 with a shift of 5 and 2 pixels a point, 15.3 is pixel 30.6. That rounds to
            // 31, or 15.5, and the corner moves to 10.5.
            corner = {std::round((corner.x + world.tx) * density.x) / density.x - world.tx,
                      std::round((corner.y + world.ty) * density.y) / density.y - world.ty};
        }
        canvas.quad(*glyph.texture, glyph.source,
                    Rect{corner.x, corner.y, glyph.source.width * pixel, glyph.source.height * pixel}, color,
                    opacity / 255.f);
    }
}

// Finds the atlas's glyphs for m_letters, index by index. The pointers are good only for the atlas
// age they were found at, so a run of another age is not used. The result refers to a slot that a
// later call may refill.
const std::vector<const Glyph*>& Label::glyphsAt(int pixelSize, float spread) const {
    const unsigned age = glyphAtlas().age();
    for (size_t i = 0; i < m_glyphRuns.size(); ++i) {
        const GlyphRun& run = m_glyphRuns[i];
        if (run.atlasAge == age && run.pixelSize == pixelSize && run.spread == spread) {
            m_lastRun = i;
            return run.glyphs;
        }
    }
    // Refills the slot after the one last used, so the run just drawn with is not the one lost.
    m_lastRun = (m_lastRun + 1) % m_glyphRuns.size();
    GlyphRun& run = m_glyphRuns[m_lastRun];
    run.pixelSize = pixelSize;
    run.spread = spread;
    run.atlasAge = age;
    run.glyphs.clear();
    for (const Letter& letter : m_letters) {
        const bool isBitmap = m_bitmapFont && m_bitmapFont->find(letter.code);
        run.glyphs.push_back(isBitmap ? nullptr : &glyphAtlas().glyph(letter.code, pixelSize, spread));
    }
    return run.glyphs;
}

// A cell is centred in its advance, as the two may differ in width.
void Label::drawBitmapLetters(Canvas& canvas) const {
    const float pixel = m_fontSize * m_shrink * kLineHeight / m_bitmapFont->lineHeight;
    for (const Letter& letter : m_letters) {
        const BitmapFont::Cell* cell = m_bitmapFont->find(letter.code);
        if (!cell) continue;
        const float width = cell->source.width * pixel;
        canvas.quad(
            *m_bitmapFont->texture, cell->source,
            Rect{letter.origin.x + (letter.advance - width) / 2, letter.origin.y, width, cell->source.height * pixel},
            color());
    }
}

// The size is already shrunk, so the copy needs no limit of its own. The fields are set directly,
// which is why it is laid out again before its size is used. A label's anchor is its centre, so
// half the copy's size is added to the letter's corner.
Ref<Label> Label::copyOf(const Letter& letter) const {
    auto copy = make<Label>(encodeUtf8(letter.code), m_fontSize * m_shrink);
    copy->m_bitmapFont = m_bitmapFont;
    copy->m_outline = m_outline;
    copy->m_shadow = m_shadow;
    copy->m_bold = m_bold;
    copy->setColor(color());
    copy->layOut();
    copy->setPosition(letter.origin + copy->size().centre());
    return copy;
}

// The first call makes nodes for the whole text, tagged with their indices, and from then on they
// are drawn in place of the label. Null if the index is past the end.
Node* BitmapLabel::letter(size_t index) {
    while (m_letterNodes.size() < letterCount()) {
        const Ref<Label> node = copyOf(letters()[m_letterNodes.size()]);
        node->setTag(int(m_letterNodes.size()));
        m_letterNodes.push_back(node);
        add(node);
    }
    return index < m_letterNodes.size() ? m_letterNodes[index].get() : nullptr;
}

void BitmapLabel::layOut() {
    // The nodes belong to the old text, so they go at each layout, with whatever was done to them.
    // The label draws itself again until letter() is next called.
    for (const Ref<Node>& node : std::exchange(m_letterNodes, {})) node->removeFromParent();
    Label::layOut();
}

void BitmapLabel::draw(Canvas& canvas) {
    // The letter nodes are children and draw themselves; drawing here too would show the text
    // twice.
    if (m_letterNodes.empty()) Label::draw(canvas);
}

}  // namespace engine
