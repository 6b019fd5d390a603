/*
 * Parses XML text into a tree of Elements that know the line and column they came from. parseXml
 * has a Reader run rapidxml over a scratch copy of the text and then copies the nodes into
 * Elements, so the tree keeps no pointer into that copy. Positions are worked out from offsets
 * into the untouched original. Failures met here are reported through Place::fail.
 */
#include "Element.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

namespace pack::templates {
namespace {

class Reader {
public:
    // rapidxml writes into the buffer it parses, so it gets a copy and `text` stays intact for
    // counting columns. In "a\nb" the lines start at 0 and 2.
    Reader(const fs::path& file, const std::string& text) : file(file), text(text), buffer(text) {
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
            lineStarts.push_back(end + 1);
    }

    Element read() {
        rapidxml::xml_document<> document;
        try {
            document.parse<rapidxml::parse_validate_closing_tags>(buffer.data());
        } catch (const rapidxml::parse_error& error) {
            placeOf(error.where<char>()).fail(error.what());
        }
        if (!document.first_node()) placeOf(buffer.data()).fail("the file is empty");
        return convert(*document.first_node());
    }

private:
    Place placeOf(const char* position) const {
        const size_t offset = std::min<size_t>(position - buffer.data(), text.size());
        const size_t line = std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin();
        size_t column = 1;
        // UTF-8 continuation bytes are not counted, so a character of several bytes takes one
        // column.
        for (size_t i = lineStarts[line - 1]; i < offset; ++i) column += (text[i] & 0xc0) != 0x80;
        return {&file, line, column};
    }

    Element convert(const rapidxml::xml_node<>& node) const {
        Element element{node.name(), {}, {}, placeOf(node.name() - 1)};
        for (auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
            const Place place = placeOf(attribute->name());
            // rapidxml lets repeated attributes through, and find would stop at the first.
            if (element.find(attribute->name())) place.fail(std::string(attribute->name()) + " is given twice");
            element.attributes.push_back({attribute->name(), attribute->value(), place});
        }
        for (auto* child = node.first_node(); child; child = child->next_sibling()) {
            // Blank text between tags makes no node, so indentation passes.
            if (child->type() != rapidxml::node_element) element.place.fail("loose text; use <label text=\"...\"/>");
            element.children.push_back(convert(*child));
        }
        return element;
    }

    const fs::path& file;
    const std::string& text;
    std::string buffer;
    std::vector<size_t> lineStarts{0};
};

}  // namespace

const Attribute* Element::find(std::string_view name) const {
    for (const Attribute& attribute : attributes)
        if (attribute.name == name) return &attribute;
    return nullptr;
}

const Attribute& Element::require(std::string_view name) const {
    const Attribute* attribute = find(name);
    if (!attribute) place.fail("<" + tag + "> needs " + std::string(name));
    return *attribute;
}

void Element::allowOnly(std::string_view names) const {
    for (const Attribute& attribute : attributes)
        if (!isOneOf(attribute.name, names))
            attribute.place.fail("<" + tag + "> has no " + attribute.name + "; it has " + std::string(names));
}

Element parseXml(const fs::path& file, const std::string& text) {
    return Reader(file, text).read();
}

// "for" in "before for" is first met inside "before" and refused, then accepted at 7, where a
// blank precedes it and the list ends.
bool isOneOf(std::string_view word, std::string_view words) {
    for (size_t at = words.find(word); at != words.npos; at = words.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
}

}  // namespace pack::templates
