// Where a picture is clear and where it is opaque, in small tiles, so that drawing can skip what would not show.
#pragma once

#include "engine/Picture.h"

namespace engine {

/// Pixels laid out as an `Image` holds them, wherever they are kept.
struct PixelsView {
    int width = 0, height = 0;
    const uint8_t* pixels = nullptr;

    static PixelsView of(const Image& image) { return {image.width, image.height, image.pixels.data()}; }
};

class Coverage {
public:
    /// Tiles from `first` up to `end`, along one axis.
    struct Span {
        int first, end;
    };
    /// How many tiles have a pixel that is not clear, and how many one that is not opaque.
    struct Count {
        uint16_t inked = 0, gappy = 0;
    };
    /// In pixels. The counts of a larger area could overflow.
    static constexpr float kLargestSide = 1000;

    explicit Coverage(const PixelsView& image);
    /// Of a picture whose every pixel is known to be opaque.
    static Coverage opaque(int width, int height);

    /// The tiles between those pixel edges, given in either order. Never none.
    Span columns(float from, float to) const { return span(from, to, m_columns); }
    Span rows(float from, float to) const { return span(from, to, m_rows); }

    /// Whether every pixel is opaque.
    bool isOpaque() const { return m_opaque; }

    Count count(Span columns, Span rows) const {
        const Count *above = &m_sums[rows.first * (m_columns + 1)], *below = &m_sums[rows.end * (m_columns + 1)];
        const auto sum = [&](uint16_t Count::*kind) {
            return uint16_t(below[columns.end].*kind - below[columns.first].*kind - above[columns.end].*kind +
                            above[columns.first].*kind);
        };
        return {sum(&Count::inked), sum(&Count::gappy)};
    }

private:
    static constexpr int kTileSide = 4;

    Coverage(int width, int height);

    static Span span(float from, float to, int tiles) {
        const auto tileAt = [&](float pixel) { return int(std::clamp(pixel / kTileSide, 0.f, tiles - 1.f)); };
        return {tileAt(std::min(from, to)), tileAt(std::max(from, to)) + 1};
    }

    int m_columns, m_rows;
    bool m_opaque = true;
    /// For each corner of a tile, the count of all tiles above and to the left of it.
    std::vector<Count> m_sums;
};

}  // namespace engine
