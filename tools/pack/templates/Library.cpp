/*
 * Gathers the constants, templates and definitions that art files share, and unfolds element trees
 * with them. Library indexes pointers into the roots it is given. Walker goes through a list of
 * elements, follows control flow and template calls itself, and passes what remains to visit.
 * Scopes carry the state: a template's body runs in a new scope inside the caller's, which
 * remembers the call so that <content/> can find its children.
 */
#include "Library.h"

namespace pack::templates {
namespace {

constexpr int kDeepestCall = 64;
// walk tests its control tags before it looks for templates, so a template named "for" could never
// be used.
constexpr std::string_view kOwnTags = "art let template for if else call content sheet picture font label emoji";

void addOnce(std::map<std::string, const Element*>& known, const Attribute& name, const Element& element) {
    // emplace leaves an existing entry alone, so on a clash `entry` is the earlier definition.
    const auto [entry, isNew] = known.emplace(name.value, &element);
    if (!isNew) name.place.fail(name.value + " is already defined at " + entry->second->place.text());
}

ScopePtr withNames(const Element& let, const ScopePtr& outer) {
    const auto scope = Scope::inside(outer);
    // Values are worked out in the new scope, one after the other: a="2" b="{a*3}" sets b to 6.
    for (const Attribute& attribute : let.attributes)
        scope->names.insert_or_assign(attribute.name, scope->text(attribute));
    return scope;
}

}  // namespace

bool isSvgTag(const std::string& tag) {
    constexpr std::string_view kTags =
        "path rect circle ellipse g line polygon polyline use defs clipPath mask pattern linearGradient radialGradient "
        "stop filter feBlend feColorMatrix feComponentTransfer feComposite feDisplacementMap feFlood feFuncA feFuncB "
        "feFuncG feFuncR feGaussianBlur feMerge feMergeNode feMorphology feOffset feTurbulence svg";
    return isOneOf(tag, kTags);
}

// Constants are worked out at once, so they can use those before them, from earlier files too.
// Templates and definitions are merely indexed, so one may be mentioned before it is defined.
Library::Library(const std::vector<Element>& roots) {
    for (const Element& root : roots) {
        if (root.tag != "art") root.place.fail("an art file starts with <art>");
        for (const Element& element : root.children) {
            if (element.tag == "let") addConstants(element);
            if (element.tag == "defs")
                for (const Element& child : element.children) addOnce(definitions, child.require("id"), child);
            if (element.tag != "template") continue;
            const Attribute& name = element.require("name");
            if (isSvgTag(name.value) || isOneOf(name.value, kOwnTags))
                name.place.fail(name.value + " is a built-in tag");
            addOnce(templates, name, element);
        }
    }
}

void Library::addConstants(const Element& let) {
    for (const Attribute& constant : let.attributes)
        if (!globals->names.emplace(constant.name, globals->text(constant)).second)
            constant.place.fail("the constant " + constant.name + " is already defined");
}

const Element* Library::findTemplate(const std::string& name) const {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second;
}

const Element* Library::findDefinition(const std::string& id) const {
    const auto found = definitions.find(id);
    return found == definitions.end() ? nullptr : found->second;
}

void Walker::walk(const std::vector<Element>& elements, ScopePtr scope) {
    // Empty when no <if> leads up to here, false while no branch of the chain has been taken, true
    // once one has.
    std::optional<bool> branchTaken;
    for (const Element& element : elements) {
        if (element.tag == "if" || element.tag == "else") {
            element.allowOnly("test");
            if (element.tag == "if") {
                element.require("test");
                branchTaken = false;
            }
            // Tests whether there is a value, not what it is.
            if (!branchTaken) element.place.fail("<else> follows no <if>");
            if (*branchTaken) continue;
            // An <else> without a test counts as 1, so it is taken if no earlier branch was.
            branchTaken = isTrue(scope->text(element, "test", "1"));
            if (*branchTaken) walk(element.children, scope);
            continue;
        }
        branchTaken.reset();
        // Without children, a <let> replaces `scope` for the siblings that follow; with children,
        // it holds for them alone.
        if (element.tag == "let" && element.children.empty())
            scope = withNames(element, scope);
        else if (element.tag == "let")
            walk(element.children, withNames(element, scope));
        else if (element.tag == "for")
            repeat(element, scope);
        else if (element.tag == "call")
            callByName(element, scope);
        else if (element.tag == "content")
            insertContent(element, scope);
        else if (const Element* definition = library.findTemplate(element.tag))
            expand(*definition, element, scope);
        else
            visit(element, scope);
    }
}

// Several lists run in step: i="1..3" c="red green blue" makes three rounds, the second with i=2
// and c=green. The lists are read in the outer scope, so one cannot use another's item. Empty
// lists make no rounds.
void Walker::repeat(const Element& loop, const ScopePtr& scope) {
    if (loop.attributes.empty()) loop.place.fail("<for> needs a list, as in i=\"1..5\"");
    std::vector<Values> lists;
    for (const Attribute& list : loop.attributes) {
        lists.push_back(blaming(list.place, [&] { return toList(scope->text(list)); }));
        if (lists.back().size() != lists.front().size())
            list.place.fail(list.name + " has " + std::to_string(lists.back().size()) + " items, not " +
                            std::to_string(lists.front().size()));
    }
    for (size_t round = 0; round < lists.front().size(); ++round) {
        const auto inner = Scope::inside(scope);
        for (size_t i = 0; i < lists.size(); ++i) inner->names[loop.attributes[i].name] = lists[i][round];
        walk(loop.children, inner);
    }
}

// If there is no such template, a name that is empty, 0, none or ends in -none makes the call do
// nothing.
void Walker::callByName(const Element& call, const ScopePtr& scope) {
    const Value name = scope->text(call.require("template"));
    if (const Element* definition = library.findTemplate(name))
        expand(*definition, call, scope);
    else if (isTrue(name) && !name.ends_with("-none"))
        call.place.fail("there is no template " + name);
}

void Walker::expand(const Element& definition, const Element& call, const ScopePtr& scope) {
    // Stops a template that calls itself, which would otherwise recurse until the stack runs out.
    if (depth == kDeepestCall) call.place.fail("templates call each other without end");
    // Lies inside the caller's scope, so the body sees the caller's names as well. uid is new for
    // every expansion by this Walker: u1, u2 and so on.
    const auto inner = std::make_shared<Scope>(Scope{scope, {{"uid", "u" + std::to_string(++calls)}}, &call, scope});
    std::vector<const Attribute*> others;
    for (const Attribute& given : call.attributes) {
        if (definition.find(given.name))
            inner->names[given.name] = scope->text(given);
        else if (given.name != "template")
            others.push_back(&given);
    }
    for (const Attribute& parameter : definition.attributes) {
        if (parameter.name == "name" || call.find(parameter.name)) continue;
        // "?" marks a parameter without a default. The call is known to lack it here, so require
        // fails.
        if (parameter.value == "?") call.require(parameter.name);
        // Defaults are read in the inner scope and can build on given values and earlier defaults:
        // with h="{w*2}" and a call with w="4", h is 8.
        inner->names.emplace(parameter.name, inner->text(parameter));
    }
    ++depth;
    // The leftover attributes were written by the caller, so they go with its scope, not the
    // template's.
    place(call, others, *scope, [&] { walk(definition.children, inner); });
    --depth;
}

void Walker::insertContent(const Element& content, const ScopePtr& scope) {
    if (!scope->call) content.place.fail("<content/> belongs in a template");
    // The children see the names at the call and those handed over here, not the template's own.
    // The new scope also takes over the caller's `call`, so a <content/> among them means the
    // enclosing template's.
    const auto inner = Scope::inside(scope->caller);
    for (const Attribute& handed : content.attributes) inner->names[handed.name] = scope->text(handed);
    walk(scope->call->children, inner);
}

}  // namespace pack::templates
