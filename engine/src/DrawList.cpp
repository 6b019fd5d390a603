/*
 * Turns the quads of one pass into batches of vertices. begin() lays a grid over the picture, and
 * add() collects clipped quads back to front, with blends open to change until finish(). That
 * walks front to back, marking covered cells in m_hidden and keeping only what shows; then back to
 * front, giving each part a batch no earlier than what it covers; then front to back again to
 * write vertices. batches(), vertices() and coversAll() hold good only after it. What a large quad
 * holds in each cell is cached with its texture from pass to pass.
 */
#include "DrawList.h"

#include <bit>
#include <limits>

namespace engine {
namespace {

/// What rounding leaves of a difference that is meant to be none.
constexpr float kSlack = 1.f / 256;
/// Filling a smaller quad costs less than cutting it up, or than a batch of its own.
constexpr float kLargeArea = 64 * 64;
/// A software rasteriser shades squares of this side, so cuts between them cost nothing twice.
constexpr int kBlockSide = 4;

bool isNear(float a, float b) {
    return std::abs(a - b) < kSlack;
}

bool isWhole(float value) {
    const float size = std::abs(value);
    return size < float(1 << 20) && isNear(size, float(int(size + 0.5f)));
}

/// Whether, along one axis, the middle of each pixel falls on the middle of one of the texture's.
bool mapsExactly(float from, float to, float sourceFrom, float sourceTo) {
    // The scale must be 1 and the shift whole. For a mirrored source the sum counts instead: a box
    // from 10 to 20 that shows 10 to 0 puts the pixel middle 10.5 on 9.5, which is a middle too.
    return isNear(std::abs(sourceTo - sourceFrom), to - from) &&
           isWhole(sourceTo > sourceFrom ? from - sourceFrom : from + sourceFrom);
}

// Sets the bits from `first` up to, but not including, `end`: bits(2, 5) is 0b11100. The shift
// needs 64 bits for an `end` of 32, a full row.
uint32_t bits(int first, int end) {
    return uint32_t((uint64_t{1} << end) - (uint64_t{1} << first));
}

}  // namespace

DrawList::Quad DrawList::Quad::part(const Edges& inside) const {
    // Negative for a mirrored source. Each edge is worked out from its own side, so one that is
    // not cut keeps its source place exactly. A box from 0 to 100 that shows 50 to 0, cut to 20 to
    // 40, shows 40 to 30.
    const float across = source.width() / box.width(), up = source.height() / box.height();
    Quad part = *this;
    part.box = inside;
    part.source = {source.left + (inside.left - box.left) * across, source.bottom + (inside.bottom - box.bottom) * up,
                   source.right + (inside.right - box.right) * across, source.top + (inside.top - box.top) * up};
    return part;
}

bool DrawList::Quad::isLarge() const {
    return box.width() * box.height() >= kLargeArea;
}

void DrawList::begin(Size pixels) {
    ++m_pass;
    m_whole = {0, 0, pixels.width, pixels.height};
    // Rounded up to whole blocks, so the grid may reach past the picture: a width of 1080 gives
    // cells of 36, and only 30 of the 32 columns are used.
    m_cell = {std::ceil(pixels.width / (kColumns * kBlockSide)) * kBlockSide,
              std::ceil(pixels.height / (kRows * kBlockSide)) * kBlockSide};
    m_added.clear();
    m_turned.clear();
}

void DrawList::add(const Corners& corners, const Edges& source, const Edges& clip, const Paint& paint) {
    const auto& [first, beside, above, last] = corners;
    Quad quad{{first.x, first.y, last.x, last.y}, source, paint, true};

    if (!(isNear(first.y, beside.y) && isNear(above.y, last.y) && isNear(first.x, above.x) &&
          isNear(beside.x, last.x))) {
        const Edges around = Edges::around(corners);
        quad.box = around.within(clip);
        if (quad.box.empty()) return;
        quad.turned = int(m_turned.size());
        // Batches are shared only between equal scissors, so one is set only where the clip really
        // cuts this box and is not simply the whole picture.
        m_turned.push_back({corners, quad.box == around || clip == m_whole ? Edges{} : clip});
        return m_added.push_back(quad);
    }

    Edges& box = quad.box;
    if (box.left > box.right) std::swap(box.left, box.right), std::swap(quad.source.left, quad.source.right);
    if (box.bottom > box.top) std::swap(box.bottom, box.top), std::swap(quad.source.bottom, quad.source.top);
    const Edges inside = box.within(clip);
    if (inside.empty()) return;
    const bool isOnePixel = paint.texture->texel == Point{1, 1};
    quad.isFiltered = !isOnePixel && !(mapsExactly(box.left, box.right, quad.source.left, quad.source.right) &&
                                       mapsExactly(box.bottom, box.top, quad.source.bottom, quad.source.top));
    m_added.push_back(inside == box ? quad : quad.part(inside));
}

void DrawList::finish() {
    const Cells all = cellsOf(m_whole);
    // Cells beyond the picture count as hidden from the start, so that nothing is kept for them
    // and coversAll() can compare whole rows.
    for (int row = 0; row < kRows; ++row) m_hidden[row] = row < all.endRow ? ~bits(0, all.endColumn) : ~Row{};
    m_kept.clear();
    for (auto quad = m_added.rbegin(); quad != m_added.rend(); ++quad) keepWhatShows(*quad);

    m_batches.clear();
    m_lastBatch = {};
    for (auto quad = m_kept.rbegin(); quad != m_kept.rend(); ++quad) chooseBatch(*quad);

    // Each batch is filled from its end, as the quads come front to back.
    size_t end = 0;
    for (Batch& batch : m_batches) batch.firstQuad = end += batch.quadCount;
    m_vertices.resize(std::max(m_vertices.size(), end * 4));
    // `firstQuad` begins as the end of its batch and comes down to its start: batches of 3 and 2
    // quads begin at 3 and 5 and finish at 0 and 3.
    for (const Quad& quad : m_kept) writeVertices(quad, &m_vertices[--m_batches[quad.batch].firstQuad * 4]);
}

bool DrawList::keepsAlpha() const {
    return std::ranges::none_of(m_added, [](const Quad& quad) {
        const Paint& paint = quad.paint;
        const std::optional<Coverage>& coverage = paint.texture->coverage;
        return paint.blend == Blend::Masked ||
               (paint.blend == Blend::Replace && !(paint.color[3] == kOpaque && coverage && coverage->isOpaque()));
    });
}

bool DrawList::coversAll() const {
    return std::ranges::all_of(m_hidden, [](Row row) { return row == ~Row{}; });
}

DrawList::Cells DrawList::cellsOf(const Edges& box) const {
    // The slack keeps a box that ends on a cell's edge out of the next cell: with cells of 36, a
    // box from 36 to 72 takes column 1 alone.
    return {int(box.left / m_cell.width), int(box.bottom / m_cell.height),
            std::min(int((box.right - kSlack) / m_cell.width) + 1, kColumns),
            std::min(int((box.top - kSlack) / m_cell.height) + 1, kRows)};
}

void DrawList::keepWhatShows(const Quad& quad) {
    const Cells cells = cellsOf(quad.box);
    Row open = 0;
    for (int row = cells.bottom; row < cells.endRow; ++row) open |= ~m_hidden[row];
    if (!(open & bits(cells.left, cells.endColumn))) return;

    const auto cellFits = [](float cell, float source, float box) {
        return cell * std::abs(source) < box * Coverage::kLargestSide;
    };
    const bool canBeCut = quad.turned == kUpright && quad.isLarge() && quad.paint.texture->coverage &&
                          quad.paint.blend != Blend::Masked &&
                          cellFits(m_cell.width, quad.source.width(), quad.box.width()) &&
                          cellFits(m_cell.height, quad.source.height(), quad.box.height());
    canBeCut ? keepInk(quad, cells) : m_kept.push_back(quad);
}

/// Keeps the cells in which it has ink and is not hidden, and hides those that it fills.
void DrawList::keepInk(const Quad& quad, const Cells& cells) {
    const Coverage& coverage = *quad.paint.texture->coverage;
    const Edges& box = quad.box;
    // Filtering reaches half a pixel further. Without it, the pixels beyond the edge play no part.
    const float reach = quad.isFiltered ? 0.5f : -kSlack * 4;
    const Point rate{quad.source.width() / box.width(), quad.source.height() / box.height()};
    // A positive reach must widen the span at both ends, so the sign turns where the source runs
    // backwards: 40 to 30 with a reach of 0.5 becomes 40.5 to 29.5.
    const Point margin{rate.x < 0 ? -reach : reach, rate.y < 0 ? -reach : reach};

    std::array<Coverage::Span, kColumns> tiles;
    Row filledColumns = 0;
    for (int column = cells.left; column < cells.endColumn; ++column) {
        const float left = column * m_cell.width, right = std::min(left + m_cell.width, m_whole.right);
        const auto sourceAt = [&](float x) { return quad.source.left + (x - box.left) * rate.x; };
        tiles[column] = coverage.columns(sourceAt(std::max(left, box.left)) - margin.x,
                                         sourceAt(std::min(right, box.right)) + margin.x);
        // The box can hide only those columns that it spans in full. The last cell ends with the
        // picture, so reaching the picture's edge is enough there.
        filledColumns |= Row{box.left < left + kSlack && box.right > right - kSlack} << column;
    }

    // What replaces what lies under it has ink, and hides it, wherever it is drawn.
    const bool replaces = quad.paint.blend == Blend::Replace;
    const bool mayHide = quad.paint.blend == Blend::Normal && quad.paint.color[3] == kOpaque;
    InkCells* const ink =
        replaces ? nullptr : &inkAt(*quad.paint.texture, {m_whole, box, quad.source, quad.isFiltered});

    std::array<Row, kRows> wanted{};
    for (int row = cells.bottom; row < cells.endRow; ++row) {
        const float bottom = row * m_cell.height, top = std::min(bottom + m_cell.height, m_whole.top);
        const Row open = bits(cells.left, cells.endColumn) & ~m_hidden[row];
        Row inked = open, solid = open;
        if (ink) {
            // Counts only cells that are open and not yet counted for this place; the others wait
            // for a pass in which they come to show.
            if (const Row unknown = open & ~ink->known[row]) {
                const auto sourceAt = [&](float y) { return quad.source.bottom + (y - box.bottom) * rate.y; };
                const Coverage::Span rows = coverage.rows(sourceAt(std::max(bottom, box.bottom)) - margin.y,
                                                          sourceAt(std::min(top, box.top)) + margin.y);
                for (Row rest = unknown; rest; rest &= rest - 1) {
                    const int column = std::countr_zero(rest);
                    const Coverage::Count count = coverage.count(tiles[column], rows);
                    ink->inked[row] |= Row{count.inked > 0} << column;
                    ink->opaque[row] |= Row{count.gappy == 0} << column;
                }
                ink->known[row] |= unknown;
            }
            inked = ink->inked[row] & open;
            // The slot's place says nothing of colour or blend, so a translucent quad shares the
            // same counts and is kept from hiding anything here.
            solid = mayHide ? ink->opaque[row] & open : 0;
        }
        wanted[row] = inked;
        if (box.bottom < bottom + kSlack && box.top > top - kSlack) m_hidden[row] |= solid & filledColumns;
    }
    keepCells(quad, cells, wanted);
}

/// The slot of that place, or the one used longest ago, emptied for it.
InkCells& DrawList::inkAt(GpuTexture& texture, const InkCells::Place& place) const {
    if (!texture.inkAt) texture.inkAt = std::make_unique<InkPlaces>();
    InkPlaces& slots = *texture.inkAt;
    // A `lastUse` of 0 marks an unused slot: it never matches, and min_element takes it before the
    // used ones.
    auto slot = std::ranges::find_if(slots, [&](const InkCells& ink) { return ink.lastUse && ink.place == place; });
    if (slot == slots.end()) {
        slot = std::ranges::min_element(slots, {}, &InkCells::lastUse);
        *slot = {place};
    }
    slot->lastUse = m_pass;
    return *slot;
}

/// As few boxes as it easily can: each run of cells grows upward while the next row has all of it.
void DrawList::keepCells(const Quad& quad, const Cells& cells, std::array<Row, kRows>& wanted) {
    for (int row = cells.bottom; row < cells.endRow; ++row) {
        while (wanted[row]) {
            const int left = std::countr_zero(wanted[row]), end = left + std::countr_one(wanted[row] >> left);
            const Row run = bits(left, end);
            // Starting at `row` itself clears the run there on the first step, so the outer loop
            // comes to an end. Rows of 0b0110 and 0b1110 give one box two rows high, and 0b1000 is
            // left for a box of its own.
            int endRow = row;
            while (endRow < cells.endRow && (wanted[endRow] & run) == run) wanted[endRow++] &= ~run;
            m_kept.push_back(quad.part(quad.box.within(
                {left * m_cell.width, row * m_cell.height, end * m_cell.width, endRow * m_cell.height})));
        }
    }
}

/// The first that suits it, of those that are drawn no earlier than everything under it.
void DrawList::chooseBatch(Quad& quad) {
    const Cells cells = cellsOf(quad.box);
    // Order matters only between quads that share a cell. With batch 0 for one texture and batch 1
    // for another, a further quad of the first joins batch 0, unless it touches a cell where batch
    // 1 draws; then it needs batch 2.
    int16_t earliest = 0;
    for (int row = cells.bottom; row < cells.endRow; ++row)
        for (int column = cells.left; column < cells.endColumn; ++column)
            earliest = std::max(earliest, m_lastBatch[row][column]);

    const Edges scissor = quad.turned == kUpright ? Edges{} : m_turned[quad.turned].scissor;
    const auto suits = [&](const Batch& batch) {
        return batch.texture == quad.paint.texture && batch.blend == quad.paint.blend && batch.scissor == scissor &&
               (batch.isFiltered == quad.isFiltered || (batch.isFiltered && !quad.isLarge()));
    };
    quad.batch = std::find_if(m_batches.begin() + earliest, m_batches.end(), suits) - m_batches.begin();
    if (quad.batch == m_batches.size())
        m_batches.push_back({quad.paint.texture, quad.paint.blend, quad.isFiltered, scissor});
    ++m_batches[quad.batch].quadCount;

    const auto mark = int16_t(std::min<size_t>(quad.batch, std::numeric_limits<int16_t>::max()));
    for (int row = cells.bottom; row < cells.endRow; ++row)
        for (int column = cells.left; column < cells.endColumn; ++column) m_lastBatch[row][column] = mark;
}

void DrawList::writeVertices(const Quad& quad, Vertex* vertices) const {
    const Edges& box = quad.box;
    const Corners corners =
        quad.turned == kUpright
            ? Corners{{{box.left, box.bottom}, {box.right, box.bottom}, {box.left, box.top}, {box.right, box.top}}}
            : m_turned[quad.turned].corners;
    const Point texel = quad.paint.texture->texel;
    const float u[] = {quad.source.left * texel.x, quad.source.right * texel.x};
    const float v[] = {quad.source.bottom * texel.y, quad.source.top * texel.y};
    // i % 2 picks the side and i / 2 the height, in the order of Corners: corner 2, the top left,
    // takes u[0] and v[1].
    for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], {u[i % 2], v[i / 2]}, quad.paint.color};
}

}  // namespace engine
