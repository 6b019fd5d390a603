/*
 * Builds running sums over a grid of small tiles, so that the tiles with ink or gaps in a box can
 * be counted from four corners. Each row of tiles is folded into one OR and one AND per pixel
 * column, then into tiles, then added to the sums of the row above.
 */
#include "Coverage.h"

#include <cstring>

namespace engine {

// Rounds up, so a width of 10 gives 3 columns. The extra first row and column of sums stay zero.
Coverage::Coverage(int width, int height)
    : m_columns((width + kTileSide - 1) / kTileSide),
      m_rows((height + kTileSide - 1) / kTileSide),
      m_sums(size_t(m_columns + 1) * (m_rows + 1)) {}

Coverage Coverage::opaque(int width, int height) {
    Coverage coverage(width, height);
    for (int row = 1; row <= coverage.m_rows; ++row)
        for (int column = 1; column <= coverage.m_columns; ++column)
            coverage.m_sums[row * (coverage.m_columns + 1) + column] = {uint16_t(row * column), 0};
    return coverage;
}

Coverage::Coverage(const PixelsView& image) : Coverage(image.width, image.height) {
    constexpr uint32_t kAlphaBits = 0xFF000000;
    const int width = image.width;
    // Sized to whole tiles: entries past the picture's right edge keep their starting values, so
    // they add neither ink nor gaps.
    std::vector<uint32_t> any(m_columns * kTileSide), all(any.size());
    for (int row = 0; row < m_rows; ++row) {
        std::ranges::fill(any, 0);
        std::ranges::fill(all, kAlphaBits);
        for (int y = row * kTileSide; y < std::min((row + 1) * kTileSide, image.height); ++y) {
            const uint8_t* pixels = &image.pixels[size_t(y) * width * 4];
            for (int x = 0; x < width; ++x) {
                uint32_t pixel;
                std::memcpy(&pixel, pixels + x * 4, sizeof pixel);
                any[x] |= pixel;
                all[x] &= pixel;
            }
        }

        Count inRow;
        const Count* above = &m_sums[row * (m_columns + 1) + 1];
        Count* sums = &m_sums[(row + 1) * (m_columns + 1) + 1];
        for (int column = 0; column < m_columns; ++column) {
            uint32_t inTileAny = 0, inTileAll = kAlphaBits;
            for (int x = 0; x < kTileSide; ++x) {
                inTileAny |= any[column * kTileSide + x];
                inTileAll &= all[column * kTileSide + x];
            }
            inRow.inked += inTileAny != 0;
            inRow.gappy += inTileAll != kAlphaBits;
            m_opaque = m_opaque && inTileAll == kAlphaBits;
            // With 3 inked tiles summed above and 2 so far in this row, the corner gets 5.
            sums[column] = {uint16_t(above[column].inked + inRow.inked), uint16_t(above[column].gappy + inRow.gappy)};
        }
    }
}

}  // namespace engine
