#include "Helpers.h"

#include <ctime>
#include <utility>

namespace {

/// 0 for a level that has no bit.
uint32_t VipLevelMask(uint8_t level) {
    constexpr uint8_t kLevelOfTopBit = 100;
    constexpr uint8_t kTopBit = 31;
    constexpr uint8_t kBitOfLevelZero = 8;
    const auto bit = static_cast<uint8_t>(level == kLevelOfTopBit ? kTopBit : level + kBitOfLevelZero);
    return bit <= kTopBit ? 1u << bit : 0;
}

std::pair<int, int> LocalDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year, local.tm_yday};
}

}  // namespace

void setVipLevel(uint32_t& bits, uint8_t level, bool on) {
    bits = on ? bits | VipLevelMask(level) : bits & ~VipLevelMask(level);
}

bool checkVipLevel(uint32_t bits, uint8_t level) {
    return (bits & VipLevelMask(level)) != 0;
}

bool isTheSameDay(uint32_t first, uint32_t second) {
    return LocalDate(first) == LocalDate(second);
}
