// Goes through the registry, so a class is covered from the moment that it is registered.

#include <fstream>

#include "QXErrorDialog.h"
#include "QXNodeLoaderLibrary.h"
#include "ScreenTest.h"
#include "TestPaths.h"
#include "engine/Files.h"

namespace {

class EveryScreen : public test::ScreenTest {
protected:
    // Refers to the registry's own list, which every test here walks.
    const std::vector<QXNodeLoaderLibrary::Entry>& registry = QXNodeLoaderLibrary::getSigleton().entries();
};

TEST_F(EveryScreen, AgreesWithItsLayouts) {
    ASSERT_FALSE(registry.empty());
    for (const auto& entry : registry) {
        for (const std::string& file : entry.layouts) {
            const auto root = engine::layouts().read(file);
            EXPECT_TRUE(root && root->className() == entry.name) << file << " is not a " << entry.name;
            // Errors are taken after each file, so that a failure names the layout that caused it.
            EXPECT_EQ(takeErrors(), "") << file;
        }
    }
}

TEST_F(EveryScreen, WithoutALayoutBindsNothing) {
    for (const auto& entry : registry) {
        if (!entry.layouts.empty()) continue;
        const std::string file = test::scratchDir() / (entry.name + ".ccbi");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the layout is read back. The element carries the class name and
        // nothing else.
        std::ofstream(file) << engine::Element{entry.name, {}, {}}.encode();
        EXPECT_TRUE(engine::layouts().read(file));
        EXPECT_EQ(takeErrors(), "") << entry.name;
    }
}

TEST_F(EveryScreen, LeavesNoLayoutOutOfTheRegistry) {
    for (const auto& file : std::filesystem::directory_iterator(test::assetsDir() / "UIResources/ccbResources")) {
        const std::string name = file.path().filename();
        const std::string kind = engine::Element::decode(*engine::files().read(name))->kind;
        // Layouts whose root is of another kind need no entry in the registry.
        if (!kind.starts_with("QX") && !kind.starts_with("HJ")) continue;
        const auto lists = [&](const auto& entry) { return std::ranges::count(entry.layouts, name) > 0; };
        // Zero means that no class lists the layout, and two that a second class claims it as
        // well. A name repeated within one entry still counts once.
        EXPECT_EQ(std::ranges::count_if(registry, lists), 1) << name << " must be listed by one REGISTER_CLASS";
    }
}

TEST_F(EveryScreen, WouldNoticeARenamedMember) {
    std::string bytes = *engine::files().read("QXErrorDialog.ccbi");
    // The new name is as long as the old one, so every other byte keeps its place and the file
    // differs in nothing but the name. Both sides of the mismatch must be reported: the member
    // left without an element, and the element without a member.
    bytes.replace(bytes.find("m_pQQ"), 5, "m_pQX");
    const std::string file = test::scratchDir() / "Renamed.ccbi";
    std::ofstream(file) << bytes;

    engine::layouts().read(file);

    const std::string errors = takeErrors();
    EXPECT_NE(errors.find("QXErrorDialog::m_pQQ"), std::string::npos);
    EXPECT_NE(errors.find("QXErrorDialog::m_pQX"), std::string::npos);
}

}  // namespace
