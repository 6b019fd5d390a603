// The enhancement screen's own texts. Most are formats.
#pragma once

#include <string>

inline constexpr int kGradeTextCardsNeeded = 0;

/// From 1 on, that grade's name with its level cap.
const std::string& GetCardGradeString(int number);

enum UpstarText {
    kUpstarTextProgress,
    kUpstarTextPropGives,
    kUpstarTextChanceOption,
    kUpstarTextPotential,
    kUpstarTextFailed,
    kUpstarTextChanceBadge,
};

const std::string& GetCardUpstarString(UpstarText number);
