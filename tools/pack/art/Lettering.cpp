/*
 * Sets text with Pango on a cairo surface and reads back either its outlines or its pixels. A
 * Setting lays the text out once and keeps the measured size, which the functions below use to
 * centre, shrink or check it. Words are set at one large size and scaled by arithmetic, while
 * emoji are drawn at the size of their bitmaps and encoded as PNG.
 */
#include "Lettering.h"

#include <pango/pangocairo.h>

#include "Bitmap.h"
#include "Value.h"

namespace pack::art {

using namespace templates;

namespace {

constexpr const char* kTextFont = "WenQuanYi Micro Hei";
constexpr const char* kEmojiFont = "Noto Color Emoji";

/// Text is set large, and its outlines scaled, so that rounding to pixels plays no part.
constexpr double kSettingSize = 256;

/// The emoji font holds bitmaps of 136 by 128 pixels, made for this size.
constexpr double kEmojiSize = 109;
constexpr int kEmojiSide = 136;

void requireUtf8(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw BadValue("the text is not UTF-8");
}

// Text laid out and measured, ready to be drawn with the pen. The side is that of the square
// bitmap behind it: outlines and widths need no pixels, so their callers pass 1.
class Setting {
public:
    Setting(std::string text, const char* family, double size, double spacing, int side) : bitmap(side, side) {
        requireUtf8(text);
        for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(family));
        // An absolute size is in device units, so the screen resolution that Pango assumes does
        // not change it.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // The list takes over the new attribute, which is why that one has no owner of its own
        // here.
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(pango_units_from_double(spacing)));
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        // Without this check, a character that the fonts lack would be drawn as a box with its
        // code.
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw BadValue("no font can draw " + text);
        pango_layout_get_pixel_size(layout.get(), &width, &height);
    }

    // The order of these members matters: the pen is made from the bitmap and the layout from the
    // pen, and they are destroyed in reverse.
    Bitmap bitmap;
    Owned<cairo_t, cairo_destroy> pen{cairo_create(bitmap.surface())};
    Owned<PangoLayout, g_object_unref> layout{pango_cairo_create_layout(pen.get())};
    int width = 0;
    int height = 0;
};

}  // namespace

// Outlines come out in setting units, with the origin at the top left of the layout. They are
// moved so that the anchor and the middle height lie at 0, scaled, slanted, and then moved to x
// and y.
std::string textPath(const std::string& text, const TextStyle& style) {
    if (style.size <= 0) throw BadValue("the size must be above 0");
    double scale = style.size / kSettingSize;
    // Spacing is given at the final size, so it is enlarged before setting. At size 16 the scale
    // is 0.0625, and a spacing of 1 is set as 16.
    const Setting setting(text, kTextFont, kSettingSize, style.spacing / scale, 1);
    // Shrinks height and spacing along with the width. A width of 3200 at scale 0.0625 is 200;
    // with a limit of 100 the scale becomes 0.03125.
    if (style.widest > 0 && setting.width * scale > style.widest) scale = style.widest / setting.width;
    pango_cairo_layout_path(setting.pen.get(), setting.layout.get());
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(setting.pen.get()));

    std::string data;
    // Cairo stores a header followed by its points, and length counts both: 4 for a curve, 1 for a
    // closing step. The header types run from 0 to 3 in the order move, line, curve, close, which
    // the letters follow.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        for (int k = 1; k < path->data[i].header.length; ++k) {
            const double x = (path->data[i + k].point.x - style.anchor * setting.width) * scale;
            const double y = (path->data[i + k].point.y - setting.height / 2.0) * scale;
            // Above the middle y is negative, so a positive slant leans the top to the right:
            // slant 0.2 at y -10 moves a point by 2.
            data += fromNumber(style.x + x - style.slant * y) + " " + fromNumber(style.y + y) + " ";
        }
    }
    return data;
}

double textWidth(const std::string& text, double size) {
    return Setting(text, kTextFont, kSettingSize, 0, 1).width * size / kSettingSize;
}

std::string emojiImage(const std::string& text) {
    const Setting setting(text, kEmojiFont, kEmojiSize, 0, kEmojiSide);
    // Several emoji side by side are wider than one bitmap. One pixel over is accepted, and left
    // is then (136 - 137) / 2, which rounds to 0.
    if (setting.width > kEmojiSide + 1) throw BadValue(text + " is not one emoji");
    const int left = (kEmojiSide - setting.width) / 2, top = (kEmojiSide - setting.height) / 2;  // on whole pixels
    cairo_move_to(setting.pen.get(), left, top);
    pango_cairo_show_layout(setting.pen.get(), setting.layout.get());
    const std::string png = setting.bitmap.png();
    const Owned<gchar, g_free> encoded(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

// Splits by code point, so an emoji joined from several gives several entries. The check must come
// first, because g_utf8_next_char trusts the first byte of a character and could step past the end
// of malformed text.
std::vector<Character> charactersOf(const std::string& text) {
    requireUtf8(text);
    std::vector<Character> characters;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        characters.push_back({std::string(at, static_cast<const char*>(g_utf8_next_char(at))), g_utf8_get_char(at)});
    return characters;
}

}  // namespace pack::art
