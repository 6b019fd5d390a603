#include "Coverage.h"

#include <cstring>

namespace engine {

Coverage::Coverage(const PixelsView& image)
    : m_columns((image.width + kTileSide - 1) / kTileSide),
      m_rows((image.height + kTileSide - 1) / kTileSide),
      m_sums(size_t(m_columns + 1) * (m_rows + 1)) {
    constexpr uint32_t kAlphaBits = 0xFF000000;
    const int width = image.width;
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
            sums[column] = {uint16_t(above[column].inked + inRow.inked), uint16_t(above[column].gappy + inRow.gappy)};
        }
    }
}

}  // namespace engine
