// Layouts and particle files: templates unfolded, pictures and includes checked, packed as element trees.

#include "Library.h"
#include "Pack.h"
#include "engine/Element.h"

namespace pack {
namespace {

using templates::Attribute;
using templates::Element;
using templates::Scope;
using templates::ScopePtr;

// Tags that a node may have besides the game's own classes. A misspelt style ends up in visit as
// an unknown tag and is caught against this list.
constexpr std::string_view kEngineKinds = "Node Layer ColorLayer Sprite Bar Label BitmapLabel Button Menu Particles";
const fs::path kResources = "UIResources";

/// What a layout may refer to.
struct Known {
    /// By full name, and by the short one: "cmDialog" for "Common.plist:cmDialog.png".
    std::map<std::string, std::string> pictures;
    // Names without folder or extension, as the tag or the layout attribute gives them.
    std::set<std::string> layouts;
    /// By class: the layouts that have it as their root.
    std::multimap<std::string, std::string> layoutsOfClass;
    // Names of particle files, again without folder or extension.
    std::set<std::string> effects;
    fs::path assets;
};

// Game classes are told by prefix alone, so a misspelt class name with the right prefix is not
// noticed here.
bool isGameClass(std::string_view tag) {
    return tag.starts_with("QX") || tag.starts_with("HJ");
}

// Keeps each attribute name unique within an element: the old entry is removed and the new one
// goes to the end.
void set(engine::Element& element, const std::string& name, std::string value) {
    std::erase_if(element.attributes, [&](const auto& attribute) { return attribute.name == name; });
    element.attributes.push_back({name, std::move(value)});
}

// Turns one layout or particle file into a tree of engine elements. The member parent is the
// element whose children are being made. It moves down and up again as visit recurses, and new
// nodes are added to it.
class Unfolder : templates::Walker {
public:
    Unfolder(const templates::Library& library, const Known& known) : Walker(library), known(known) {}

    engine::Element unfold(const Element& root) {
        engine::Element file;
        parent = &file;
        walk({root}, library.constants());
        if (file.children.size() != 1) root.place.fail("a layout has one root");
        return std::move(file.children.front());
    }

private:
    // Templates are definitions and make no node. The root may have any tag, because it names the
    // class that the layout belongs to.
    void visit(const Element& source, const ScopePtr& scope) override {
        if (source.tag == "template") return;
        const bool isRoot = parent->kind.empty();
        if (!isRoot && !templates::isOneOf(source.tag, kEngineKinds) && !isGameClass(source.tag))
            source.place.fail("there is no style or kind of node " + source.tag);

        engine::Element element{source.tag, {}, {}};
        // A tag that names a layout includes that layout. Otherwise a game class does so if
        // exactly one layout has it as root; with two or more the choice is unclear, and the
        // source has to name one.
        if (!isRoot && known.layouts.contains(source.tag))
            set(element, "layout", source.tag + ".ccbi");
        else if (!isRoot && isGameClass(source.tag) && known.layoutsOfClass.count(source.tag) == 1)
            set(element, "layout", known.layoutsOfClass.find(source.tag)->second + ".ccbi");
        // Applied after the layout was derived, so a written layout attribute replaces it and an
        // empty one removes it.
        for (const Attribute& attribute : source.attributes) apply(element, attribute, *scope);

        // The element is a local until its children are done, since parent points at it meanwhile.
        // It is moved into the outer element's children at the end.
        engine::Element* outer = std::exchange(parent, &element);
        walk(source.children, scope);
        parent = outer;
        parent->children.push_back(std::move(element));
    }

    /// What a style has no parameter for goes to the first element that it makes.
    void place(const Element& call, const std::vector<const Attribute*>& attributes, const Scope& scope,
               const std::function<void()>& body) override {
        // An index and not a pointer, because the body appends to this vector and may move its
        // elements.
        const size_t first = parent->children.size();
        body();
        if (parent->children.size() == first && !attributes.empty()) call.place.fail(call.tag + " makes no node");
        // Applied after the body, so the call's values win over those that the style set. Further
        // nodes that the style makes are left as they are.
        for (const Attribute* attribute : attributes) apply(parent->children[first], *attribute, scope);
        // Every template has an attribute of this name, which therefore passes for a parameter.
        if (const Attribute* member = call.find("name"); member && parent->children.size() > first)
            apply(parent->children[first], *member, scope);
    }

    /// An empty value takes the attribute away, so that a style can hand on optional parameters.
    void apply(engine::Element& element, const Attribute& attribute, const Scope& scope) const {
        const std::string value = scope.text(attribute);
        if (value.empty())
            std::erase_if(element.attributes, [&](const auto& old) { return old.name == attribute.name; });
        else
            set(element, attribute.name, resolve(attribute, value));
    }

    // Checks a value by the name of its attribute, whatever the element, and turns it into the
    // name that the engine loads. For instance, the layout "Shop" becomes "Shop.ccbi". A colour
    // such as #ff8800cc is cut to #ff8800, except in text, where it may be meant literally.
    std::string resolve(const Attribute& attribute, const std::string& value) const {
        // The resolved string is built before the check runs, so the picture case below must not
        // read a missing entry.
        const auto checked = [&](bool exists, const char* what, std::string resolved) {
            if (!exists) attribute.place.fail(std::string(what) + " " + value + " does not exist");
            return resolved;
        };
        if (templates::isOneOf(attribute.name, "picture pressed disabled") || attribute.name.ends_with("Picture")) {
            const auto found = known.pictures.find(value);
            return checked(found != known.pictures.end(), "picture",
                           found != known.pictures.end() ? found->second : "");
        }
        // Computed colours come with an alpha, which a node has as its opacity.
        if (constexpr size_t kRgbLength = 7;
            attribute.name != "text" && value.starts_with('#') && value.size() == kRgbLength + 2)
            return value.substr(0, kRgbLength);
        if (attribute.name == "layout") return checked(known.layouts.contains(value), "layout", value + ".ccbi");
        if (attribute.name == "file")
            return checked(known.effects.contains(value), "effect", "Effects/" + value + ".plist");
        // Fonts are looked up among the written files, so the art step must have run before this
        // one.
        if (attribute.name == "font")
            return checked(fs::exists(known.assets / kResources / (value + ".fnt")), "font", value + ".fnt");
        return value;
    }

    const Known& known;
    engine::Element* parent = nullptr;
};

// Gathers the names that layouts may use. It relies on job.pictures having been filled by packArt.
// The classes are added by packLayouts, which has the parsed roots.
Known survey(const Job& job, const std::vector<fs::path>& layouts, const std::vector<fs::path>& effects) {
    Known known{{}, {}, {}, {}, job.assets};
    for (const std::string& picture : job.pictures) {
        known.pictures[picture] = picture;
        const size_t colon = picture.find(':');
        // Without a colon, colon + 1 wraps round to 0 and the whole name is kept.
        std::string& byShortName = known.pictures[fs::path(picture.substr(colon + 1)).replace_extension()];
        // A sheet frame takes the short name from a loose picture, whichever comes first. Between
        // two frames the later one wins.
        if (byShortName.empty() || colon != std::string::npos) byShortName = picture;  // frames batch better
    }
    // Packed layouts go into one flat folder, so equal names from different source folders would
    // overwrite each other.
    for (const fs::path& file : layouts)
        if (!known.layouts.insert(file.stem()).second) throw Error(file, 1, 1, "another layout has the same name");
    for (const fs::path& file : effects) known.effects.insert(file.stem());
    return known;
}

std::vector<Element> parseAll(const std::vector<fs::path>& files) {
    std::vector<Element> roots;
    for (const fs::path& file : files) roots.push_back(templates::parseXml(file, readFile(file)));
    return roots;
}

// Leaves a file with the same content untouched.
void writeIfChanged(const Job& job, const fs::path& name, const std::string& bytes) {
    if (!fs::exists(job.assets / name) || readFile(job.assets / name) != bytes) job.write(name, bytes);
}

}  // namespace

void packLayouts(Job& job) {
    std::vector<fs::path> styleFiles = filesUnder(job.content / "styles", ".xml");
    if (const fs::path palette = job.content / "art/00-palette.xml"; fs::exists(palette))
        styleFiles.insert(styleFiles.begin(), palette);
    const std::vector<fs::path> layoutFiles = filesUnder(job.content / "layouts", ".xml");
    const std::vector<fs::path> effectFiles = filesUnder(job.content / "effects", ".xml");
    const std::vector<Element> layouts = parseAll(layoutFiles);
    Known known = survey(job, layoutFiles, effectFiles);
    // The root's tag is the class, and the file's name is the layout.
    for (const Element& root : layouts) known.layoutsOfClass.emplace(root.tag, root.place.file->stem());

    std::vector<Element> styles = parseAll(styleFiles);
    for (Element& root : styles) root.tag = "art";  // styles are written in the art's template language

    // Nothing is written until all has been checked.
    std::map<fs::path, std::string> packed;
    // A layout's own templates join the shared styles as one more root, and are taken off again
    // afterwards so that the next layout cannot see them. The library is therefore built anew for
    // each layout.
    for (const Element& root : layouts) {
        Element own{"art", {}, {}, root.place};
        std::ranges::copy_if(root.children, std::back_inserter(own.children),
                             [](const Element& child) { return child.tag == "template"; });
        styles.push_back(std::move(own));
        packed[kResources / "ccbResources" / root.place.file->stem().concat(".ccbi")] =
            Unfolder(templates::Library(styles), known).unfold(root).encode();
        styles.pop_back();
    }
    // Particle files get the shared styles alone.
    for (const Element& root : parseAll(effectFiles))
        packed[kResources / "Effects" / root.place.file->stem().concat(".plist")] =
            Unfolder(templates::Library(styles), known).unfold(root).encode();

    for (const auto& [name, bytes] : packed) writeIfChanged(job, name, bytes);
    // Removes packed layouts whose source is gone. This comes last, so a failed check above
    // deletes nothing.
    for (const fs::path& old : filesUnder(job.assets / kResources / "ccbResources", ".ccbi"))
        if (!known.layouts.contains(old.stem())) fs::remove(old);
}

}  // namespace pack
