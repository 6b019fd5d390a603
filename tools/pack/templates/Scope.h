// The names that an element sees: the innermost setting on the way to it wins.
#pragma once

#include <map>
#include <memory>

#include "Element.h"
#include "Value.h"

namespace pack::templates {

struct Scope;
using ScopePtr = std::shared_ptr<const Scope>;

struct Scope {
    ScopePtr outer;
    std::map<std::string, Value, std::less<>> names;

    /// The innermost template call, whose children <content/> stands for, and the scope in which it was made.
    const Element* call = nullptr;
    ScopePtr caller;

    static std::shared_ptr<Scope> inside(const ScopePtr& outer);

    const Value* find(std::string_view name) const;

    /// The attribute's value with every {expression} worked out.
    Value text(const Attribute& attribute) const;
    Value text(const Element& element, std::string_view attribute, const Value& otherwise) const;
    double number(const Attribute& attribute) const;
    double number(const Element& element, std::string_view attribute, double otherwise) const;
};

/// Runs `work`, blaming `place` for a bad value.
template <class Work>
auto blaming(const Place& place, Work work) {
    try {
        return work();
    } catch (const BadValue& error) {
        place.fail(error.what());
    }
}

}  // namespace pack::templates
