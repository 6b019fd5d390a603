/*
 * Plays the opening story from its typed text to the panel where the role is named. The tests fill
 * the script table or set the tutorial step first, since the scene starts from them, and then tap
 * through until the scene is gone or another panel shows.
 */
#include "GameLogicInfo.h"
#include "QXGameGuider.h"
#include "QXStoryScene.h"
#include "SEnterInfo.h"
#include "ScreenTest.h"
#include "ScriptTables.h"
#include "TableRows.h"
#include "Toolkit.h"

namespace {

class Story : public test::ScreenTest {
protected:
    static void tapUntilItEnds() {
        // The limit turns a story that never ends into a failed check instead of an endless loop.
        constexpr int kMostTaps = 20;
        for (int taps = 0; taps < kMostTaps && find<QXStoryScene>(); ++taps) {
            tap({240, 160});
            wait(1);
        }
    }
};

TEST_F(Story, TypesOneWholeCharacterATick) {
    // The text mixes characters of three bytes and of one, so stepping by bytes would show a
    // broken character between the expected texts.
    test::fill<GuidWords>({"11\t0\t岛a上"});
    PushScene(QXStoryScene::scene());

    std::vector<std::string> shown;
    // Equal texts in a row are recorded once, so the number of frames between two ticks does not
    // matter.
    for (int frames = 0; frames < 60; ++frames, frame())
        if (shown.empty() || shown.back() != textOf("m_pWord")) shown.push_back(textOf("m_pWord"));
    EXPECT_EQ(shown, (std::vector<std::string>{"", "岛", "岛a", "岛a上"}));
}

TEST_F(Story, MovesTheTutorialOnOnlyFromItsOwnStep) {
    for (const auto& [before, after] :
         {std::pair{kGuidStepStory, kGuidStepMainScreen}, {kGuidStepNone, kGuidStepNone}}) {
        QXGame::Logic().guide.step = before;
        PushScene(QXStoryScene::scene());
        frame();
        tapUntilItEnds();
        EXPECT_EQ(Guider().GetCurrentGuidStep(), after);
    }
}

TEST_F(Story, ReachesTheNamePanelWithoutAnyScripts) {
    test::fill<GuidWords>({});
    QXGame::Logic().enter().activeRoleId = 0;
    PushScene(QXStoryScene::scene());
    wait(1);
    EXPECT_EQ(textOf("m_pWord"), "...");

    tapUntilItEnds();
    EXPECT_EQ(textOf("m_pRoleWord3"), "...");
    tap("type3");
    tap("onSkipGuid");
    tap("onSkipGuid");
    EXPECT_EQ(textOf("m_pNameWord"), "...");
    EXPECT_FALSE(find("m_pGou"));
}

}  // namespace
