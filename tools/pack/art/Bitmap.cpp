#include "Bitmap.h"

#include <librsvg/rsvg.h>

#include "Value.h"

namespace pack::art {

using namespace templates;

Bitmap::Bitmap(int width, int height)
    : width(width),
      height(height),
      pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Bitmap::drawSvg(const std::string& svg, double scale) {
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface()));
    cairo_scale(pen.get(), scale, scale);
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
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(pen.get(), source.surface(), x, y);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(pen.get(), x - border, y - border, source.width + 2 * border, source.height + 2 * border);
    cairo_fill(pen.get());
}

std::string Bitmap::png() const {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

}  // namespace pack::art
