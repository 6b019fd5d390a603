/*
 * Walks the art sources and lists the outputs they ask for, with the pixel size of each picture
 * and the element and scope to draw it from. One Collector goes through all roots, so clashing
 * names are found across sources. Its visit() picks a handler by tag; inside a sheet the member
 * sheet is set, and pictures join that output, while elsewhere they open a loose one. A fault
 * stops the walk at the place that caused it.
 */
#include "Catalog.h"

#include <algorithm>
#include <cmath>

#include "Atlas.h"
#include "Lettering.h"

namespace pack::art {
namespace {

constexpr std::string_view kPng = ".png";

/// In any case: some of the game's frames are named ".PNG".
bool endsWithPng(std::string_view name) {
    // Without this check the subtraction below would wrap around for a short name.
    if (name.size() < kPng.size()) return false;
    const std::string_view end = name.substr(name.size() - kPng.size());
    return std::equal(end.begin(), end.end(), kPng.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

int toPixels(double points) {
    // Rounds up so that no part of a pixel is cut off: 10.2 points become 21 pixels. The clamp
    // comes before the cast, since a double outside the range of int has no defined result; its
    // two ends still lie outside the sizes that sized() accepts.
    return static_cast<int>(std::ceil(std::clamp<double>(points * kPixelsPerPoint, -1, 2 * kLargestSide)));
}

std::string fileName(const Attribute& attribute, const Scope& scope) {
    // The name ends up in paths and, without escaping, in the XML of the index, so quotes and
    // angle brackets are refused. A colon would clash with the one between sheet and frame in
    // "Sheet.plist:frame.png". A slash is allowed except at the start.
    std::string name = scope.text(attribute);
    if (name.empty() || name.starts_with('/') || name.find("..") != name.npos ||
        name.find_first_of(":\"<>& \\") != name.npos)
        attribute.place.fail("'" + name + "' cannot name a file");
    return name;
}

Picture sized(std::string name, double width, double height, const Element& element, std::shared_ptr<Scope> scope) {
    Picture picture;
    picture.name = std::move(name);
    picture.width = toPixels(width);
    picture.height = toPixels(height);
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > kLargestSide)
        element.place.fail(picture.name + " cannot be " + fromNumber(width) + " by " + fromNumber(height));
    // Drawing sees its size in points, not pixels. The names are written into the scope passed in,
    // so callers give each picture a new one, or sizes would leak to its siblings.
    scope->names["w"] = fromNumber(width);
    scope->names["h"] = fromNumber(height);
    picture.element = &element;
    picture.scope = std::move(scope);
    return picture;
}

/// One inset for all sides, two for across and down, or all four.
std::array<int, 4> readSlice(const Value& text, const Picture& picture) {
    const Values insets = toList(text);
    if (insets.size() != 1 && insets.size() != 2 && insets.size() != 4) throw BadValue("slice takes 1, 2 or 4 numbers");
    std::array<int, 4> slice{};
    // The remainder repeats a short list over left, top, right, bottom: "4 6" becomes 4, 6, 4, 6
    // points, which are 8, 12, 8, 12 pixels.
    for (size_t side = 0; side < slice.size(); ++side) slice[side] = toPixels(toNumber(insets[side % insets.size()]));
    const auto [left, top, right, bottom] = slice;
    // At least one pixel must remain between opposite insets: 10 and 9 fit a width of 20 pixels,
    // 10 and 10 do not.
    if (std::ranges::min(slice) < 0 || left + right >= picture.width || top + bottom >= picture.height)
        throw BadValue("the slice leaves no middle to stretch");
    return slice;
}

class Collector : public Walker {
public:
    using Walker::Walker;

    std::vector<Output> outputs;

private:
    void visit(const Element& element, const ScopePtr& scope) override {
        if (element.tag == "picture")
            addPicture(element, scope);
        else if (element.tag == "sheet")
            addSheet(element, scope);
        else if (element.tag == "font")
            addFont(element, scope);
        else if (element.tag != "template" && element.tag != "defs")
            element.place.fail("<" + element.tag + "> is no template, and drawing belongs inside a <picture>");
    }

    void place(const Element& call, const std::vector<const Attribute*>& attributes, const Scope&,
               const std::function<void()>& body) override {
        if (!attributes.empty()) attributes[0]->place.fail("<" + call.tag + "> has no " + attributes[0]->name);
        body();
    }

    /// Every output ends up as NAME.png, so all kinds share one set of names. Only a sheet may be named again.
    size_t open(Output::Kind kind, const std::string& name, const Place& place) {
        // An existing entry keeps its index; a new one gets the current size, which is where
        // push_back puts it. The reference is taken only after that, because growth may move the
        // outputs.
        const auto [entry, isNew] = outputIndex.emplace(name, outputs.size());
        if (isNew) outputs.push_back({kind, name, place, {}});
        const Output& output = outputs[entry->second];
        if (!isNew && (kind != Output::Kind::Sheet || output.kind != kind))
            place.fail(name + ".png is already made at " + output.place.text());
        return entry->second;
    }

    void addSheet(const Element& element, const ScopePtr& scope) {
        element.allowOnly("name");
        const std::string name = fileName(element.require("name"), *scope);
        if (name.ends_with(".plist")) element.place.fail("name the sheet without .plist");
        // The output is opened before the member changes, and the outer value is put back after
        // the children, so pictures that follow a nested sheet go to the right output. Naming a
        // sheet again adds to its earlier pictures.
        const auto outer = std::exchange(sheet, open(Output::Kind::Sheet, name, element.place));
        walk(element.children, scope);
        sheet = outer;
    }

    void addPicture(const Element& element, const ScopePtr& scope) {
        element.allowOnly("name w h slice");
        const std::string name = fileName(element.require("name"), *scope);
        if (!endsWithPng(name)) element.place.fail("the name " + name + " must end in .png");
        const double width = scope->number(element.require("w"));
        Picture picture = sized(name, width, scope->number(element.require("h")), element, Scope::inside(scope));
        // Read in the picture's own scope, after sized() has put w and h there, so a slice can be
        // worked out from them.
        if (const Value slice = picture.scope->text(element, "slice", ""); !slice.empty()) {
            if (!sheet) element.place.fail("only a frame of a sheet can have a slice");
            picture.slice = blaming(element.require("slice").place, [&] { return readSlice(slice, picture); });
        }
        if (sheet) {
            // One set of frame names serves all sheets, so the same name in two sheets is refused
            // as well. Names that differ only in case count as different.
            const auto [earlier, isNew] = frames.emplace(name, element.place);
            if (!isNew) element.place.fail("the frame " + name + " is already drawn at " + earlier->second.text());
        }
        // Cuts the extension in whatever case it is written, so "Shop.PNG" clashes with a sheet
        // called "Shop".
        const size_t index =
            sheet ? *sheet : open(Output::Kind::Loose, name.substr(0, name.size() - kPng.size()), element.place);
        outputs[index].pictures.push_back(std::move(picture));
    }

    void addFont(const Element& element, const ScopePtr& scope) {
        element.allowOnly("name chars size line margin spacing");
        const size_t index = open(Output::Kind::Font, fileName(element.require("name"), *scope), element.place);
        const double size = scope->number(element.require("size"));
        const double line = scope->number(element.require("line"));
        const double margin = scope->number(element, "margin", 0);
        const double spacing = scope->number(element, "spacing", 0);
        for (const Character& character : charactersOf(scope->text(element.require("chars")))) {
            const auto inner = Scope::inside(scope);
            // This assignment replaces all names in the new scope, so it has to come before
            // sized() adds w and h.
            inner->names = {{"char", character.text}, {"size", fromNumber(size)}};
            const double width = textWidth(character.text, size);
            // The margin widens the picture on both sides but not the advance: a width of 10 with
            // margin 1 and spacing 0.5 gives a picture of 24 pixels and an advance of 21.
            Picture glyph = sized(character.text, width + 2 * margin, line, element, inner);
            glyph.code = character.code;
            glyph.advance = toPixels(width + spacing);
            outputs[index].pictures.push_back(std::move(glyph));
        }
    }

    // An index and not a pointer, since outputs grows while a sheet is open. It is empty outside
    // any sheet.
    std::optional<size_t> sheet;
    std::map<std::string, size_t> outputIndex;
    std::map<std::string, Place> frames;
};

}  // namespace

// The pictures keep plain pointers to the elements they came from, so those elements must outlive
// the result.
std::vector<Output> catalog(const Library& library, const std::vector<Element>& roots) {
    Collector collector(library);
    for (const Element& root : roots) collector.walk(root.children, library.constants());
    // Empty outputs go only after the whole walk, because removing one earlier would shift the
    // indices in use. Until then even an empty sheet or font holds its name.
    std::erase_if(collector.outputs, [](const Output& output) { return output.pictures.empty(); });
    return std::move(collector.outputs);
}

}  // namespace pack::art
