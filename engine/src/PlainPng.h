// Reads the one kind of PNG that the packer writes, several times faster than a reader of all kinds: 8-bit RGBA in a
// single data chunk, each row stored as its difference from the row above.
#pragma once

#include <optional>
#include <string_view>

#include "Coverage.h"
#include "engine/Picture.h"

namespace engine {

/// Of any picture, in pixels.
inline constexpr int kLargestSide = 8192;
inline constexpr size_t kPngHeadBytes = 24;

struct PngSize {
    int width, height;
    bool isSane() const { return std::min(width, height) > 0 && std::max(width, height) <= kLargestSide; }
};
/// What a PNG of any kind declares in its head; none if it is no PNG.
std::optional<PngSize> readPngSize(std::string_view head);

/// A decoded picture, laid out as an `Image` holds it, in memory that was not cleared before it was written in full.
struct DecodedPicture {
    int width = 0, height = 0;
    std::unique_ptr<uint8_t[]> pixels;

    PixelsView view() const { return {width, height, pixels.get()}; }
    Image copy() const { return {width, height, {pixels.get(), pixels.get() + size_t(width) * height * 4}}; }
};

/// Nothing for any other kind, or if it is damaged.
std::optional<DecodedPicture> readPlainPng(std::string_view file);
/// The bytes that decoding such a file takes; 0 for a file of another kind.
size_t plainPngStorage(std::string_view file);
/// The same into storage of that many bytes, taken from whichever thread's heap gave it.
std::optional<DecodedPicture> readPlainPng(std::string_view file, std::unique_ptr<uint8_t[]> storage);

/// Copies `count` RGBA pixels, multiplying their colours by their alpha.
void premultiply(const uint8_t* from, uint8_t* to, size_t count);

}  // namespace engine
