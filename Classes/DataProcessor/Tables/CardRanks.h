// What a card's quality and grade stand for. Both count from 1.
#pragma once

inline constexpr int kFineQuality = 2;
inline constexpr int kRareQuality = 3;

/// Each grade raises the level cap by this much.
inline constexpr int kLevelsPerGrade = 50;
