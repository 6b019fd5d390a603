/*
 * Looks names up along a chain of scopes and uses them to turn attributes into text or numbers.
 * Values are interpolated when they are asked for, and a bad one is blamed on its attribute's
 * place.
 */
#include "Scope.h"

#include "Expression.h"

namespace pack::templates {

std::shared_ptr<Scope> Scope::inside(const ScopePtr& outer) {
    // Passes on the template call, so that <content/> still works inside a <for> or <let> within a
    // template.
    return std::make_shared<Scope>(Scope{outer, {}, outer->call, outer->caller});
}

const Value* Scope::find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->outer.get())
        if (const auto found = scope->names.find(name); found != scope->names.end()) return &found->second;
    return nullptr;
}

Value Scope::text(const Attribute& attribute) const {
    return blaming(attribute.place, [&] { return interpolate(attribute.value, *this); });
}

Value Scope::text(const Element& element, std::string_view attribute, const Value& otherwise) const {
    const Attribute* given = element.find(attribute);
    return given ? text(*given) : otherwise;
}

double Scope::number(const Attribute& attribute) const {
    return blaming(attribute.place, [&] { return toNumber(text(attribute)); });
}

double Scope::number(const Element& element, std::string_view attribute, double otherwise) const {
    const Attribute* given = element.find(attribute);
    return given ? number(*given) : otherwise;
}

}  // namespace pack::templates
