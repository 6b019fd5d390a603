// The arithmetic that long, regular tables are written in.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

using Variables = std::map<std::string, double, std::less<>>;

/// Numbers, variables, + - * / ^, brackets, min(a, b), max(a, b) and floor(a).
/// Throws std::invalid_argument, saying what is wrong.
double evaluate(std::string_view formula, const Variables& variables);

/// The text with each {formula} replaced by its value, rounded down to a whole number.
std::string fillIn(std::string_view text, const Variables& variables);

}  // namespace pack
