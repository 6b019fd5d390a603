// An art or layout source as a tree whose parts remember where they were written.
#pragma once

#include <string>
#include <vector>

#include "Pack.h"

namespace pack::templates {

struct Place {
    const fs::path* file = nullptr;
    size_t line = 0;
    size_t column = 0;

    [[noreturn]] void fail(const std::string& message) const { throw Error(*file, line, column, message); }
    std::string text() const { return file->filename().string() + ":" + std::to_string(line); }
};

struct Attribute {
    std::string name;
    std::string value;
    Place place;
};

struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Place place;

    const Attribute* find(std::string_view name) const;
    const Attribute& require(std::string_view name) const;

    /// Refuses any attribute that is not among these space-separated names.
    void allowOnly(std::string_view names) const;
};

/// `file` must outlive the tree.
Element parseXml(const fs::path& file, const std::string& text);

/// Whether `word` is one of the space-separated `words`.
bool isOneOf(std::string_view word, std::string_view words);

}  // namespace pack::templates
