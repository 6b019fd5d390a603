// Reads trees of nodes from packed layouts and binds them to the classes that own them (see docs/content.md).
#pragma once

#include <map>
#include <span>

#include "engine/Button.h"
#include "engine/Element.h"
#include "engine/Log.h"

namespace engine {

/// The attributes of one element. Each `read` leaves its target alone and answers false if there is no such
/// attribute. One that nothing reads, or that cannot be understood, is logged as an error.
class Properties {
public:
    Properties(const Element& element, std::string_view file, Size parent = {});
    ~Properties();

    bool read(std::string_view name, std::string& value);
    bool read(std::string_view name, bool& value);
    bool read(std::string_view name, int& value);
    bool read(std::string_view name, uint8_t& value);
    bool read(std::string_view name, float& value);
    /// "#rrggbb".
    bool read(std::string_view name, Color& value);
    /// "X Y", or one value for both. Each is a sum of products, and % is of the parent's size: "100%-8 20+3*14".
    bool read(std::string_view name, Point& value);
    bool read(std::string_view name, Size& value);
    bool read(std::string_view name, Frame& value);
    /// One of these words, as its place in the list.
    template <class Enum>
    bool read(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) {
        const int index = indexOf(name, words);
        if (index >= 0) value = static_cast<Enum>(index);
        return index >= 0;
    }

private:
    const std::string* take(std::string_view name);
    int indexOf(std::string_view name, std::initializer_list<std::string_view> words);
    bool refuse(std::string_view name) const;

    const Element& m_element;
    std::string_view m_file;
    Size m_parent;
    std::vector<bool> m_taken;
};

/// Hands a class the named nodes and the buttons of its layout. Logged as errors: a member or handler that the layout
/// does not supply, a node of the wrong kind, and a name that the class does not ask for.
class Binder {
public:
    struct Entry {
        std::string_view name;
        Node* node;
        bool isHandler;
        bool bound = false;
    };

    Binder(Node& owner, std::string_view file, std::span<Entry> entries)
        : m_owner(owner), m_file(file), m_entries(entries) {}

    template <class T>
    void member(std::string_view name, T*& target) {
        Node* node = find(name);
        target = dynamic_cast<T*>(node);
        if (node && !target) complain("has the wrong kind of node for", name);
    }

    /// Binds "m_pStar1", "m_pStar2"... for the prefix "m_pStar".
    template <class T, size_t Count>
    void members(std::string_view prefix, std::array<T*, Count>& targets, size_t first = 1) {
        for (size_t i = 0; i < Count; ++i) member(std::string(prefix) + std::to_string(first + i), targets[i]);
    }

    /// Every button whose "on" attribute has this name calls that method, which may take the sender.
    template <class Owner>
    void handler(std::string_view name, void (Owner::*method)()) {
        handler(name, [owner = static_cast<Owner*>(&m_owner), method](Button*) { (owner->*method)(); });
    }
    template <class Owner, class Sender>
    void handler(std::string_view name, void (Owner::*method)(Sender*)) {
        handler(name, [owner = static_cast<Owner*>(&m_owner), method](Button* sender) { (owner->*method)(sender); });
    }
    void handler(std::string_view name, const Button::Handler& callback);

    /// For a class with several layouts: `layout.optional().member(...)` may stay unsupplied.
    Binder optional() const;

    void complainOfUnbound() const;

private:
    Node* find(std::string_view name);
    void complain(const char* fault, std::string_view name) const;

    Node& m_owner;
    std::string_view m_file;
    std::span<Entry> m_entries;
    bool m_optional = false;
};

/// The kinds of node that a layout may name, and the reader. The engine's own kinds are there from the start.
class Layouts {
public:
    using Loader = std::function<Ref<Node>()>;

    Layouts();

    template <class T>
    void addKind(std::string name) {
        m_loaders[std::move(name)] = [] { return make<T>(); };
    }

    /// The root of the layout in that file. One that is missing or damaged is logged and gives null.
    Ref<Node> read(std::string_view file);

    template <class T>
    Ref<T> read(std::string_view file) {
        const Ref<Node> root = read(file);
        Ref<T> typed = std::dynamic_pointer_cast<T>(root);
        ENGINE_CHECK(typed || !root);
        return typed;
    }

    void purge() { m_parsed.clear(); }

private:
    class Reader;
    Ref<const Element> parsed(std::string_view file);

    std::map<std::string, Loader, std::less<>> m_loaders;
    std::map<std::string, Ref<const Element>, std::less<>> m_parsed;
};

Layouts& layouts();

}  // namespace engine
