/*
 * Draws glyphs with FreeType and keeps them on GPU pages as white ink. glyph() looks up code, size
 * and spread in its cache; on a miss, render() thickens the outline, ink() grows the coverage, and
 * store() packs the result into shelves on the newest page. Glyphs point into the pages, so
 * purge() drops both together, and trim() must run between pictures, not within one. The font is
 * read through a FontReader, which has to outlive the face. BitmapFont::load() stands apart: it
 * reads fonts made of a picture and a table of cells.
 */
#include "GlyphAtlas.h"

#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <array>
#include <cstring>

#include "Canvas.h"
#include "engine/Element.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kPageWidth = 1024, kPageHeight = 512;
constexpr size_t kMostPages = 2;
constexpr int kLargestGlyph = 256;
/// Up to this many pixels of a spread thicken the glyph's curves: growing a thin stroke's coverage only blurs it.
constexpr float kMostThickening = 1;

void thicken(FT_Outline& curves, float pixels) {
    constexpr int kUnitsPerPixel = 64;
    const auto units = FT_Pos(pixels * kUnitsPerPixel);
    // Emboldening by 2 * units widens the shape by `units` on each side but leaves its left and
    // lower edges in place; the translation centres it again.
    FT_Outline_Embolden(&curves, 2 * units);
    FT_Outline_Translate(&curves, -units, -units);
}

/// White ink from a coverage map, grown by `spread` pixels with round corners, in a clear margin.
Image ink(const FT_Bitmap& coverage, float spread, int margin) {
    Image image{int(coverage.width) + 2 * margin, int(coverage.rows) + 2 * margin, {}};
    std::vector<uint8_t> grown(size_t(image.width) * image.height);
    for (int dy = 1 - margin; dy < margin; ++dy) {
        for (int dx = 1 - margin; dx < margin; ++dx) {
            // Full up to the spread, then falling to 0 over one pixel: for a spread of 1.5,
            // distance 1 gives 256, 2 gives 128 and 3 nothing. A spread of 0 leaves a plain copy.
            const int weight = int(256 * std::clamp(spread + 1 - std::hypot(float(dx), float(dy)), 0.f, 1.f));
            for (unsigned y = 0; y < coverage.rows && weight > 0; ++y) {
                const uint8_t* from = coverage.buffer + y * coverage.pitch;
                uint8_t* to = &grown[(y + margin + dy) * image.width + margin + dx];
                for (unsigned x = 0; x < coverage.width; ++x) {
                    const auto value = uint8_t(from[x] * weight >> 8);
                    if (value > to[x]) to[x] = value;
                }
            }
        }
    }
    image.pixels.resize(grown.size() * 4);
    for (size_t i = 0; i < grown.size(); ++i) std::memset(&image.pixels[i * 4], grown[i], 4);
    return image;
}

}  // namespace

/// Reads the font for FreeType in blocks, and keeps the last few: a glyph is read in many small pieces near each other,
/// and again for each size and stroke.
class FontReader {
public:
    explicit FontReader(std::unique_ptr<OpenFile> file) : m_file(std::move(file)) {
        m_stream.size = m_file->size();
        // FreeType hands the stream back with this pointer in it, so the reader must stay at its
        // address for as long as the stream is used.
        m_stream.descriptor.pointer = this;
        m_stream.read = [](FT_Stream stream, unsigned long offset, unsigned char* into, unsigned long count) {
            return static_cast<FontReader*>(stream->descriptor.pointer)->read(offset, into, count);
        };
    }
    FontReader(const FontReader&) = delete;
    FontReader& operator=(const FontReader&) = delete;

    FT_Stream stream() { return &m_stream; }

private:
    static constexpr size_t kBlockSize = 4096, kBlocks = 16;
    struct Block {
        size_t start = SIZE_MAX, length = 0;
        uint64_t lastUse = 0;
        std::array<uint8_t, kBlockSize> bytes;
    };

    unsigned long read(size_t offset, uint8_t* into, size_t count);
    const Block& blockAt(size_t start);

    std::unique_ptr<OpenFile> m_file;
    FT_StreamRec m_stream{};
    std::vector<Block> m_blocks{kBlocks};
    uint64_t m_uses = 0;
};

unsigned long FontReader::read(size_t offset, uint8_t* into, size_t count) {
    // A count of 0 asks whether the offset lies in the file.
    if (count == 0) return offset > m_file->size() ? 1 : 0;
    if (count >= kBlockSize) return m_file->read(offset, into, count);
    size_t done = 0;
    while (done < count) {
        const size_t at = offset + done;
        // A piece may cross blocks: 200 bytes at 4000 come as 96 from the first block and 104 from
        // the next. Past the end of what a block holds, the loop stops, and the count returned is
        // short.
        const Block& block = blockAt(at / kBlockSize * kBlockSize);
        const size_t within = at - block.start;
        if (within >= block.length) break;
        const size_t piece = std::min(count - done, block.length - within);
        std::memcpy(into + done, block.bytes.data() + within, piece);
        done += piece;
    }
    return done;
}

const FontReader::Block& FontReader::blockAt(size_t start) {
    Block* chosen = &m_blocks.front();
    for (Block& block : m_blocks) {
        if (block.start == start) {
            chosen = &block;
            break;
        }
        // Leaves the block used longest ago as the one to refill; unfilled ones, still at 0, go
        // first. The reference returned holds its bytes only until the next call.
        if (block.lastUse < chosen->lastUse) chosen = &block;
    }
    if (chosen->start != start) {
        chosen->start = start;
        chosen->length = m_file->read(start, chosen->bytes.data(), kBlockSize);
    }
    chosen->lastUse = ++m_uses;
    return *chosen;
}

GlyphAtlas::GlyphAtlas() {
    if (std::unique_ptr<OpenFile> file = files().open(ENGINE_FONT_FILE))
        m_font = std::make_unique<FontReader>(std::move(file));
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = m_font ? m_font->stream() : nullptr;
    // FreeType returns 0 for success, and the first failure ends the chain. A null `m_face` then
    // tells advance() and render() to give empty results.
    if (!m_font || FT_Init_FreeType(&m_library) || FT_Open_Face(m_library, &source, 0, &m_face)) {
        logError("cannot read the font %s", ENGINE_FONT_FILE);
        m_face = nullptr;
    }
}

GlyphAtlas::~GlyphAtlas() {
    // The face goes first, as FT_Done_FreeType() would free it too. `m_font`, which holds the
    // stream, is a member and so outlives this body.
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
}

float GlyphAtlas::advance(char32_t code) {
    // A failure is stored as 0 and not tried again. Advances are in parts of the em: 1024 units of
    // 2048 give 0.5.
    const auto [entry, isNew] = m_advances.try_emplace(code, 0);
    FT_Fixed units = 0;
    if (isNew && m_face && !FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, code), FT_LOAD_NO_SCALE, &units))
        entry->second = float(units) / m_face->units_per_EM;
    return entry->second;
}

const Glyph& GlyphAtlas::glyph(char32_t code, int pixelSize, float spread) {
    // Quarter steps let nearby spreads share a glyph and fit the low 8 bits of the key: a spread
    // of 1.3 becomes 5, drawn as 1.25.
    const auto quarterPixels = std::clamp(std::lround(spread * 4), 0L, 63L);
    const uint64_t key = uint64_t(code) << 32 | uint64_t(pixelSize) << 8 | uint64_t(quarterPixels);
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) entry->second = render(code, pixelSize, quarterPixels / 4.f);
    return entry->second;
}

Glyph GlyphAtlas::render(char32_t code, int pixelSize, float spread) {
    if (!m_face || pixelSize < 1 || pixelSize > kLargestGlyph || FT_Set_Pixel_Sizes(m_face, 0, pixelSize) ||
        FT_Load_Char(m_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    const FT_GlyphSlot slot = m_face->glyph;
    const float thickening = std::min(spread, kMostThickening), growth = spread - thickening;
    thicken(slot->outline, thickening);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};
    const int margin = int(std::ceil(growth)) + 1;
    Glyph glyph = store(ink(slot->bitmap, growth, margin));
    // `bitmap_top` counts up from the baseline to the top row, so this finds the image's lower
    // edge: a top of 20, 24 rows and a margin of 1 give -5.
    glyph.bearing = {float(slot->bitmap_left - margin), float(slot->bitmap_top - int(slot->bitmap.rows) - margin)};
    return glyph;
}

Glyph GlyphAtlas::store(const Image& image) {
    if (m_shelfX + image.width > kPageWidth) {
        m_shelfY += std::exchange(m_shelfHeight, 0);
        m_shelfX = 0;
    }
    if (m_pages.empty() || m_shelfY + image.height > kPageHeight) {
        // Without pixels of its own: after a context loss the atlas starts afresh.
        auto& page = *m_pages.emplace_back(std::make_unique<Texture>(Image{kPageWidth, kPageHeight, {}}));
        page.m_handle = canvas().createInk(kPageWidth, kPageHeight);
        page.m_context = canvas().context();
        page.m_opaque = false;
        // This serves purge() as well: it empties `m_pages`, which forces a new page, and so fresh
        // shelves, at the next glyph. Older pages take no more glyphs.
        m_shelfX = m_shelfY = m_shelfHeight = 0;
    }
    Texture& page = *m_pages.back();
    canvas().uploadInk(page.handle(), m_shelfX, m_shelfY, image);
    const Rect source{float(m_shelfX), float(m_shelfY), float(image.width), float(image.height)};
    m_shelfX += image.width;
    m_shelfHeight = std::max(m_shelfHeight, image.height);
    return {&page, source, {}};
}

void GlyphAtlas::trim() {
    if (m_pages.size() > kMostPages) purge();
}

void GlyphAtlas::purge() {
    ++m_age;
    m_glyphs.clear();
    m_pages.clear();
}

GlyphAtlas& glyphAtlas() {
    static auto* instance = new GlyphAtlas;
    return *instance;
}

Ref<BitmapFont> BitmapFont::load(std::string_view file) {
    static auto& loaded = *new std::map<std::string, Ref<BitmapFont>, std::less<>>;
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    // The entry stays null if anything below fails, so a damaged font is tried only once, and
    // later calls return null straight away.
    Ref<BitmapFont>& font = loaded[std::string(file)];

    const std::optional<Element> root = Element::parseXml(files().read(file).value_or(""));
    const std::string* picture = root && root->number("line") > 0 ? root->find("picture") : nullptr;
    if (!picture) logError("missing or damaged font: %s", std::string(file).c_str());
    Ref<Texture> texture = picture ? pictures().texture(*picture) : nullptr;
    if (!texture) return nullptr;

    font = make<BitmapFont>(BitmapFont{std::move(texture), root->number("line"), {}});
    for (const Element& glyph : root->children) {
        // Clamped before the cast, as converting a float outside the range of char32_t is
        // undefined; 1114111 is the last Unicode code point.
        font->cells[char32_t(std::clamp(glyph.number("code"), 0.f, 1114111.f))] = {
            {glyph.number("x"), glyph.number("y"), glyph.number("w"), glyph.number("h")}, glyph.number("advance")};
    }
    return font;
}

}  // namespace engine
