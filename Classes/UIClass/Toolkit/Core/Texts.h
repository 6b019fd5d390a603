// The two lists of numbered texts, for short. With arguments, the text is their format.
#pragma once

#include "Format.h"
#include "QXTextData.h"

inline const std::string& Text(int number) {
    return Utility::QXTextData::GetString(number);
}

inline const std::string& Text2(int number) {
    return Utility::QXTextData::GetString2(number);
}

template <class First, class... Rest>
std::string Text(int number, First first, Rest... rest) {
    return Utility::Format(Text(number), first, rest...);
}

template <class First, class... Rest>
std::string Text2(int number, First first, Rest... rest) {
    return Utility::Format(Text2(number), first, rest...);
}
