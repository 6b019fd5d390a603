// The role levels at which features open, apart from those that the activeness and activity tables give. The main
// screen's gates and the server's read the same numbers.
#pragma once

#include <cstdint>

namespace OpenLevel {

inline constexpr uint32_t Always = 0;
inline constexpr uint32_t RechargeOffer = 30;
inline constexpr uint32_t Garden = 35;
inline constexpr uint32_t GuardEvent = 35;
inline constexpr uint32_t Birth = 40;
inline constexpr uint32_t BadMan = 45;
inline constexpr uint32_t Reincarnation = 50;
inline constexpr uint32_t Handbook = 50;
inline constexpr uint32_t Contest = 50;
inline constexpr uint32_t HydrangeaButton = 51;
inline constexpr uint32_t Rank = 55;
inline constexpr uint32_t Invest = 55;
inline constexpr uint32_t FeedButton = 55;
inline constexpr uint32_t Hydrangea = 60;
/// The hydrangea's star certificate, with its level.
inline constexpr uint8_t HydrangeaStar = 4;
inline constexpr uint32_t Feed = 70;

}  // namespace OpenLevel

bool HasLevel(uint32_t level);
/// The same, but tells the player of a level that he lacks.
bool RequireLevel(uint32_t level);
