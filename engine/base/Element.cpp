/*
 * Packs a tree of elements into bytes, unpacks it again, and builds the same tree from XML. Writer
 * and reader mirror each other step by step, so a change to the order in one needs the same change
 * in the other. The reader consumes a shrinking view of the input and gives up at the first count
 * or length that does not fit.
 */
#include "engine/Element.h"

#include <algorithm>
#include <cstdlib>
#include <rapidxml/rapidxml.hpp>

namespace engine {
namespace {

constexpr std::string_view kMagic = "KLT1";
// The root is at depth 0, so 65 levels pass and the next is refused.
constexpr int kMaxDepth = 64;
/// The XML parser recurses without a bound of its own, and this is what bounds its depth.
constexpr int kMostTags = 4096;

// Counts and lengths take seven bits a byte, lowest first; the top bit says that more follow.
void putCount(std::string& out, size_t count) {
    // Example: 300 is written as 0xAC, its low seven bits with the top bit set, and then 0x02.
    for (; count >= 0x80; count >>= 7) out += char(count | 0x80);
    out += char(count);
}

void putText(std::string& out, std::string_view text) {
    putCount(out, text.size());
    out += text;
}

void put(std::string& out, const Element& element) {
    putText(out, element.kind);
    putCount(out, element.attributes.size());
    for (const auto& [name, value] : element.attributes) {
        putText(out, name);
        putText(out, value);
    }
    putCount(out, element.children.size());
    for (const Element& child : element.children) put(out, child);
}

/// No count can exceed the bytes that are left.
bool takeCount(std::string_view& in, size_t& count) {
    count = 0;
    // At most five bytes are read, at shifts 0 to 28. A fifth that still announces more is
    // refused.
    for (int shift = 0; shift < 32 && !in.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        count |= size_t(byte & 0x7F) << shift;
        // This bound lets takeText cut its piece without a further check. It also limits the loops
        // in take, since each attribute or child uses up at least one byte.
        if (byte < 0x80) return count <= in.size();
    }
    return false;
}

bool takeText(std::string_view& in, std::string& text) {
    size_t length;
    if (!takeCount(in, length)) return false;
    text = in.substr(0, length);
    in.remove_prefix(length);
    return true;
}

bool take(std::string_view& in, Element& element, int depth) {
    size_t count;
    if (depth > kMaxDepth || !takeText(in, element.kind) || !takeCount(in, count)) return false;
    while (count--) {
        auto& [name, value] = element.attributes.emplace_back();
        // A failure leaves the element half filled; decode then drops the whole tree.
        if (!takeText(in, name) || !takeText(in, value)) return false;
    }
    if (!takeCount(in, count)) return false;
    while (count--)
        if (!take(in, element.children.emplace_back(), depth + 1)) return false;
    return true;
}

Element convert(const rapidxml::xml_node<>& node) {
    Element element{node.name(), {}, {}};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
        element.attributes.push_back({attribute->name(), attribute->value()});
    for (const auto* child = node.first_node(); child; child = child->next_sibling())
        element.children.push_back(convert(*child));
    return element;
}

}  // namespace

const std::string* Element::find(std::string_view name) const {
    for (const Attribute& attribute : attributes)
        if (attribute.name == name) return &attribute.value;
    return nullptr;
}

float Element::number(std::string_view name) const {
    const std::string* value = find(name);
    // Reads the number at the front and ignores the rest, so "12px" gives 12.
    return value ? std::strtof(value->c_str(), nullptr) : 0;
}

std::string Element::encode() const {
    std::string bytes(kMagic);
    put(bytes, *this);
    return bytes;
}

std::optional<Element> Element::decode(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return std::nullopt;
    bytes.remove_prefix(kMagic.size());
    Element root;
    // Bytes left over after the root count as damage too.
    if (!take(bytes, root, 0) || !bytes.empty()) return std::nullopt;
    return root;
}

std::optional<Element> Element::parseXml(std::string text) {
    // Closing tags count as well: "<a></a>" makes two.
    if (std::ranges::count(text, '<') > kMostTags) return std::nullopt;
    rapidxml::xml_document<> document;
    try {
        // The parser writes into the text, and its nodes point there. The text must therefore
        // outlive the document, and convert copies each string out. Without data nodes, the text
        // between tags does not turn up as children.
        document.parse<rapidxml::parse_no_data_nodes>(text.data());
    } catch (const rapidxml::parse_error&) {
        return std::nullopt;
    }
    if (!document.first_node()) return std::nullopt;
    return convert(*document.first_node());
}

}  // namespace engine
