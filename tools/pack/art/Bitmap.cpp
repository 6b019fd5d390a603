/*
 * Draws SVG text onto a Cairo surface, copies one bitmap into another, and encodes the pixels as
 * PNG by hand. For a PNG the colours are freed of their alpha, the rows are filtered, compressed
 * by deflate() and framed by pngChunk(). Copies of a Bitmap share one surface, so drawing on one
 * shows in the other.
 */
#include "Bitmap.h"

#include <libdeflate.h>
#include <librsvg/rsvg.h>

#include <cstring>

#include "Value.h"

namespace pack::art {
namespace {

using namespace std::string_literals;

std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const std::string& name, const std::string& data) {
    const std::string checked = name + data;
    // The length counts the data alone, while the checksum covers the name as well.
    return bigEndian(data.size()) + checked + bigEndian(libdeflate_crc32(0, checked.data(), checked.size()));
}

std::string deflate(const std::string& bytes) {
    constexpr int kLevel = 6;
    const Owned<libdeflate_compressor, libdeflate_free_compressor> packer(libdeflate_alloc_compressor(kLevel));
    // The bound is the largest size that the result can have, so the buffer suffices; the resize
    // then cuts it to the true length.
    std::string packed(libdeflate_zlib_compress_bound(packer.get(), bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(packer.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

/// Cairo's colours are multiplied by their alpha, and those of a PNG are not.
std::array<uint8_t, 4> straightRgba(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        // Half the alpha is added to round to the nearest value: 64 stored at alpha 128 gives
        // (16320 + 64) / 128 = 128. At alpha 0 there is no colour to recover and nothing to divide
        // by.
        return uint8_t(alpha ? ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha : 0);
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

using namespace templates;

Bitmap::Bitmap(int width, int height)
    : width(width),
      height(height),
      pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Bitmap::drawSvg(const std::string& svg, double scale) {
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface()));
    cairo_scale(pen.get(), scale, scale);
    // The viewport is in units before scaling, so the division makes the drawing fill the bitmap:
    // 200 pixels at scale 2 are 100 units.
    const RsvgRectangle viewport{0, 0, width / scale, height / scale};
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (document && rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error)) return;
    const Owned<GError, g_error_free> failure(error);
    throw BadValue(failure ? failure->message : "cannot be drawn");
}

void Bitmap::paste(const Bitmap& source, int x, int y, int border) {
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface()));
    // Replaces what is there, alpha included; the default operator would blend with it.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(pen.get(), source.surface(), x, y);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(pen.get(), x - border, y - border, source.width + 2 * border, source.height + 2 * border);
    cairo_fill(pen.get());
}

std::string Bitmap::png() const {
    constexpr char kUpFilter = 2;
    // Cairo may still hold back drawing, which must reach memory before the pixels are read
    // directly.
    cairo_surface_flush(surface());
    const unsigned char* data = cairo_image_surface_get_data(surface());
    if (!data) throw std::runtime_error(cairo_status_to_string(cairo_surface_status(surface())));

    std::string rows;
    // PNG takes the row above the first as zeros, which is what these elements start with.
    std::vector<std::array<uint8_t, 4>> above(width);
    // A row in memory may be longer than its pixels, so the step is the stride and not width * 4.
    for (int y = 0; y < height; ++y, data += cairo_image_surface_get_stride(surface())) {
        rows += kUpFilter;
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            std::memcpy(&argb, data + x * sizeof argb, sizeof argb);
            const std::array<uint8_t, 4> pixel = straightRgba(argb);
            // The difference wraps at 256, as the filter expects: 3 after 5 is stored as 254.
            for (size_t i = 0; i < pixel.size(); ++i) rows += char(pixel[i] - above[x][i]);
            above[x] = pixel;
        }
    }
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    const std::string kEightBitRgba = "\x08\x06\0\0\0"s;
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + kEightBitRgba) +
           pngChunk("IDAT", deflate(rows)) + pngChunk("IEND", "");
}

}  // namespace pack::art
