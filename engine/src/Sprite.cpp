/*
 * Draws pictures as nine-slices, and bars as cropped pictures. Sprite::draw() picks between
 * drawFrame(), which splits each axis with Slices, cuts the pieces to a crop box and sends up to
 * nine quads, and drawShaken(), which draws a grid with displaced inner corners. Bar::draw() hands
 * drawFrame() a smaller crop, so its picture is uncovered rather than squeezed. The last two
 * functions draw nodes into an image or a frame.
 */
#include "engine/Sprite.h"

#include <random>

#include "Canvas.h"
#include "engine/Layout.h"

namespace engine {
namespace {

/// One axis of a nine-slice: where its three pieces lie on the screen and in the texture.
struct Slices {
    struct Piece {
        float at, length, source, sourceLength;
    };

    /// `near` and `far` are the borders in pixels, at the source's start and end. `sourceLength` may be negative.
    Slices(float at, float length, float source, float sourceLength, float near, float far) {
        // Borders are turned from pixels into screen units, or shrunk further where they do not
        // fit: a length of 10 with borders 8 and 12 at scale 1 gives 0.5, so 4 and 6. Without
        // borders the division is avoided.
        const float fit = std::min(1 / pictures().scale(), near + far > 0 ? length / (near + far) : 1);
        // A negative length walks the source backwards: source 64, length -64 and borders 8 and 12
        // give 64, 56, 12, 0.
        const float way = sourceLength < 0 ? -1 : 1;
        edges = {at, at + near * fit, at + length - far * fit, at + length};
        sources = {source, source + near * way, source + sourceLength - far * way, source + sourceLength};
    }

    /// What is left of piece `i` between `from` and `to`.
    Piece cut(size_t i, float from, float to) const {
        from = std::max(from, edges[i]);
        to = std::min(to, edges[i + 1]);
        // This also catches pieces of no width, which would divide by zero below.
        if (to <= from) return {};
        const float rate = (sources[i + 1] - sources[i]) / (edges[i + 1] - edges[i]);
        return {from, to - from, sources[i] + (from - edges[i]) * rate, (to - from) * rate};
    }

    std::array<float, 4> edges, sources;
};

}  // namespace

Sprite::Sprite(Frame frame) {
    setAnchor(kCentre);
    setFadesChildren(false);
    setFrame(std::move(frame));
}

void Sprite::setFrame(Frame frame) {
    m_frame = std::move(frame);
    // Node::setSize() is called directly, as Sprite::setSize() would mark the size as the sprite's
    // own, and later pictures would no longer change it.
    if (!m_hasOwnSize) Node::setSize(m_frame.size());
}

void Sprite::setSize(Size size) {
    m_hasOwnSize = true;
    Node::setSize(size);
}

void Sprite::configure(Properties& properties) {
    if (Frame frame; properties.read("picture", frame)) setFrame(std::move(frame));
    properties.read("fit", m_keepsShape);
    properties.read("flip-x", m_flipX);
    properties.read("flip-y", m_flipY);
    properties.read("blend", m_blend, {"normal", "add"});
    Node::configure(properties);
}

void Sprite::draw(Canvas& canvas) {
    // drawShaken() relies on this check of the frame, since it has none of its own.
    if (m_frame && m_shake.range > 0) return drawShaken(canvas);
    drawFrame(canvas, m_frame, color(), localBox());
}

void Sprite::drawFrame(Canvas& canvas, const Frame& frame, Color tint, const Rect& crop) const {
    if (!frame || frame.pixels.empty()) return;
    const Rect& pixels = frame.pixels;
    Rect box = localBox();
    if (m_keepsShape) {
        // The smaller ratio wins: a picture of 50 by 20 in a box of 100 by 60 becomes 100 by 40 at
        // y 10.
        const float fit = std::min(box.width / pixels.width, box.height / pixels.height);
        const Size fitted{pixels.width * fit, pixels.height * fit};
        box = {(box.width - fitted.width) / 2, (box.height - fitted.height) / 2, fitted.width, fitted.height};
    }

    // Texture rows run downward, so upright means from the frame's last row back to its first.
    const auto& [left, top, right, bottom] = frame.slice;
    // Mirroring starts at the far edge with a negative length and swaps the borders, so each
    // border stays with its side of the picture.
    const Slices across = m_flipX ? Slices(box.x, box.width, pixels.right(), -pixels.width, right, left)
                                  : Slices(box.x, box.width, pixels.x, pixels.width, left, right);
    const Slices up = m_flipY ? Slices(box.y, box.height, pixels.y, pixels.height, top, bottom)
                              : Slices(box.y, box.height, pixels.top(), -pixels.height, bottom, top);
    for (size_t row = 0; row < 3; ++row) {
        const Slices::Piece y = up.cut(row, crop.y, crop.top());
        for (size_t column = 0; column < 3 && y.length > 0; ++column) {
            const Slices::Piece x = across.cut(column, crop.x, crop.right());
            if (x.length <= 0) continue;
            // The source is turned back to run down the texture: an upright piece going from row
            // 32 to 0 becomes y 0 with height 32, while a flipped one gets a negative height.
            canvas.quad(*frame.texture, {x.source, y.source + y.sourceLength, x.sourceLength, -y.sourceLength},
                        Rect{x.at, y.at, x.length, y.length}, tint, 1, m_blend);
        }
    }
}

void Sprite::drawShaken(Canvas& canvas) const {
    static unsigned drawing = 0;
    ++drawing;
    const auto [columns, rows, range] = m_shake;
    const auto corner = [&](int column, int row) {
        std::minstd_rand jitter(drawing * 7919 + unsigned(column * 131 + row) * 104729 +
                                1);  // alike for all four cells
        jitter.discard(2);
        std::uniform_real_distribution<float> within(-range, range);
        // Corners on the outline stay put, so a grid with a single row or column does not shake at
        // all.
        const bool inner = column > 0 && column < columns && row > 0 && row < rows;
        return size().at({float(column) / columns, float(row) / rows}) +
               (inner ? Point{within(jitter), within(jitter)} : Point{});
    };
    const Size cell{m_frame.pixels.width / columns, m_frame.pixels.height / rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rows count from the bottom on the screen but from the top in the texture.
            const Rect source =
                m_frame.part({column * cell.width, (rows - 1 - row) * cell.height, cell.width, cell.height}).pixels;
            canvas.quad(*m_frame.texture, source,
                        Canvas::Corners{corner(column, row), corner(column + 1, row), corner(column, row + 1),
                                        corner(column + 1, row + 1)},
                        color(), 1, m_blend);
        }
    }
}

void Bar::setGrowth(Point origin, Point rate) {
    m_origin = origin;
    m_rate = rate;
}

void Bar::configure(Properties& properties) {
    Sprite::configure(properties);
    if (float percent; properties.read("percent", percent)) setPercent(percent);
}

void Bar::draw(Canvas& canvas) {
    // At 25 percent and a rate of {1, 0} the hidden share is {0.75, 0}: a quarter of the width
    // shows, at the left for an origin x of 0, at the right for 1.
    const Point hidden = m_rate * (1 - m_percent / 100);
    const Point corner = size().at({m_origin.x * hidden.x, m_origin.y * hidden.y});
    const Point extent = size().at({1 - hidden.x, 1 - hidden.y});
    drawFrame(canvas, frame(), color(), {corner.x, corner.y, extent.x, extent.y});
}

Image renderToImage(Size size, std::initializer_list<Node*> nodes) {
    const float scale = pictures().scale();
    return canvas().drawToImage(size, {std::round(size.width * scale), std::round(size.height * scale)}, 0, [&] {
        for (Node* node : nodes) node->drawTree(canvas(), {}, 1);
    });
}

Frame renderToFrame(Size size, std::initializer_list<Node*> nodes) {
    Image image = renderToImage(size, nodes);
    return image.pixels.empty() ? Frame() : Frame(make<Texture>(std::move(image)));
}

}  // namespace engine
