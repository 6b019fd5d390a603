// What all sources share (constants, templates, definitions), and the walk that unfolds templates and control flow.
#pragma once

#include "Scope.h"

namespace pack::templates {

class Library {
public:
    /// Takes the <let>, <template> and <defs> elements at the top of each file. The roots must outlive it.
    explicit Library(const std::vector<Element>& roots);

    const Element* findTemplate(const std::string& name) const;
    const Element* findDefinition(const std::string& id) const;
    ScopePtr constants() const { return globals; }

private:
    void addConstants(const Element& let);

    std::map<std::string, const Element*> templates;
    std::map<std::string, const Element*> definitions;
    std::shared_ptr<Scope> globals = std::make_shared<Scope>();
};

/// Unfolds <let>, <for>, <if>, <else>, <call>, <content> and template calls, and hands over all other elements.
class Walker {
public:
    explicit Walker(const Library& library) : library(library) {}
    virtual ~Walker() = default;

    void walk(const std::vector<Element>& elements, ScopePtr scope);

protected:
    virtual void visit(const Element& element, const ScopePtr& scope) = 0;

    /// Runs `body`, with the `attributes` of `call` that are not the template's parameters applied to what it makes.
    virtual void place(const Element& call, const std::vector<const Attribute*>& attributes, const Scope& scope,
                       const std::function<void()>& body) = 0;

    const Library& library;

private:
    void repeat(const Element& loop, const ScopePtr& scope);
    void callByName(const Element& call, const ScopePtr& scope);
    void expand(const Element& definition, const Element& call, const ScopePtr& scope);
    void insertContent(const Element& content, const ScopePtr& scope);

    int depth = 0;
    int calls = 0;
};

bool isSvgTag(const std::string& tag);

}  // namespace pack::templates
