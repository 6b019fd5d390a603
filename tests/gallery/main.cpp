// kelmora-gallery [--longest] [FILTER...] draws the entries whose "Area-Name" contains a filter, or all of them, to
// gallery/ in the build folder; with --longest other players have the longest names and the largest numbers, and
// each picture's name ends in "-longest". It fails on a logged error, on settled text under the least size of type
// (save under a shade that makes it a preview) or cut off by the edge of the screen or of its list and, with no
// filter, on a registered class that no picture shows.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Gallery.h"
#include "Options.h"
#include "engine/Files.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Window.h"

namespace {

namespace fs = std::filesystem;

/// Writes the pictures, an index page, and contact sheets of each area.
class Album {
public:
    /// `suffix` ends the names of the index page and the sheets, so that albums of variants lie side by side.
    Album(fs::path folder, std::string suffix) : m_folder(std::move(folder)), m_suffix(std::move(suffix)) {
        fs::create_directories(m_folder);
        m_index.open(m_folder / ("index" + m_suffix + ".html"));
        m_index << "<!doctype html><meta charset=utf-8><title>Kelmora gallery</title><style>"
                   "body{background:#1c0c2e;color:#fff5df;font:14px sans-serif}h2{color:#f5c869}"
                   "figure{display:inline-block;margin:6px}img{width:480px;display:block}</style>\n";
    }

    void add(const std::string& area, const std::string& name, engine::Image picture) {
        if (area != m_area) {
            finishSheet();
            m_area = area;
            m_sheetsOfArea = 0;
            m_index << "<h2>" << area << "</h2>\n";
        }
        const std::string file = name + ".png";
        ENGINE_CHECK(picture.savePng(m_folder / file));
        m_index << "<figure><a href=" << file << "><img loading=lazy src=" << file << "></a><figcaption>" << name
                << "</figcaption></figure>\n";
        m_onSheet.push_back({name, engine::Frame(engine::make<engine::Texture>(std::move(picture)))});
        if (m_onSheet.size() == kColumns * kRows) finishSheet();
    }

    void finishSheet() {
        if (m_onSheet.empty()) return;
        const size_t rows = (m_onSheet.size() + kColumns - 1) / kColumns;
        const auto sheet = engine::make<engine::ColorLayer>();
        sheet->setSize({kColumns * kCell.width, rows * kCell.height});
        for (size_t i = 0; i < m_onSheet.size(); ++i) {
            const size_t row = i / kColumns, column = i % kColumns;
            const engine::Point top{(column + 0.5f) * kCell.width, (rows - row) * kCell.height};
            sheet->add(engine::make<engine::Label>(m_onSheet[i].name, 9))
                ->setPosition(top - engine::Point{0, kCaption / 2});
            engine::Sprite* picture = sheet->add(engine::make<engine::Sprite>(m_onSheet[i].picture));
            picture->setSize(kThumbnail);
            picture->setPosition(top - engine::Point{0, kCaption + kThumbnail.height / 2});
        }
        const std::string file = "sheet-" + m_area + m_suffix + "-" + std::to_string(++m_sheetsOfArea) + ".png";
        ENGINE_CHECK(engine::renderToImage(sheet->size(), {sheet.get()}).savePng(m_folder / file));
        m_onSheet.clear();
    }

private:
    struct Shot {
        std::string name;
        engine::Frame picture;
    };
    static constexpr size_t kColumns = 3, kRows = 3;
    static constexpr float kCaption = 14;
    static constexpr engine::Size kThumbnail{330, 220};
    static constexpr engine::Size kCell{kThumbnail.width + 3, kThumbnail.height + kCaption};

    fs::path m_folder;
    std::string m_suffix;
    std::ofstream m_index;
    std::string m_area;
    int m_sheetsOfArea = 0;
    std::vector<Shot> m_onSheet;
};

constexpr float kLeastPoints = 9;
/// Below this a label is not written small but gone, as when its girl is carried off into the sky.
constexpr float kUnseenPoints = 1;

bool isSettled(const engine::Node* node) {
    for (; node; node = node->parent())
        if (node->actionCount() != 0) return false;
    return true;
}

/// The labels at rest that show text, with the size of type that each is drawn at.
std::vector<std::pair<const engine::Label*, float>> settledLabels() {
    std::vector<std::pair<const engine::Label*, float>> found;
    for (const engine::Node* node : desktop::visibleNodes()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (!label || label->localBox().height <= 0 || desktop::textOf(*label).empty() || !isSettled(label)) continue;
        const float points = label->fontSize() * label->boxInWorld().height / label->localBox().height;
        if (points >= kUnseenPoints) found.emplace_back(label, points);
    }
    return found;
}

/// Whether `inner` lies in `outer`, give or take those margins on the sides and at the top and bottom.
bool liesWithin(const engine::Rect& inner, const engine::Rect& outer, float across, float down) {
    return inner.x >= outer.x - across && inner.right() <= outer.right() + across && inner.y >= outer.y - down &&
           inner.top() <= outer.top() + down;
}

/// The share of a white letter's light that still shows through `node` drawn over it, when the node fills its box,
/// or 1. Its opacity is taken with that of every ancestor, also of those that do not fade their children, so that a
/// shade is never thought darker than it is drawn.
float lightThrough(const engine::Node& node) {
    const auto* picture = dynamic_cast<const engine::Sprite*>(&node);
    const bool fills = (picture && picture->frame() && !dynamic_cast<const engine::Bar*>(picture)) ||
                       dynamic_cast<const engine::ColorLayer*>(&node);
    if (!fills) return 1;
    float opacity = 1;
    for (const engine::Node* layer = &node; layer; layer = layer->parent()) opacity *= layer->opacity() / 255.0f;
    const engine::Color tint = node.color();
    const float brightest = std::max({tint.r, tint.g, tint.b}) / 255.0f;
    return 1 - opacity * (1 - brightest);
}

/// Whether a shade drawn over the label, covering all its letters, dims it to less than half: it then shows a
/// preview, such as a carousel's side cells, that is read only once it is lit.
bool isShaded(const engine::Label& label) {
    constexpr float kReadableLight = 0.5f;
    const engine::Rect letters = label.worldTransform().apply(label.textBox());
    return std::ranges::any_of(desktop::visibleNodes(), [&](const engine::Node* node) {
        return node->drawsOver(label) && lightThrough(*node) < kReadableLight &&
               liesWithin(letters, node->boxInWorld(), 0, 0);
    });
}

/// Names each label at rest that is drawn smaller than the least size of type, unless a shade dims it.
std::string smallTextOf(const std::string& picture) {
    std::ostringstream faults;
    for (const auto& [label, points] : settledLabels())
        if (points < kLeastPoints - 0.05f && !isShaded(*label))
            faults << picture << ": '" << desktop::textOf(*label) << "' (" << label->name() << ") is drawn at "
                   << points << " points, under " << kLeastPoints << "\n";
    return faults.str();
}

/// Where a label's letters may lie: on the screen and inside the lists that hold it. Along the way that a list
/// scrolls, its rows pass its edges by design, and only a list that runs off the screen itself cuts them at the
/// screen's edge instead. Panels are not counted: a name may hang below its picture or a badge over a corner by
/// design, so their edges tell nothing sound.
engine::Rect roomOf(const engine::Node& label) {
    constexpr float kEdgeSlack = 0.5f;
    constexpr float kEndless = 1e6f;
    const engine::Rect screen = engine::director().runningScene()->localBox();
    engine::Rect room = screen;
    bool freeAcross = false, freeDown = false;
    for (const engine::Node* outer = label.parent(); outer; outer = outer->parent()) {
        if (!outer->clips()) continue;
        const engine::Rect window = outer->boxInWorld();
        room = room.intersection(window);
        const auto* list = dynamic_cast<const engine::ScrollView*>(outer);
        if (list && liesWithin(window, screen, kEdgeSlack, kEdgeSlack))
            (list->isVertical() ? freeDown : freeAcross) = true;
    }
    if (freeAcross) room = {-kEndless, room.y, 2 * kEndless, room.height};
    if (freeDown) room = {room.x, -kEndless, room.width, 2 * kEndless};
    return room;
}

/// Names each label at rest whose letters run over the edge of its room. A line is a quarter of its type higher
/// than the letters, half of that above and half below, and a letter's advance may pass its ink by a little, so
/// those margins are allowed.
std::string cutTextOf(const std::string& picture) {
    constexpr float kInkInside = 1;
    constexpr float kLeading = 0.125f;
    std::ostringstream faults;
    for (const auto& [label, points] : settledLabels()) {
        const engine::Rect letters = label->worldTransform().apply(label->textBox());
        const engine::Rect room = roomOf(*label);
        if (liesWithin(letters, room, kInkInside, kInkInside + kLeading * points)) continue;
        const engine::Rect shown = room.intersection(engine::director().runningScene()->localBox());
        faults << picture << ": '" << desktop::textOf(*label) << "' (" << label->name() << ") lies at "
               << std::lround(letters.x) << "," << std::lround(letters.y) << " to " << std::lround(letters.right())
               << "," << std::lround(letters.top()) << ", beyond " << std::lround(shown.x) << ","
               << std::lround(shown.y) << " to " << std::lround(shown.right()) << "," << std::lround(shown.top())
               << "\n";
    }
    return faults.str();
}

/// Returns the errors that the entry logged, and its text drawn too small or cut off.
std::string Draw(const gallery::Listing& listing, const std::string& name, Album& album, std::set<std::string>& seen) {
    const fs::path scratch = fs::temp_directory_path() / ("kelmora-gallery-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    engine::files().setRoots(desktop::installDir() / "assets", scratch);

    auto entry = listing.make();
    std::string badText;
    entry->run([&](const std::string& variant) {
        for (const engine::Node* node : desktop::visibleNodes()) seen.insert(node->className());
        const std::string picture = variant.empty() ? name : name + "-" + variant;
        badText += smallTextOf(picture) + cutTextOf(picture);
        album.add(listing.area, picture, engine::director().screenshot());
    });
    const std::string errors = entry->log.errors() + badText;
    entry.reset();
    fs::remove_all(scratch);
    return errors;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> filters(argv + 1, argv + argc);
    const bool longest = !filters.empty() && filters.front() == "--longest";
    if (longest) filters.erase(filters.begin());
    test::SampleGame::showLongest(longest);
    const auto window = engine::Window::openUnseen();
    if (!window) return 1;

    const fs::path folder = desktop::installDir() / "gallery";
    if (filters.empty() && !longest) fs::remove_all(folder);
    const std::string suffix = longest ? "-longest" : "";
    Album album(folder, suffix);
    std::set<std::string> seen;
    int faults = 0;
    std::ranges::stable_sort(gallery::listings(), {}, &gallery::Listing::area);
    for (const gallery::Listing& listing : gallery::listings()) {
        const std::string name = listing.area + "-" + listing.name + suffix;
        const auto isInName = [&](const std::string& filter) { return name.find(filter) != std::string::npos; };
        if (!filters.empty() && std::ranges::none_of(filters, isInName)) continue;
        std::cout << name << std::endl;
        const std::string errors = Draw(listing, name, album, seen);
        std::cerr << errors;
        faults += !errors.empty();
    }
    album.finishSheet();

    if (seen.empty()) {
        std::cerr << "no entry matches\n";
        return 1;
    }
    for (const auto& registered : QXNodeLoaderLibrary::getSigleton().entries()) {
        if (!filters.empty() || seen.contains(registered.name)) continue;
        std::cerr << registered.name << " appears in no picture\n";
        ++faults;
    }
    std::cout << (faults ? "FAILED; see " : "See ") << (folder / ("index" + suffix + ".html")).string() << "\n";
    return faults != 0;
}
