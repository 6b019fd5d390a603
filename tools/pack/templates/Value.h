// Every value of the template language is text; numbers, truths, lists and colours are read from it on demand.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack::templates {

using Value = std::string;
using Values = std::vector<Value>;

/// A value that does not fit its use. Whoever knows the place turns it into an Error.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<double> asNumber(const Value& value);
double toNumber(const Value& value);
Value fromNumber(double number);

/// All but "", "0" and "none" is true.
bool isTrue(const Value& value);

/// "1..4", "a b c", or "a b | c d" where items hold spaces.
Values toList(const Value& value);

/// Channels run from 0 to 255.
struct Colour {
    double red, green, blue, alpha;
};
Colour toColour(const Value& value);
Value fromColour(const Colour& colour);

}  // namespace pack::templates
