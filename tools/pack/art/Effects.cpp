/*
 * Makes gradients and filters from a name and a list of arguments, without storing what was asked
 * for. A reference packs the name and arguments into an id, and the definition is later made by
 * unpacking that id. For example, vertical with #ff0000 and #0000ff gives the id
 * vertical_xff0000_x0000ff_, and the same call elsewhere gives the same id. Both directions look
 * the name up in one table and run the same body function, so they have to agree on how arguments
 * are spelt.
 */
#include "Effects.h"

#include <algorithm>
#include <map>

namespace pack::art {
namespace {

// Ends the name and each argument within an id. Effect names must not contain it, since
// effectDefinition cuts the name at the first one. Arguments must hold neither this nor the colour
// mark, as both are turned back into other characters.
constexpr char kSeparator = '_';
constexpr char kColourMark = 'x';  // stands for the # that an id cannot hold

/// A blur of this many widths, cut off at its faint edge, reaches one width beyond a shape.
constexpr double kOutlineBlur = 0.7;

// One kind of definition: the SVG element, its fixed attributes, and the function that writes its
// content from the arguments.
struct Effect {
    std::string tag;
    std::string attributes;
    std::string (*body)(const Values&);
};

/// Colours, evenly spread; a number before a colour says where that one lies.
std::string stops(const Values& in) {
    const auto colours = std::ranges::count_if(in, [](const Value& value) { return !asNumber(value); });
    // This also keeps the division by colours - 1 below from dividing by zero.
    if (colours < 2) throw BadValue("a gradient needs two colours");
    std::string svg;
    // A double, because whole number division would put the middle colours at 0.
    double index = 0;
    // The arguments red, 0.3, gold, blue give offsets 0, 0.3 and 1. Index also counts colours with
    // a given place, so blue is at 2 / 2. A number that is not directly followed by a colour has
    // no effect.
    for (size_t i = 0; i < in.size(); ++i) {
        if (asNumber(in[i])) continue;
        const Value offset = i > 0 && asNumber(in[i - 1]) ? in[i - 1] : fromNumber(index / (colours - 1));
        svg += "<stop offset='" + offset + "' stop-color='" + fromColour(toColour(in[i])) + "'/>";
        ++index;
    }
    return svg;
}

void expectArguments(const Values& in, size_t count, const std::string& usage) {
    if (in.size() != count) throw BadValue("write " + usage);
}

std::string blurOf(const std::string& source, double radius) {
    return "<feGaussianBlur in='" + source + "' stdDeviation='" + fromNumber(radius) + "'/>";
}

/// Fills the shape that the step called "shape" made, and puts the picture over it.
std::string underlay(const Value& colour) {
    // The flood fills the filter area, and the composite keeps it where the shape is. The first
    // merge node names no input and so takes that composite, which puts it below the picture.
    return "<feFlood flood-color='" + fromColour(toColour(colour)) +
           "'/><feComposite in2='shape' operator='in'/><feMerge><feMergeNode/><feMergeNode "
           "in='SourceGraphic'/></feMerge>";
}

std::string blur(const Values& in) {
    expectArguments(in, 1, "blur(radius)");
    return blurOf("SourceGraphic", toNumber(in[0]));
}

std::string shadow(const Values& in) {
    expectArguments(in, 3, "shadow(drop, radius, colour)");
    return blurOf("SourceAlpha", toNumber(in[1])) + "<feOffset result='shape' dy='" + fromNumber(toNumber(in[0])) +
           "'/>" + underlay(in[2]);
}

// Blurs the alpha and then makes it steep, so the soft rim becomes a solid band. Alpha up to 0.2 /
// 9, about 0.02, turns to nothing, and from 1.2 / 9, about 0.13, it is fully opaque.
std::string outline(const Values& in) {
    expectArguments(in, 2, "outline(width, colour)");
    return blurOf("SourceAlpha", toNumber(in[0]) * kOutlineBlur) +
           "<feComponentTransfer result='shape'><feFuncA type='linear' slope='9' intercept='-0.2'/>"
           "</feComponentTransfer>" +
           underlay(in[1]);
}

std::string saturate(const Values& in) {
    expectArguments(in, 1, "saturate(share)");
    return "<feColorMatrix type='saturate' values='" + fromNumber(toNumber(in[0])) + "'/>";
}

// Has no merge step, so the flat colour replaces the picture instead of lying under it.
std::string silhouette(const Values& in) {
    expectArguments(in, 1, "silhouette(colour)");
    return "<feFlood flood-color='" + fromColour(toColour(in[0])) + "'/><feComposite in2='SourceAlpha' operator='in'/>";
}

// The area is three times the shape's box, with one box of room on each side, and what reaches
// further is cut off. Filters work in linear light unless told otherwise, which would alter the
// blended colours.
constexpr const char* kFilterArea = "x='-1' y='-1' width='3' height='3' color-interpolation-filters='sRGB'";

const std::map<std::string, Effect> kEffects = {
    {"vertical", {"linearGradient", "x2='0' y2='1'", stops}},
    {"horizontal", {"linearGradient", "", stops}},
    {"diagonal", {"linearGradient", "x2='1' y2='1'", stops}},
    {"radial", {"radialGradient", "", stops}},
    {"blur", {"filter", kFilterArea, blur}},
    {"shadow", {"filter", kFilterArea, shadow}},
    {"outline", {"filter", kFilterArea, outline}},
    {"saturate", {"filter", kFilterArea, saturate}},
    {"silhouette", {"filter", kFilterArea, silhouette}},
};

}  // namespace

bool isEffect(const std::string& name) {
    return kEffects.contains(name);
}

// The name must be a known effect, since at throws a different exception for others.
Value effectReference(const std::string& name, const Values& arguments) {
    kEffects.at(name).body(arguments);  // refuses bad arguments here, where their place is known
    std::string id = name + kSeparator;
    for (const Value& argument : arguments) id += argument + kSeparator;
    std::ranges::replace(id, '#', kColourMark);
    return "url(#" + id + ")";
}

// Gives nothing for an id without a separator or with an unknown name, so the caller can look
// elsewhere. The leading separator stays on the arguments and becomes a space like the rest: "_3_"
// turns into " 3 ".
std::optional<std::string> effectDefinition(const std::string& id) {
    const size_t nameEnd = id.find(kSeparator);
    if (nameEnd == id.npos || !isEffect(id.substr(0, nameEnd))) return std::nullopt;
    const Effect& effect = kEffects.at(id.substr(0, nameEnd));
    std::string arguments = id.substr(nameEnd);
    std::ranges::replace(arguments, kSeparator, ' ');
    std::ranges::replace(arguments, kColourMark, '#');
    return "<" + effect.tag + " id='" + id + "' " + effect.attributes + ">" + effect.body(toList(arguments)) + "</" +
           effect.tag + ">";
}

}  // namespace pack::art
