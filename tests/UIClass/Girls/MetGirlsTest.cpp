#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "MeetGirlData.h"
#include "QXGiftUI.h"
#include "QXGirlHeart.h"
#include "QXMeetGirlOptUI.h"
#include "QXProgressBar.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using namespace test;

namespace {

constexpr uint32_t kSuWanqing = 11001;  // wants 200301 and 200501
constexpr uint32_t kXiaZhi = 11003;     // wants 200501 and 200101
constexpr uint32_t kPostcard = 200501;

mgirl_info girl(uint32_t id, uint32_t templateId, uint8_t state, uint32_t stay) {
    return {.girl_id = id, .template_id = templateId, .state = state, .stay_seconds = stay, .adoption_seconds = 600};
}

class MetGirls : public ScreenTest {
protected:
    void meet(std::vector<mgirl_info> girls) {
        QXGame::Logic().metGirls().loadMeetGirls(girls);
        role.record().met_girl_slots = 3;
    }
    void open(uint32_t girlId) {
        QXGiftUI::CleanSceneRef();
        QXGiftUI::ShowScene(girlId);
        wait(0.5);
    }
};

TEST_F(MetGirls, AGirlWhoLeavesWhileHerReleaseIsAskedTakesNobodyWithHer) {
    connect();
    meet({girl(1, kSuWanqing, mgirl_info::kStaying, 2), girl(2, kXiaZhi, mgirl_info::kStaying, 3000)});
    open(1);
    tap("onDeleteGirl");
    ASSERT_EQ(findAll<QXMeetGirlOptUI>().size(), 1u);
    wait(2.5);  // her stay runs out, and her farewell stands over the question
    EXPECT_EQ(findAll<QXMeetGirlOptUI>().size(), 2u);
    EXPECT_FALSE(QXGame::Logic().metGirls().getMGirlInfoPtr(1));

    for (int dialogs = 0; dialogs < 4 && find<QXMeetGirlOptUI>(); ++dialogs) tap("onVerify"), wait(0.5);
    wait(0.5);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(QXGame::Logic().metGirls().getMGirlInfoPtr(2));
    EXPECT_TRUE(shows("夏栀"));
}

TEST_F(MetGirls, AGiftPromisedToOneGirlIsNotCountedForAnother) {
    meet({girl(1, kXiaZhi, mgirl_info::kStaying, 3000), girl(2, kSuWanqing, mgirl_info::kBeingAdopted, 3000)});
    const Item* stack = role.inventory().getSCard(kPostcard);
    ASSERT_TRUE(stack);
    const uint32_t owned = stack->getNum();
    ASSERT_GE(owned, 2u);
    open(1);
    // Xia Zhi wants the postcard first; Su Wanqing, who is being adopted, holds one of them.
    EXPECT_TRUE(shows(Utility::Format("%d/1", owned - 1)));
    EXPECT_FALSE(shows(Utility::Format("%d/1", owned - 2)));  // counted once, not twice
    EXPECT_EQ(QXGame::Logic().metGirls().givenGifts.at(kPostcard), 1);
}

class Heart : public ScreenTest {
protected:
    QXGirlHeart* show() {
        auto* heart = place(LoadLayout<QXGirlHeart>());
        wait(0.1);
        return heart;
    }
    QXGame::SAwayNews& news() { return QXGame::Logic().activity().news; }
};

TEST_F(Heart, ItShowsTheGlamourAsOneBarOrTheOther) {
    for (const int glamour : {0, -1, 37}) {
        role.record().glamour = static_cast<int8_t>(glamour);
        show();
        const auto* red = find<QXProgressBar>("m_pRedProgress");
        const auto* green = find<QXProgressBar>("m_pGreedProgress");
        ASSERT_TRUE(glamour >= 0 ? red && !green : green && !red) << glamour;
        EXPECT_EQ((red ? red : green)->progress(), float(std::abs(glamour)));
        scene().removeChildren();
        wait(0.1);
    }
}

TEST_F(Heart, ArenaDefeatsAloneMakeItPulseUntilTheyAreTold) {
    role.record().glamour = 5;
    news().arenaLosses = 2;
    news().pointsLost = 30;
    show();
    EXPECT_FALSE(find<QXProgressBar>());
    EXPECT_EQ(find("m_pBreakHeart")->opacity(), engine::kOpaque);

    tap("onBreakHeart");
    EXPECT_TRUE(shows("被人打败2次,损失了30积分"));
    EXPECT_EQ(news().arenaLosses, 0u);
    EXPECT_TRUE(news().seen);
    EXPECT_TRUE(find<QXProgressBar>("m_pRedProgress"));
    tap("onYes");
    EXPECT_TRUE(news().openEnemiesTab);
}

}  // namespace
