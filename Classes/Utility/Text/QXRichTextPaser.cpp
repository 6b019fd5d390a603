/*
 * Turns label mark-up into runs by way of a masked copy that rapidxml parses in place. PaserText
 * clears both lists, has FixText blank out stray angle brackets, reads the elements with ReadRun
 * and ends in FixPicture, which cuts the picture codes out of the text. Runs refer to links by
 * index, so both lists are cleared and filled together. Text that lacks either tag skips all this
 * and becomes one run.
 */
#include "QXRichTextPaser.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#define RAPIDXML_NO_EXCEPTIONS
#include <rapidxml/rapidxml.hpp>

namespace {
// Carries no data, as the handler has printed the message by then; it serves to leave the parser
// and reach the catch in PaserText.
struct MarkupError {};
}  // namespace

// The reader would run past the end of the text if this returned.
void rapidxml::parse_error_handler(const char* message, void* /*position*/) {
    std::printf("Rapid Xml Error:%s\n", message);
    throw MarkupError{};
}

namespace Utility {
namespace {

constexpr std::string_view kOpeningTag = "<label";
constexpr std::string_view kClosingTag = "</label>";
constexpr size_t kNotFound = std::string::npos;

constexpr char kCodeMark = '#';
constexpr size_t kShortestWithCode = 3;
constexpr float kOrderStep = 0.01f;

using Element = rapidxml::xml_node<>;

std::optional<std::string_view> Attribute(const Element& element, const char* name) {
    const auto* attribute = element.first_attribute(name);
    if (!attribute) return std::nullopt;
    return std::string_view(attribute->value(), attribute->value_size());
}

template <class Number>
Number ParseNumber(std::string_view text, int base) {
    // from_chars leaves this 0 when there are no digits or the value does not fit, and 0 means the
    // label's own setting. It stops at the first foreign character, so "12px" gives 12.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, base);
    return number;
}

SLabelComponent ReadRun(const Element& element, std::vector<SLinkComponent>& links) {
    SLabelComponent run;
    run.text.assign(element.value(), element.value_size());
    if (const auto link = Attribute(element, "link")) {
        // Taken before the push, so it is the index that the new link is about to get: 0 for the
        // first.
        run.linkIndex = static_cast<int>(links.size());
        links.push_back({std::string(*link), {}});
    }
    if (const auto font = Attribute(element, "font")) run.fontName = *font;
    if (const auto color = Attribute(element, "color"); color && color->starts_with('#'))
        run.color = ParseNumber<uint32_t>(color->substr(1), 16);
    if (const auto size = Attribute(element, "size")) run.fontSize = ParseNumber<int>(*size, 10);
    return run;
}

// An unlisted code becomes the picture's name as it stands, which is why IsPath has to be asked
// first.
std::string PictureName(const std::string& code) {
    static const std::map<std::string, std::string> emoticons = {{"xiao", "xiao.png"}, {"ku", "ku.png"}};
    const auto found = emoticons.find(code);
    return found == emoticons.end() ? code : found->second;
}

/// Players type the codes, and must not get to choose a file with them.
bool IsPath(const std::string& code) {
    return code.find('/') != kNotFound || code.find("..") != kNotFound;
}

std::vector<SLabelComponent> SplitAtPictures(const SLabelComponent& run) {
    if (run.type != SLabelComponent::Text || run.text.size() < kShortestWithCode) return {run};

    std::vector<SLabelComponent> pieces;
    const auto add = [&](SLabelComponent::Type type, std::string text) {
        if (text.empty()) return;
        SLabelComponent& piece = pieces.emplace_back(run);
        piece.type = type;
        piece.text = std::move(text);
        piece.order += kOrderStep * static_cast<float>(pieces.size());
    };

    std::string plain, code;
    bool inCode = false, split = false;
    for (const char character : run.text) {
        if (character != kCodeMark) {
            (inCode ? code : plain) += character;
            continue;
        }
        inCode = !inCode;
        if (inCode) continue;
        if (IsPath(code)) {
            // The marks go back and the plain text runs on, so a refused code does not split the
            // run.
            plain += kCodeMark + code + kCodeMark;
        } else {
            add(SLabelComponent::Text, std::exchange(plain, {}));
            add(SLabelComponent::Picture, PictureName(code));
            split = true;
        }
        code.clear();
    }
    if (!split) return {run};
    add(SLabelComponent::Text, plain + code);
    return pieces;
}

}  // namespace

int QXRichTextPaser::PaserText(const std::string& text) {
    links.clear();
    labels.clear();
    if (text.empty()) return 1;
    if (text.find(kOpeningTag) == kNotFound || text.find(kClosingTag) == kNotFound) {
        labels.emplace_back().text = text;
        return 1;
    }

    // rapidxml writes into this buffer and its elements point into it, so it has to outlive the
    // document; ReadRun copies what it keeps.
    std::vector<char> markup;
    FixText(text, markup);
    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_default>(markup.data());
    } catch (const MarkupError&) {
        // The document holds the elements that were read to their end.
    }
    for (const Element* element = document.first_node("label"); element; element = element->next_sibling()) {
        labels.push_back(ReadRun(*element, links));
        labels.back().order = static_cast<float>(labels.size() - 1);
    }
    return FixPicture();
}

void QXRichTextPaser::FixText(const std::string& text, std::vector<char>& out) {
    out.assign(text.c_str(), text.c_str() + text.size() + 1);
    const auto maskBrackets = [&](size_t from, size_t to) {
        std::replace_if(
            out.begin() + from, out.begin() + to, [](char c) { return c == '<' || c == '>'; }, '*');
    };

    size_t position = 0;
    while (true) {
        const size_t opening = text.find(kOpeningTag, position);
        const size_t openingEnd = text.find('>', opening);
        const size_t closing = text.find(kClosingTag, openingEnd);
        // A failed search passes npos on to the next one, which then fails as well, so this one
        // test covers all three.
        if (closing == kNotFound) break;
        maskBrackets(position, opening);
        maskBrackets(openingEnd + 1, closing);
        position = closing + kClosingTag.size();
    }
    maskBrackets(position, text.size());
}

int QXRichTextPaser::FixPicture() {
    // The list is emptied first so that pieces can be appended to it while the old runs are
    // walked.
    for (const SLabelComponent& run : std::exchange(labels, {}))
        for (SLabelComponent& piece : SplitAtPictures(run))
            if (!piece.text.empty()) labels.push_back(std::move(piece));
    return 1;
}

}  // namespace Utility
