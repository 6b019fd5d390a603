// Pixels, drawn by Cairo.
#pragma once

#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace pack::art {

/// An object of a C library, given back through `release`.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

class Bitmap {
public:
    Bitmap(int width, int height);

    /// Throws BadValue.
    void drawSvg(const std::string& svg, double scale);

    /// Copies `source` to (x, y), and repeats its edge pixels for `border` more on each side.
    void paste(const Bitmap& source, int x, int y, int border);

    /// Of the one kind that the engine reads quickly: RGBA, each row as its difference from the row above.
    std::string png() const;
    cairo_surface_t* surface() const { return pixels.get(); }

private:
    int width;
    int height;
    std::shared_ptr<cairo_surface_t> pixels;
};

}  // namespace pack::art
