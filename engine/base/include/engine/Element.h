// A tree of named elements with attributes: what layouts, sheets, fonts and particle files are made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string kind;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const std::string* find(std::string_view name) const;
    /// 0 if it is missing or no number.
    float number(std::string_view name) const;

    /// The packed encoding: a magic word, then each element as its kind, its attributes and its children.
    std::string encode() const;

    // Both give nothing for damaged input.
    static std::optional<Element> decode(std::string_view bytes);
    static std::optional<Element> parseXml(std::string text);
};

}  // namespace engine
