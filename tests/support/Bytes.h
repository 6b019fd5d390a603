// Message bodies and save files written by hand, independently of the records that the game declares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

inline std::string littleEndian(uint64_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

inline std::string u8(uint8_t value) {
    return littleEndian(value, 1);
}
inline std::string u16(uint16_t value) {
    return littleEndian(value, 2);
}
inline std::string u32(uint32_t value) {
    return littleEndian(value, 4);
}
inline std::string u64(uint64_t value) {
    return littleEndian(value, 8);
}
inline std::string zeros(size_t count) {
    return std::string(count, '\0');
}

inline std::string padded(std::string_view text, size_t width) {
    return std::string(text) + zeros(width - text.size());
}

/// `size` zero bytes with the given pieces at their offsets.
inline std::string record(size_t size, std::initializer_list<std::pair<size_t, std::string>> pieces) {
    std::string bytes = zeros(size);
    for (const auto& [offset, piece] : pieces) bytes.replace(offset, piece.size(), piece);
    return bytes;
}

/// "01 ff 00"
inline std::string hex(std::string_view digits) {
    std::string bytes;
    for (size_t at = digits.find_first_not_of(' '); at != digits.npos; at = digits.find_first_not_of(' ', at + 2))
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    return bytes;
}

}  // namespace test
