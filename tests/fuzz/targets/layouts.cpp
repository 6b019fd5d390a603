// Layouts, sheets, bitmap fonts and particle files: read by the engine, run for a moment, and drawn. Sounds, which a
// downloaded archive can replace as it can all these, are played.
// A screen's class takes its layout's members for granted, so only the engine's own kinds of node take part.

#include <set>

#include "FileManager.h"
#include "Target.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Element.h"
#include "engine/Engine.h"
#include "engine/Files.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using engine::Element;

/// Packed files are also given as XML, in which a value can change its length.
enum Kind : char { kLayout = 'l', kPackedLayout = 'p', kParticles = 'e', kSheet = 's', kFont = 'f', kSound = 'w' };

constexpr size_t kMostChildren = 4;
constexpr double kFrameSeconds = 0.25;
constexpr engine::Size kDrawnPart{48, 32};
/// A longer one would not fit in an input (run.sh).
constexpr uintmax_t kLongestSound = 16384;

std::string xmlOf(const Element& element) {
    std::string xml = "<" + element.kind;
    for (const auto& [name, value] : element.attributes) xml += " " + name + "=\"" + value + "\"";
    xml += ">";
    for (const Element& child : element.children) xml += xmlOf(child);
    return xml + "</" + element.kind + ">";
}

Element small(Element element) {
    static const std::set<std::string> kOwnKinds{"Node",  "Layer",       "ColorLayer", "Sprite", "Bar",
                                                 "Label", "BitmapLabel", "Button",     "Menu",   "Particles"};
    if (!kOwnKinds.contains(element.kind)) element.kind = "Layer";
    element.children.resize(std::min(element.children.size(), kMostChildren));
    for (Element& child : element.children) child = small(child);
    return element;
}

/// Finds each way in which the content uses a kind of node, by the names of its attributes.
void collectUses(const Element& element, std::map<std::string, Element>& uses) {
    std::string use = element.kind;
    for (const Element::Attribute& attribute : element.attributes) use += " " + attribute.name;
    uses.try_emplace(use, Element{element.kind, element.attributes, {}});
    for (const Element& child : element.children) collectUses(child, uses);
}

std::string packed(const std::string& xml) {
    return Element::parseXml(xml).value_or(Element{}).encode();
}

class Layouts : public Target {
public:
    Layouts() {
        engine::files().setSearchPaths({Utility::kResourceFolders.begin(), Utility::kResourceFolders.end()});
        engine::Director::install(std::make_unique<engine::Director>());
        engine::director().setDrawsFrames(false);
        engine::director().pushScene(engine::make<engine::Scene>());
        frame();
    }
    ~Layouts() override { engine::Director::install(nullptr); }

    std::vector<Pieces> seeds(const fs::path&) override {
        std::vector<Pieces> seeds;
        std::map<std::string, Element> uses;
        const fs::path resources = assetsDir() / "UIResources";
        for (const fs::path& file : filesIn(resources, ".ccbi")) {
            const Element layout = Element::decode(readFile(file)).value();
            collectUses(layout, uses);
            seeds.push_back({{kPackedLayout, small(layout).encode()}});
        }
        for (const auto& [use, element] : uses) seeds.push_back({{kLayout, xmlOf(small(element))}});
        for (const fs::path& file : filesIn(resources, ".plist")) {
            const std::string bytes = readFile(file);
            const std::optional<Element> particles = Element::decode(bytes);
            seeds.push_back({particles ? Piece{kParticles, xmlOf(*particles)} : Piece{kSheet, smallXml(bytes)}});
        }
        for (const fs::path& file : filesIn(resources, ".fnt")) seeds.push_back({{kFont, smallXml(readFile(file))}});
        for (const fs::path& file : filesIn(assetsDir() / "Music", ".wav"))
            if (fs::file_size(file) <= kLongestSound) seeds.push_back({{kSound, readFile(file)}});
        return seeds;
    }

    void run(const Pieces& input) override {
        if (input.empty()) return;
        if (input.front().is(kSound)) return play(input.front().bytes);
        const engine::Ref<engine::Node> node = read(input.front());
        if (node) show(node);
        engine::layouts().purge();
        engine::pictures().forget(m_file);
    }

private:
    static std::string smallXml(const std::string& xml) { return xmlOf(small(Element::parseXml(xml).value())); }

    static void frame() {
        engine::Clock::advance(kFrameSeconds);
        engine::director().mainLoop();
    }

    void play(const std::string& sound) const {
        writeFile(m_file, sound);
        engine::audio().playMusic(m_file);
        frame();
        engine::audio().end();
    }

    static void show(const engine::Ref<engine::Node>& node) {
        engine::director().runningScene()->add(node);
        frame();
        frame();
        engine::renderToImage(kDrawnPart, {node.get()});
        node->removeFromParent();
    }

    engine::Ref<engine::Node> read(const Piece& piece) {
        const bool isPacked = piece.is(kLayout) || piece.is(kParticles);
        writeFile(m_file, isPacked ? packed(piece.bytes) : piece.bytes);
        switch (piece.kind) {
            case kParticles: return nodeOf({"Particles", {{"file", m_file}}, {}});
            case kSheet: return spritesOf(Element::parseXml(piece.bytes).value_or(Element{}));
            case kFont: return labelInFont();
            default: return engine::layouts().read(m_file);
        }
    }

    static engine::Ref<engine::Node> nodeOf(const Element& layout) {
        const std::string file = scratchDir() / "user.ccbi";
        writeFile(file, layout.encode());
        return engine::layouts().read(file);
    }

    engine::Ref<engine::Node> spritesOf(const Element& sheet) const {
        Element layout{"Node", {}, {}};
        for (const Element& entry : sheet.children)
            if (const std::string* name = entry.find("name"))
                layout.children.push_back({"Sprite", {{"picture", m_file + ":" + *name}, {"size", "40 30"}}, {}});
        return nodeOf(layout);
    }

    /// A font is read once and for all, so each has a name of its own.
    engine::Ref<engine::Node> labelInFont() {
        const std::string font = m_file + std::to_string(++m_fonts);
        fs::rename(m_file, font);
        return nodeOf({"BitmapLabel", {{"font", font}, {"text", "+-0123 好"}}, {}});
    }

    const std::string m_file = scratchDir() / "fuzzed.plist";
    size_t m_fonts = 0;
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Layouts>();
}

}  // namespace fuzz
