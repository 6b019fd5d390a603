// The text font: its measures, and its glyphs, drawn once for each size and kept in a few textures.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Picture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

class FontReader;

struct Glyph {
    /// Null for one that has no ink.
    Texture* texture = nullptr;
    Rect source;
    /// From the pen to the picture's bottom left corner, in pixels.
    Point bearing;
};

class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    /// For a font size of 1, so that text is laid out alike on every display.
    float advance(char32_t code);

    /// Its strokes are made thicker by `spread` pixels to each side.
    const Glyph& glyph(char32_t code, int pixelSize, float spread);

    /// Between frames: starts afresh if it has grown large.
    void trim();
    void purge();
    /// Counts the times it started afresh: a glyph that was found before is gone once this has changed.
    unsigned age() const { return m_age; }

private:
    Glyph render(char32_t code, int pixelSize, float spread);
    Glyph store(const Image& image);

    /// The font is read a piece at a time as glyphs are needed, not mapped whole: a glyph read from a mapping holds
    /// whole pages of it, and the glyphs of Chinese text lie far apart in the file.
    std::unique_ptr<FontReader> m_font;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::vector<std::unique_ptr<Texture>> m_pages;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    unsigned m_age = 1;
};

GlyphAtlas& glyphAtlas();

/// The pictures of some characters, from a ".fnt" file.
struct BitmapFont {
    struct Cell {
        Rect source;
        float advance;
    };

    /// Null, and logged, if it is missing or damaged.
    static Ref<BitmapFont> load(std::string_view file);

    const Cell* find(char32_t code) const {
        const auto found = cells.find(code);
        return found == cells.end() ? nullptr : &found->second;
    }

    Ref<Texture> texture;
    /// In pixels, like the cells.
    float lineHeight = 0;
    std::unordered_map<char32_t, Cell> cells;
};

}  // namespace engine
