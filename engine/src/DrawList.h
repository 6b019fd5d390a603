// The quads of one picture, reduced to the least work that gives the same pixels: what is clear or lies under something
// opaque is cut away, and quads that do not overlap change places to share a batch. All measures are in pixels.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "Coverage.h"
#include "engine/Sprite.h"

namespace engine {

/// The edges of an upright box.
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Edges around(const std::array<Point, 4>& points) {
        const auto& [a, b, c, d] = points;
        return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
                std::max({a.y, b.y, c.y, d.y})};
    }

    bool operator==(const Edges&) const = default;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    bool empty() const { return !(right > left && top > bottom); }
    Edges within(const Edges& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

/// What the cells of the drawing grid hold of a large quad of a texture, found cell by cell as they come to show. A
/// quad that stays where it is, as most do from one frame to the next, asks its texture's coverage only once.
struct InkCells {
    /// One bit for each cell in a row of the grid.
    using Row = uint32_t;
    static constexpr int kColumns = 32, kRows = 40;

    /// What fixes the cells and what they hold: the pass's size in pixels, the quad's box in it and its source.
    struct Place {
        Edges whole, box, source;
        bool isFiltered = false;

        bool operator==(const Place&) const = default;
    };

    Place place;
    /// The last pass that asked for it; none for a slot that holds nothing yet.
    uint64_t lastUse = 0;
    /// Cells whose ink has been found; of those, where the quad has ink, and where it hides what lies under it.
    std::array<Row, kRows> known{}, inked{}, opaque{};
};
/// The places where a texture was drawn last, kept in slots that are reused, so that a quad that moves in every frame
/// costs no allocation.
using InkPlaces = std::array<InkCells, 16>;

/// A texture that has been uploaded.
struct GpuTexture {
    unsigned handle = 0;
    /// The size of a pixel in texture coordinates.
    Point texel;
    /// None for one whose pixels change.
    std::optional<Coverage> coverage;
    bool isFiltered = true;
    /// White ink of one byte a pixel, such as a page of glyphs.
    bool isInk = false;

    /// Set for one that can be read from its file again.
    Texture* reloadable = nullptr;
    /// The last pass that drew it, and the time of that pass.
    uint64_t lastUse = 0;
    double lastSeconds = 0;
    /// The scene that the last pass to draw it drew.
    const void* lastScene = nullptr;
    /// For a texture with coverage, once it is drawn large.
    std::unique_ptr<InkPlaces> inkAt = nullptr;
};

class DrawList {
public:
    /// In the order bottom left, bottom right, top left, top right.
    using Corners = std::array<Point, 4>;
    using Rgba = std::array<uint8_t, 4>;

    struct Paint {
        GpuTexture* texture;
        Rgba color;
        Blend blend;
    };
    struct Vertex {
        Point position;
        Point source;
        Rgba color;
    };
    struct Batch {
        GpuTexture* texture;
        Blend blend;
        /// Not where each pixel shows exactly one of the texture's.
        bool isFiltered;
        /// Empty for none.
        Edges scissor;
        size_t firstQuad = 0, quadCount = 0;
    };

    void begin(Size pixels);
    /// `source` holds the places in the texture that lie on the quad's edges. `clip` must be on whole pixels.
    void add(const Corners& corners, const Edges& source, const Edges& clip, const Paint& paint);
    /// How many have been added so far: one for each call that did not find the quad clipped away.
    size_t added() const { return m_added.size(); }
    /// Until `finish`, for a quad whose texture was not yet known to be opaque when it was added.
    void setBlend(size_t quad, Blend blend) { m_added[quad].paint.blend = blend; }
    void finish();

    std::span<const Batch> batches() const { return m_batches; }
    /// Four for each quad.
    const Vertex* vertices() const { return m_vertices.data(); }
    /// Whether nothing shows of what was there before.
    bool coversAll() const;
    /// Whether what was there before keeps its alpha where it is drawn over, or has it raised: nothing takes alpha
    /// away or puts in its own, but for opaque pictures drawn in full.
    bool keepsAlpha() const;

private:
    /// One bit for each cell in a row of the grid that is laid over the picture.
    using Row = InkCells::Row;
    static constexpr int kColumns = InkCells::kColumns, kRows = InkCells::kRows;
    static constexpr int kUpright = -1;

    struct Cells {
        int left, bottom, endColumn, endRow;
    };
    struct Quad {
        Edges box, source;
        Paint paint;
        bool isFiltered;
        /// An index into `m_turned`. The box is then merely around it.
        int turned = kUpright;
        size_t batch = 0;

        /// What lies in that part of an upright quad's box.
        Quad part(const Edges& inside) const;
        bool isLarge() const;
    };
    struct Turned {
        Corners corners;
        Edges scissor;
    };

    Cells cellsOf(const Edges& box) const;
    void keepWhatShows(const Quad& quad);
    void keepInk(const Quad& quad, const Cells& cells);
    void keepCells(const Quad& quad, const Cells& cells, std::array<Row, kRows>& wanted);
    void chooseBatch(Quad& quad);
    void writeVertices(const Quad& quad, Vertex* vertices) const;
    InkCells& inkAt(GpuTexture& texture, const InkCells::Place& place) const;

    Edges m_whole;
    Size m_cell;
    uint64_t m_pass = 0;
    std::vector<Quad> m_added;
    std::vector<Turned> m_turned;
    /// Front to back.
    std::vector<Quad> m_kept;
    std::array<Row, kRows> m_hidden;
    /// For each cell, the last batch that draws in it.
    std::array<std::array<int16_t, kColumns>, kRows> m_lastBatch;
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
};

}  // namespace engine
