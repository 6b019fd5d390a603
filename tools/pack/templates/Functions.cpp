// The functions that expressions may call.

#include <cmath>
#include <numbers>
#include <random>

#include "Effects.h"
#include "Expression.h"
#include "Lettering.h"

namespace pack::templates {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Shadows lean to plum, not to black, which keeps the whole game warm.
constexpr const char* kShade = "#1c0c2e";

// callFunction checks the count before it calls `run`, so the functions index their arguments
// without looking.
struct Function {
    size_t arguments;
    std::function<Value(const Values&)> run;
};

// The number of parameters of the lambda passed in chooses between this overload and the next.
Function numeric(double (*function)(double)) {
    return {1, [function](const Values& in) { return fromNumber(function(toNumber(in[0]))); }};
}

Function numeric(double (*function)(double, double)) {
    return {2, [function](const Values& in) { return fromNumber(function(toNumber(in[0]), toNumber(in[1]))); }};
}

// A share of 0 gives `from` and 1 gives `to`, alpha included. Halfway from #000 to #fff the colour
// channels are 127.5, which fromColour rounds to 128: #808080ff.
Value mix(const Value& from, const Value& to, const Value& share) {
    const Colour a = toColour(from);
    const Colour b = toColour(to);
    const double t = toNumber(share);
    return fromColour({std::lerp(a.red, b.red, t), std::lerp(a.green, b.green, t), std::lerp(a.blue, b.blue, t),
                       std::lerp(a.alpha, b.alpha, t)});
}

// Scales the alpha that is there instead of replacing it: #ff000080 with 0.5 goes from 128 to 64,
// so #ff000040.
Value withAlpha(const Values& in) {
    Colour colour = toColour(in[0]);
    colour.alpha *= toNumber(in[1]);
    return fromColour(colour);
}

Value pick(const Values& in) {
    const Values items = toList(in[0]);
    const double index = toNumber(in[1]);
    if (items.empty() || index < 0) throw BadValue("'" + in[0] + "' has no item " + in[1]);
    // The index loses its fraction and wraps around: with three items, 4 picks the second.
    return items[static_cast<size_t>(index) % items.size()];
}

/// The same seed gives the same number, on every machine.
Value randomBetween(const Values& in) {
    // The seed counts as text, so 1 and 1.0 differ. The standard fixes what seed_seq generates,
    // which it does not do for its random distributions.
    std::seed_seq seed(in[0].begin(), in[0].end());
    uint32_t bits = 0;
    seed.generate(&bits, &bits + 1);
    // Scales the 32 bits to a share from 0 up to, but not including, 1: half of the range becomes
    // 0.5.
    return fromNumber(std::lerp(toNumber(in[1]), toNumber(in[2]), std::ldexp(bits, -32)));
}

Value padded(const Values& in) {
    const double missing = toNumber(in[1]) - static_cast<double>(in[0].size());
    // 7 padded to 3 becomes 007. Longer text stays as it is, because max keeps the count from
    // going negative before the cast.
    return Value(static_cast<size_t>(std::max(missing, 0.0)), '0') + in[0];
}

// lighten and darken mix towards opaque colours, so they also move a translucent colour's alpha
// towards opaque.
const std::map<std::string, Function> kFunctions = {
    {"abs", numeric([](double x) { return std::abs(x); })},
    {"floor", numeric([](double x) { return std::floor(x); })},
    {"round", numeric([](double x) { return std::round(x); })},
    {"sqrt", numeric([](double x) { return std::sqrt(x); })},
    {"sin", numeric([](double degrees) { return std::sin(degrees * kRadiansPerDegree); })},
    {"cos", numeric([](double degrees) { return std::cos(degrees * kRadiansPerDegree); })},
    {"min", numeric([](double a, double b) { return std::min(a, b); })},
    {"max", numeric([](double a, double b) { return std::max(a, b); })},
    {"rand", {3, randomBetween}},
    {"pick", {2, pick}},
    {"pad", {2, padded}},
    {"count", {1, [](const Values& in) { return std::to_string(toList(in[0]).size()); }}},
    {"has", {2, [](const Values& in) { return fromNumber(isOneOf(in[1], in[0])); }}},
    {"mix", {3, [](const Values& in) { return mix(in[0], in[1], in[2]); }}},
    {"lighten", {2, [](const Values& in) { return mix(in[0], "#fff", in[1]); }}},
    {"darken", {2, [](const Values& in) { return mix(in[0], kShade, in[1]); }}},
    {"alpha", {2, withAlpha}},
    {"textWidth", {2, [](const Values& in) { return fromNumber(art::textWidth(in[0], toNumber(in[1]))); }}},
};

}  // namespace

Value callFunction(const std::string& name, const Values& arguments) {
    // Effects come first, so one would hide a function of the same name, and their arguments are
    // not counted here.
    if (art::isEffect(name)) return art::effectReference(name, arguments);
    const auto function = kFunctions.find(name);
    if (function == kFunctions.end()) throw BadValue("there is no function " + name);
    if (arguments.size() != function->second.arguments)
        throw BadValue(name + " takes " + std::to_string(function->second.arguments) + " arguments");
    return function->second.run(arguments);
}

}  // namespace pack::templates
