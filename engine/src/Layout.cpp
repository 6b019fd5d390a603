/*
 * Builds trees of nodes from layout files. A file is parsed once and kept, and a Reader turns its
 * elements into nodes: each is created by its kind, configured from its attributes and given its
 * children. Names and handlers met on the way are collected as entries, which the root of the file
 * takes up in bind() through a Binder. An element that includes another file gets a Reader of its
 * own, so the names in one file do not reach the other.
 */
#include "engine/Layout.h"

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Particles.h"

namespace engine {

// Takes the first entry of that name. A second one stays unbound and is reported by
// complainOfUnbound().
Node* Binder::find(std::string_view name) {
    for (Entry& entry : m_entries) {
        if (entry.isHandler || entry.name != name) continue;
        entry.bound = true;
        return entry.node;
    }
    if (!m_optional) complain("leaves unbound the member", name);
    return nullptr;
}

// Unlike a member, a handler may serve several buttons, and each of them gets the callback.
void Binder::handler(std::string_view name, const Button::Handler& callback) {
    bool supplied = m_optional;
    for (Entry& entry : m_entries) {
        if (!entry.isHandler || entry.name != name) continue;
        // The cast holds because readNode makes a handler's entry only for a node it has found to
        // be a Button.
        static_cast<Button*>(entry.node)->setHandler(callback);
        entry.bound = supplied = true;
    }
    if (!supplied) complain("has no button for the handler", name);
}

// A copy that says nothing of names it does not find; the original still does.
Binder Binder::optional() const {
    Binder lenient = *this;
    lenient.m_optional = true;
    return lenient;
}

// Makes sense only after the node's bind(), which marks the entries it uses.
void Binder::complainOfUnbound() const {
    for (const Entry& entry : m_entries)
        if (!entry.bound) complain("repeats, or the class does not know, the name", entry.name);
}

void Binder::complain(const char* fault, std::string_view name) const {
    logError("%s %s %s::%s", std::string(m_file).c_str(), fault, m_owner.className().c_str(),
             std::string(name).c_str());
}

/// Reads one file. An element with a "layout" attribute stands for the root of that file, read by a reader of its own.
class Layouts::Reader {
public:
    Reader(Layouts& layouts, std::string_view file, int depth)
        : m_layouts(layouts), m_file(file), m_depth(depth), m_root(layouts.parsed(file)) {}

    /// `adjust` gives the root the attributes of the element that includes it. The root has not had its loaded notice.
    Ref<Node> readRoot(Size parent, const std::function<void(Node&)>& adjust) {
        constexpr int kDeepestInclude = 8;
        // The outermost file has depth 0, so includes may nest 8 deep. This also ends a file that
        // includes itself.
        if (!m_root || !ENGINE_CHECK(m_depth <= kDeepestInclude)) return nullptr;
        const Ref<Node> root = create(*m_root);
        if (!root) return nullptr;
        // The file's own attributes come first, so those of the including element override them.
        // Both must be set before the children are read, as these are laid out against the root's
        // size, and bind() must wait until the children have made their entries.
        configure(*root, *m_root, parent);
        adjust(*root);
        readChildren(*root, *m_root);
        bind(*root, m_entries);
        return root;
    }

private:
    // An element of unknown kind is logged and left out with its children; the rest of the file is
    // still read.
    Ref<Node> create(const Element& element) const {
        const auto loader = m_layouts.m_loaders.find(element.kind);
        if (loader != m_layouts.m_loaders.end()) return loader->second();
        logError("%s: there is no kind of node <%s>", m_file.c_str(), element.kind.c_str());
        return nullptr;
    }

    void configure(Node& node, const Element& element, Size parent) const {
        Properties properties(element, m_file, parent);
        std::string included;
        // The value goes unused here, as readNode has already acted on it.
        properties.read("layout", included);
        node.configure(properties);
    }

    void bind(Node& node, std::span<Binder::Entry> entries) const {
        Binder binder(node, m_file, entries);
        node.bind(binder);
        binder.complainOfUnbound();
    }

    void readChildren(Node& parent, const Element& element) {
        // The parent is configured by now, so its size is the final one for its children to be
        // measured by.
        for (const Element& child : element.children) parent.add(readNode(child, parent.size()));
    }

    Ref<Node> readNode(const Element& element, Size parent) {
        const auto adjust = [&](Node& node) { configure(node, element, parent); };
        Ref<Node> node;
        if (const std::string* included = element.find("layout")) {
            // The other reader ends here with its own entries. Only the name on the including
            // element counts in this file.
            node = Reader(m_layouts, *included, m_depth + 1).readRoot(parent, adjust);
        } else if ((node = create(element))) {
            adjust(*node);
            bind(*node, {});  // a class with members needs a layout of its own
        }
        if (!node) return nullptr;

        if (const std::string* member = element.find("name")) m_entries.push_back({*member, node.get(), false});
        const std::string* handler = element.find("on");
        // A handler's name on anything but a Button is passed over.
        if (handler && dynamic_cast<Button*>(node.get())) m_entries.push_back({*handler, node.get(), true});
        m_built.push_back(node);
        // For an included file these come after the children it has itself. Children get their
        // loaded notice before their parent.
        readChildren(*node, element);
        node->onLoaded();
        return node;
    }

    Layouts& m_layouts;
    std::string m_file;
    int m_depth;
    Ref<const Element> m_root;
    std::vector<Binder::Entry> m_entries;
    /// Keeps the entries' nodes alive, whatever their parents make of them.
    std::vector<Ref<Node>> m_built;
};

// Kinds are looked up as a file is read, so any further ones must be added before that.
Layouts::Layouts() {
    addKind<Node>("Node");
    addKind<Layer>("Layer");
    addKind<ColorLayer>("ColorLayer");
    addKind<Sprite>("Sprite");
    addKind<Bar>("Bar");
    addKind<Label>("Label");
    addKind<BitmapLabel>("BitmapLabel");
    addKind<Button>("Button");
    addKind<Menu>("Menu");
    addKind<Particles>("Particles");
}

Ref<Node> Layouts::read(std::string_view file) {
    Reader reader(*this, file, 0);
    // With no parent, the root is measured against the design size. Nothing includes it, so there
    // is nothing to adjust.
    const Ref<Node> root = reader.readRoot(director().designSize(), [](Node&) {});
    if (root) root->onLoaded();
    return root;
}

Ref<const Element> Layouts::parsed(std::string_view file) {
    if (const auto found = m_parsed.find(file); found != m_parsed.end()) return found->second;
    std::optional<Element> root = Element::decode(files().read(file).value_or(""));
    // Only a success is kept, so a failed file is tried, and logged, again at the next call. The
    // element is const because later readers share it.
    if (root) return m_parsed[std::string(file)] = make<const Element>(std::move(*root));
    logError("missing or damaged layout: %s", std::string(file).c_str());
    return nullptr;
}

Layouts& layouts() {
    static auto* instance = new Layouts;
    return *instance;
}

}  // namespace engine
