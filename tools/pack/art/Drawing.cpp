/*
 * Draws one picture as SVG text by walking its elements and appending to a single string. Template
 * calls are unfolded by the Walker base, which hands over plain elements through visit and the
 * attributes to put on a call through place. Labels become outline paths and emoji become embedded
 * images, so the result needs neither fonts nor other files. Attribute values that point at an id
 * are noted along the way, and the definitions they need are appended in a closing defs block. A
 * Drawing keeps its text and its lists of ids between calls, so toSvg makes a fresh one for each
 * picture.
 */
#include "Drawing.h"

#include "Effects.h"
#include "Lettering.h"

namespace pack::art {
namespace {

// Attributes that writeTransform folds into one transform. They are not SVG attributes of a group,
// so they must not be written out under their own names.
constexpr std::string_view kPlacing = "x y rotate scale flip";
// The styles that a template call may put on the group around its content. Another name fails in
// place, which catches misspelt parameters.
constexpr std::string_view kGroupStyles = "transform opacity filter clip-path mask fill stroke stroke-width";
constexpr double kBodyTextSize = 11;

class Drawing : public Walker {
public:
    using Walker::Walker;

    // The defs come last because the references are known only once the children have been drawn.
    // SVG lets an id be used before it is defined.
    std::string draw(const Picture& picture) {
        svg = "<svg xmlns='http://www.w3.org/2000/svg' stroke-linejoin='round' stroke-linecap='round'>";
        walk(picture.element->children, picture.scope);
        svg += "<defs>";
        defineReferences();
        return svg + "</defs></svg>";
    }

private:
    // Labels and emoji are this tool's own tags and are drawn by their own methods. Other tags are
    // copied through, except that a group has its placing attributes turned into a transform
    // first.
    void visit(const Element& element, const ScopePtr& scope) override {
        if (element.tag == "label") return drawLabel(element, *scope);
        if (element.tag == "emoji") return drawEmoji(element, *scope);
        if (!isSvgTag(element.tag)) element.place.fail("<" + element.tag + "> is neither SVG nor a template");
        const bool isGroup = element.tag == "g";
        svg += "<" + element.tag;
        if (isGroup) writeTransform(element, *scope, [](const std::string&) { return true; });
        for (const Attribute& attribute : element.attributes)
            if (!isGroup || !placesGroup(attribute.name)) write(attribute, *scope);
        svg += ">";
        walk(element.children, scope);
        svg += "</" + element.tag + ">";
    }

    // With no attributes to carry, the body is drawn without a group around it. Otherwise the
    // attributes go on a new group, so they act on the template's content as a whole.
    void place(const Element& call, const std::vector<const Attribute*>& attributes, const Scope& scope,
               const std::function<void()>& body) override {
        if (attributes.empty()) return body();
        svg += "<g";
        // An attribute that is absent from the list keeps its default here. Without that test, an
        // x that the call passes as a parameter would also move the group. For a missing
        // attribute, find gives a null pointer, which the list does not contain.
        writeTransform(call, scope,
                       [&](const std::string& name) { return std::ranges::count(attributes, call.find(name)); });
        for (const Attribute* attribute : attributes) {
            if (placesGroup(attribute->name)) continue;
            if (!isOneOf(attribute->name, kGroupStyles))
                attribute->place.fail("<" + call.tag + "> has no " + attribute->name);
            write(*attribute, scope);
        }
        svg += ">";
        body();
        svg += "</g>";
    }

    static bool placesGroup(const std::string& name) { return name == "transform" || isOneOf(name, kPlacing); }

    // SVG applies the rightmost step first: scale, then rotate, then move, then the element's own
    // transform. So x and y are not scaled or turned by the same element. Flip mirrors left and
    // right by negating the horizontal scale: x=10 y=5 scale=2 flip=1 gives translate(10 5)
    // rotate(0) scale(-2 2).
    void writeTransform(const Element& element, const Scope& scope,
                        const std::function<bool(const std::string&)>& applies) {
        const auto number = [&](const std::string& name, double otherwise) {
            return applies(name) ? scope.number(element, name, otherwise) : otherwise;
        };
        const double scale = number("scale", 1);
        svg += " transform='" + scope.text(element, "transform", "") + " translate(" + fromNumber(number("x", 0)) +
               " " + fromNumber(number("y", 0)) + ") rotate(" + fromNumber(number("rotate", 0)) + ") scale(" +
               fromNumber(number("flip", 0) != 0 ? -scale : scale) + " " + fromNumber(scale) + ")'";
    }

    void write(const Attribute& attribute, const Scope& scope) {
        write(attribute.name, scope.text(attribute), attribute.place);
    }

    // Values are placed between single quotes without escaping, so characters that would end the
    // quote or start markup are refused. Ids and references are recorded here, which is why paints
    // and filters must go through this method to get their definitions.
    void write(const std::string& name, const Value& value, const Place& place) {
        if (value.find_first_of("'<&") != value.npos) place.fail(name + " cannot be " + value);
        if (name == "id") defined.insert(value);
        if (name == "href" && !value.starts_with('#')) place.fail("href must be #id");
        if (name == "href") references.emplace_back(value.substr(1), place);
        // Cuts the id out of the brackets: in "url(#blur_3_)" the closing bracket is at 12, so 7
        // characters from position 5 give "blur_3_".
        if (value.starts_with("url(#")) references.emplace_back(value.substr(5, value.find(')') - 5), place);
        svg += " " + name + "='" + value + "'";
    }

    // Ids in defined are skipped, whether the picture itself drew them or an earlier reference
    // did, so repeated references yield one definition. Effects are tried before the library. A
    // library definition is drawn with the constants alone, since it may be shared by references
    // from different scopes.
    void defineReferences() {
        for (size_t next = 0; next < references.size(); ++next) {  // a definition may refer to more
            // A copy, not a reference: visit can append to references, and growing the vector
            // moves its elements.
            const auto [id, place] = references[next];
            if (!defined.insert(id).second) continue;
            if (const auto effect = blaming(place, [&id = id] { return effectDefinition(id); }))
                svg += *effect;
            else if (const Element* definition = library.findDefinition(id))
                visit(*definition, library.constants());
            else
                place.fail("nothing has the id " + id);
        }
    }

    // Reads w or h from the scope, which labels and emoji use to centre themselves. A missing size
    // counts as 0, so the default position is then the origin.
    static double sizeOf(const Element& element, const Scope& scope, std::string_view side) {
        const Value* size = scope.find(side);
        return size ? blaming(element.place, [&] { return toNumber(*size); }) : 0;
    }

    // Draws the same path up to three times, from back to front: the outline moved down by drop,
    // the outline in place, and the fill. Edge and drop are read only when there is an outline.
    void drawLabel(const Element& label, const Scope& scope) {
        label.allowOnly("text x y size max align spacing bold slant fill outline edge drop opacity filter");
        const Value align = scope.text(label, "align", "middle");
        if (!isOneOf(align, "start middle end")) label.place.fail("align is start, middle or end");
        TextStyle style;
        style.x = scope.number(label, "x", sizeOf(label, scope, "w") / 2);
        style.y = scope.number(label, "y", sizeOf(label, scope, "h") / 2);
        style.size = scope.number(label, "size", kBodyTextSize);
        style.widest = scope.number(label, "max", 0);
        style.anchor = align == "start" ? 0 : align == "end" ? 1 : 0.5;
        style.spacing = scope.number(label, "spacing", 0);
        style.slant = scope.number(label, "slant", 0);
        const std::string path =
            blaming(label.place, [&] { return textPath(scope.text(label.require("text")), style); });
        // A stroke straddles its path, so half its width lies outside. Doubling spread makes the
        // shape grow by spread itself. The paint goes through write so that a gradient used here
        // gets defined.
        const auto layer = [&](const Value& paint, double spread, double drop) {
            svg += "<path d='" + path + "' transform='translate(0 " + fromNumber(drop) + ")'";
            write("fill", paint, label.place);
            write("stroke", paint, label.place);
            svg += " stroke-width='" + fromNumber(2 * spread) + "'/>";
        };
        const double bold = scope.number(label, "bold", style.size / 60);
        svg += "<g";
        // Opacity and filter sit on the group and not on the layers. On single layers, a half
        // transparent label would show its outline through its fill.
        writeLooks(label, scope);
        svg += ">";
        if (const Value outline = scope.text(label, "outline", ""); isTrue(outline)) {
            // The edge is added to bold because the fill is thickened by bold too and covers that
            // much of it. At size 11 the default edge is 1, and 1 is what stays visible.
            const double edge = bold + scope.number(label, "edge", style.size / 11);
            if (const double drop = scope.number(label, "drop", 0); drop != 0) layer(outline, edge, drop);
            layer(outline, edge, 0);
        }
        layer(scope.text(label, "fill", "#fff"), bold, 0);
        svg += "</g>";
    }

    void drawEmoji(const Element& emoji, const Scope& scope) {
        emoji.allowOnly("text x y size opacity filter");
        const double width = sizeOf(emoji, scope, "w");
        const double height = sizeOf(emoji, scope, "h");
        const double size = scope.number(emoji, "size", std::min(width, height));
        const std::string image = blaming(emoji.place, [&] { return emojiImage(scope.text(emoji.require("text"))); });
        // SVG places an image by its corner, while x and y give the middle. With w=40 and h=30 the
        // size is 30, and the corner lies at 20 - 15 = 5 and 15 - 15 = 0.
        svg += "<image x='" + fromNumber(scope.number(emoji, "x", width / 2) - size / 2) + "' y='" +
               fromNumber(scope.number(emoji, "y", height / 2) - size / 2) + "' width='" + fromNumber(size) +
               "' height='" + fromNumber(size) + "' href='" + image + "'";
        writeLooks(emoji, scope);
        svg += "/>";
    }

    void writeLooks(const Element& element, const Scope& scope) {
        for (const char* name : {"opacity", "filter"})
            if (const Attribute* attribute = element.find(name)) write(*attribute, scope);
    }

    std::string svg;
    // Ids already written, by the picture or by the defs.
    std::set<std::string> defined;
    // Ids asked for, each with the place to blame if nothing defines it. It may hold duplicates.
    std::vector<std::pair<std::string, Place>> references;
};

}  // namespace

// The place in an Error can lie in a template that several pictures use, so the name of the
// picture is added.
std::string toSvg(const Library& library, const Picture& picture) {
    try {
        return Drawing(library).draw(picture);
    } catch (const Error& error) {
        throw std::runtime_error(std::string(error.what()) + " (in " + picture.name + ")");
    }
}

}  // namespace pack::art
