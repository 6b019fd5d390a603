/*
 * Takes layouts from XML text through the packer and back into live nodes, then checks what was
 * built, in which order, and what is logged when something does not fit. The fixture writes XML
 * into a content directory, packs it into an assets directory and reads the result through
 * layouts(). Both layout classes append to the fixture's events, so these tell the order of
 * loading. The later tests put damaged, oversized or twice-named files straight into the assets
 * directory.
 */
#include <fstream>

#include "EngineTest.h"
#include "Pack.h"
#include "TestPaths.h"
#include "engine/Audio.h"
#include "engine/Files.h"

namespace engine {
namespace {

// The layout reader makes the nodes itself and cannot hand them the fixture, so they report
// through this pointer, which SetUp() aims at the running test's events.
Events* story = nullptr;

struct QXBadge : Layer {
    void configure(Properties& properties) override {
        Layer::configure(properties);
        properties.read("stars", stars);
    }
    void bind(Binder& layout) override { layout.member("m_text", text); }
    void onLoaded() override { story->push_back("badge of " + std::to_string(stars)); }
    int stars = 0;
    Label* text = nullptr;
};

struct QXPage : Layer {
    void bind(Binder& layout) override {
        layout.member("m_badge", badge);
        layout.handler("onGo", &QXPage::onGo);
    }
    // Counts what the child already holds on arrival: the 1 for a badge shows that its label was
    // attached first.
    void addChild(Ref<Node> child) override {
        story->push_back("child " + std::to_string(child->tag()) + " with " + std::to_string(child->children().size()));
        Layer::addChild(std::move(child));
    }
    void onLoaded() override { story->push_back("page"); }
    void onGo() { story->push_back("go"); }
    QXBadge* badge = nullptr;
};

class LayoutFiles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        story = &events;
        layouts().addKind<QXBadge>("QXBadge");
        layouts().addKind<QXPage>("QXPage");
        files().setRoots(job.assets, test::scratchDir());
        files().setSearchPaths({"", "UIResources/ccbResources"});
        write(job.content / "layouts/QXBadge.xml",
              R"(<QXBadge size="40 20"><Label name="m_text" at="50% 100%-2*3"/></QXBadge>)");
    }
    static void write(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    Ref<QXPage> page(const std::string& children) {
        write(job.content / "layouts/QXPage.xml", "<QXPage>\n" + children + "</QXPage>");
        pack::packLayouts(job);
        layouts().purge();
        return layouts().read<QXPage>("QXPage.ccbi");
    }

    pack::Job job{test::scratchDir() / "content", test::scratchDir() / "assets"};
};

TEST_F(LayoutFiles, NestBindAndAttachWholeSubtrees) {
    QXPage* root =
        scene->add(page(R"(<QXBadge name="m_badge" tag="7" stars="3" size="80 20" at="100 50" anchor="1 0.5"/>
                                      <Button on="onGo" tag="8" size="30" at="50%"/>)"));
    tap({240, 160});
    EXPECT_EQ(happened(), (Events{"badge of 3", "child 7 with 1", "child 8 with 0", "page", "go"}));
    // The page's size of 80 20 replaces the badge's own 40 20. With its right middle at (100, 50)
    // the badge starts at (20, 40); the label lies at 50% of 80 = 40 and 20 - 2*3 = 14 within it,
    // hence (60, 54).
    EXPECT_EQ(root->badge->text->positionInWorld(), (Point{60, 54}));
    EXPECT_EQ(log.errors(), "");
}

TEST_F(LayoutFiles, ThatDoNotMatchTheirClassAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Button on="onGo"/>)", "unbound the member QXPage::m_badge"},
        {R"(<QXBadge name="m_badge"/>)", "no button for the handler QXPage::onGo"},
        {R"(<Node name="m_badge"/>)", "wrong kind of node for QXPage::m_badge"},
        {R"(<Node name="m_bagde"/>)", "does not know, the name QXPage::m_bagde"},
        {R"(<Node at="1 2 3"/>)", "does not understand at="},
        {R"(<Node colour="#ffffff"/>)", "does not understand colour="},
    };
    for (const auto& [children, complaint] : cases) {
        // Lines of an earlier case must not answer for this one. A case may draw several
        // complaints, as a wrong m_badge also comes without a button for onGo, so only the
        // expected one is looked for. The page is returned all the same.
        log.lines.clear();
        EXPECT_TRUE(page(children));
        EXPECT_TRUE(log.contains(complaint)) << log.errors();
    }
}

TEST_F(LayoutFiles, ThePackerNamesThePlaceOfAFaultAndWritesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Sprite picture="nope"/>)", "QXPage.xml:2:9: picture nope does not exist"},
        {R"(  <Fancy/>)", "QXPage.xml:2:3: there is no style or kind of node Fancy"},
    };
    for (const auto& [children, message] : cases) {
        try {
            page(children);
            ADD_FAILURE() << children;
        } catch (const pack::Error& error) {
            // Column 9 is where the attribute starts after "<Sprite ", and column 3 is the bracket
            // after two blanks.
            EXPECT_STREQ(error.what(), message);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(job.assets));
}

TEST_F(LayoutFiles, MissingAndDamagedFilesGiveOneLineThatNamesThem) {
    page("");
    const std::string whole = *files().read("QXBadge.ccbi");
    const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
        {"x.ccbi", [](const std::string& name) { EXPECT_FALSE(layouts().read(name)); }},
        {"x.png", [](const std::string& name) { EXPECT_FALSE(Sprite(name).frame()); }},
        {"x.plist", [](const std::string& name) { EXPECT_FALSE(pictures().frame(name + ":a.png")); }},
        {"y.plist", [](const std::string& name) { Particles{name}; }},
        {"x.wav", [](const std::string& name) { EXPECT_EQ(audio().playEffect(name), 0u); }},
    };
    for (const auto& [name, read] : readers) {
        // The same packed layout, short of its last three bytes, serves every reader: a cut file
        // for the first, a wrong format for the rest.
        write(job.assets / ("cut-" + name), whole.substr(0, whole.size() - 3));
        for (const std::string& file : {"cut-" + name, "no-" + name}) {
            log.lines.clear();
            read(file);
            EXPECT_EQ(log.lines.size(), 1u) << file;
            EXPECT_TRUE(log.contains(file));
        }
    }
}

TEST_F(LayoutFiles, APictureAskedForByItsNameAndByItsPathIsOneTexture) {
    const std::filesystem::path file = job.assets / "UIResources/ccbResources/face.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE((Image{2, 2, std::vector<uint8_t>(2 * 2 * 4, 255)}.savePng(file)));
    const std::string path = files().find("face.png");
    Ref<Texture> byName = pictures().texture("face.png");
    ASSERT_TRUE(byName);
    EXPECT_EQ(pictures().texture(path), byName);

    pictures().purge();  // held here, so kept under both names
    EXPECT_EQ(pictures().texture(path), byName);
    EXPECT_EQ(pictures().texture("face.png"), byName);

    pictures().forget(path);  // read again, by either name
    Ref<Texture> again = pictures().texture("face.png");
    // byName still holds the old texture, so the new one cannot have taken over its address.
    EXPECT_TRUE(again && again != byName);
    EXPECT_EQ(pictures().texture(path), again);

    const std::weak_ptr<Texture> last = again;  // let go once nothing but its names holds it
    again.reset();
    byName.reset();
    pictures().purge();
    EXPECT_TRUE(last.expired());
}

TEST_F(LayoutFiles, HostileSheetsAndPicturesAreRefused) {
    std::string bottomless;
    // Tags nested 200,000 deep would exhaust the stack of a parser that recurses for each.
    for (int depth = 0; depth < 200'000; ++depth) bottomless += "<a>";
    write(job.assets / "deep.plist", bottomless);
    EXPECT_FALSE(pictures().frame("deep.plist:a.png"));

    write(job.assets / "rare.png", "P6 1 1 255 rgb");  // a sound picture, of a format that the game has no use for
    EXPECT_FALSE(pictures().texture("rare.png"));

    constexpr int kTooWide = 9000;
    const std::string wide = job.assets / "wide.png";
    ASSERT_TRUE((Image{kTooWide, 1, std::vector<uint8_t>(kTooWide * 4)}.savePng(wide)));
    std::ofstream(wide, std::ios::app) << "no end";
    EXPECT_FALSE(pictures().texture(wide));
}

}  // namespace
}  // namespace engine
