/*
 * Decodes one narrow kind of PNG by reading its fields at fixed offsets, and turns away the rest
 * so that callers can fall back on a general reader. The head is checked first, then the single
 * data chunk is inflated into the storage, and the rows are unfiltered, premultiplied and packed
 * within that same buffer.
 */
#include "PlainPng.h"

#include <libdeflate.h>

#include <cstring>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr size_t kHeaderNameAt = 12, kWidthAt = 16, kHeightAt = 20, kDataLengthAt = 33, kDataNameAt = 37, kDataAt = 41;
/// Bit depth, colour type, compression, filtering and interlacing.
constexpr std::string_view kPlainKind = "\x08\x06\0\0\0"sv;
constexpr uint8_t kUpFilter = 2;

uint32_t bigEndianAt(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The cast keeps bytes above 127 from being extended with their sign. The bytes 0, 0, 1, 2
    // give 258.
    for (const char byte : bytes.substr(at, sizeof value)) value = value << 8 | uint8_t(byte);
    return value;
}

bool inflate(std::string_view packed, uint8_t* into, size_t exactly) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With a null for the actual size, the library reports success only if the output fills
    // exactly `exactly` bytes.
    return inflater && libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), into, exactly,
                                                  nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::optional<PngSize> readPngSize(std::string_view head) {
    if (head.size() < kPngHeadBytes || head.substr(kHeaderNameAt, 4) != "IHDR") return std::nullopt;
    // A size of 2^31 or more turns negative here, and isSane() refuses it.
    return PngSize{int(bigEndianAt(head, kWidthAt)), int(bigEndianAt(head, kHeightAt))};
}

size_t plainPngStorage(std::string_view file) {
    const std::optional<PngSize> size = readPngSize(file);
    if (!size || !size->isSane() || file.size() < kDataAt || !file.substr(kPngHeadBytes).starts_with(kPlainKind) ||
        file.substr(kDataNameAt, 4) != "IDAT")
        return 0;
    // Each row has its filter in front.
    return (size_t(size->width) * 4 + 1) * size->height;
}

std::optional<DecodedPicture> readPlainPng(std::string_view file) {
    const size_t storedBytes = plainPngStorage(file);
    if (storedBytes == 0) return std::nullopt;
    return readPlainPng(file, std::make_unique_for_overwrite<uint8_t[]>(storedBytes));
}

std::optional<DecodedPicture> readPlainPng(std::string_view file, std::unique_ptr<uint8_t[]> storage) {
    const size_t storedBytes = plainPngStorage(file);
    if (storedBytes == 0 || !storage) return std::nullopt;
    const std::optional<PngSize> size = readPngSize(file);

    // The rows close up within the same buffer. Inflating writes all of it, so it is not cleared first: that would be
    // one more pass over a picture's worth of fresh memory.
    const size_t rowBytes = size_t(size->width) * 4;
    DecodedPicture image{size->width, size->height, std::move(storage)};
    // substr() cuts a declared length that runs past the end of the file.
    if (!inflate(file.substr(kDataAt, bigEndianAt(file, kDataLengthAt)), image.pixels.get(), storedBytes))
        return std::nullopt;
    // Starts at zero, which serves as the row above the first. It holds colours before
    // premultiplying, since the stored differences refer to those.
    std::vector<uint8_t> straight(rowBytes);
    uint8_t* const row = straight.data();
    for (int y = 0; y < image.height; ++y) {
        // Writing can't overtake reading: at a width of 2, row 1 is read from byte 9 on and
        // written from byte 8 on, after its differences have been added to `row`.
        const uint8_t* stored = &image.pixels[y * (rowBytes + 1)];
        if (*stored++ != kUpFilter) return std::nullopt;
        // The sum wraps at 256 as the filter requires: 250 plus 10 gives 4.
        for (size_t i = 0; i < rowBytes; ++i) row[i] += stored[i];
        premultiply(row, &image.pixels[y * rowBytes], image.width);
    }
    return image;
}

void premultiply(const uint8_t* from, uint8_t* to, size_t count) {
    // Two channels at a time, each in a half of the word; this divides by 255 and rounds.
    constexpr uint32_t kHalves = 0x00FF00FF, kRounding = 0x00800080;
    const auto scaled = [](uint32_t channels, uint32_t alpha) {
        // For a channel of 200 and an alpha of 128: 25600 + 128 = 25728, plus its upper byte 100
        // is 25828, and the shift leaves 100. Each half stays below 65536, so nothing carries into
        // the other.
        const uint32_t product = channels * alpha + kRounding;
        return (product + (product >> 8 & kHalves)) >> 8 & kHalves;
    };
    for (size_t i = 0; i < count; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, from + i * 4, sizeof pixel);
        const uint32_t alpha = pixel >> 24;
        // 255 takes the place of alpha beside green, so that scaling it by alpha gives alpha back
        // unchanged.
        pixel = scaled(pixel & kHalves, alpha) | scaled((pixel >> 8 & 0xFF) | 0xFF0000, alpha) << 8;
        std::memcpy(to + i * 4, &pixel, sizeof pixel);
    }
}

}  // namespace engine
