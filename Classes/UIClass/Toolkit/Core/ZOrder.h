// What lies above what in the running scene.
#pragma once

namespace ZOrder {

inline constexpr int Dialog = 1000;
inline constexpr int Bubble = 2000;
inline constexpr int FlyText = 3000;
inline constexpr int Confirm = 4000;
inline constexpr int Toast = 4000;
inline constexpr int AboveConfirm = 5000;
inline constexpr int ErrorDialog = 6000;
inline constexpr int Waiting = 10000;
inline constexpr int FloatTip = 10000;

}  // namespace ZOrder
