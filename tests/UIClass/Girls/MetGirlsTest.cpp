/*
 * Checks the carousel of girls already met, the gifts promised or given to them, and the heart
 * that shows the role's glamour. The MetGirls tests file girls with meet(), then open the screen
 * on one of them, with open() from the filed data alone or with openListed() when the server's
 * list is to replace it. From there they drag, tap and let time pass, and read the cell in the
 * middle through centre(). Countdowns run during each wait, so the lengths of stay and the waits
 * are tuned to each other. The Heart tests set the role's record and the activity news before the
 * widget is placed.
 */
#include <algorithm>

#include "ActivityData.h"
#include "GameLogicInfo.h"
#include "GirlTables.h"
#include "MeetGirlData.h"
#include "QXGiftUI.h"
#include "QXGirlHeart.h"
#include "QXGirlShowGift.h"
#include "QXMeetGirlOptUI.h"
#include "QXMicroCardUI.h"
#include "QXPacifyGirlUI.h"
#include "QXProgressBar.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using namespace test;

namespace {

constexpr uint32_t kSuWanqing = 11001;  // wants 200301 and 200501
constexpr uint32_t kXiaZhi = 11003;     // wants 200501 and 200101
constexpr uint32_t kPostcard = 200501;

// Each girl gets 600 seconds to her adoption; a test that needs another value changes the field
// afterwards.
mgirl_info girl(uint32_t id, uint32_t templateId, uint8_t state, uint32_t stay) {
    return {.girl_id = id, .template_id = templateId, .state = state, .stay_seconds = stay, .adoption_seconds = 600};
}

class MetGirls : public ScreenTest {
protected:
    void meet(std::vector<mgirl_info> girls) {
        QXGame::Logic().metGirls().loadMeetGirls(girls);
        // Three slots unless a test sets another number after this call. Slots without a girl show
        // as open cells, and a locked cell follows them.
        role.record().met_girl_slots = 3;
    }
    void open(uint32_t girlId) {
        QXGiftUI::CleanSceneRef();
        QXGiftUI::ShowScene(girlId);
        wait(0.5);
    }
    /// Opens the screen, which asks for the server's list, and answers with those girls.
    void openListed(uint32_t girlId, const std::vector<mgirl_info>& listed) {
        open(girlId);
        // Empties sent(), so that later checks count just what the test itself sets off.
        const auto asked = sent();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].command, uint16_t(Cmd::MeetGirlList));
        std::string bytes = u8(static_cast<uint8_t>(listed.size()));
        // The reply is a count byte and then the plain memory of each record, so mgirl_info has to
        // keep the very layout of the message.
        for (const mgirl_info& one : listed) bytes.append(reinterpret_cast<const char*>(&one), sizeof one);
        deliver(Cmd::MeetGirlList, 0, bytes);
        wait(0.1);
    }
    static QXGirlShowGift* centre() {
        // Only the cell at rest in the middle has a scale of exactly 1. During a slide there may
        // be none, which is why callers wait and check for null before they use the result.
        for (QXGirlShowGift* cell : findAll<QXGirlShowGift>())
            if (cell->scaleX() == 1) return cell;
        return nullptr;
    }
};

/// What was filed on leaving counts for nothing: the countdowns are those of the server's list, which also tells of
/// a girl who left meanwhile.
TEST_F(MetGirls, EveryEntryShowsTheCountdownsOfTheServersList) {
    connect();
    meet({girl(1, kSuWanqing, mgirl_info::kStaying, 3000), girl(2, kXiaZhi, mgirl_info::kBeingAdopted, 3000),
          girl(3, kXiaZhi, mgirl_info::kStaying, 3000)});
    mgirl_info adoptable = girl(2, kXiaZhi, mgirl_info::kBeingAdopted, 3000);
    // With no seconds left to wait, the adopt button must be enabled; the filed copy of her still
    // has 600.
    adoptable.adoption_seconds = 0;
    mgirl_info gone = girl(3, kXiaZhi, mgirl_info::kGone, 0);
    openListed(1, {girl(1, kSuWanqing, mgirl_info::kStaying, 100), adoptable, gone});
    // 100 seconds are 1 minute 40, and the 0.1 s wait in openListed() may already have taken the
    // countdown to 39.
    EXPECT_TRUE(shows("0:1:40") || shows("0:1:39"));
    EXPECT_FALSE(QXGame::Logic().metGirls().getMGirlInfoPtr(3));
    EXPECT_EQ(findAll<QXMeetGirlOptUI>().size(), 1u) << "her farewell";
    tap("onVerify");
    wait(0.5);

    // A drag of 100 to the left brings the next cell to the middle, and the second of waiting lets
    // the slide end before centre() is asked.
    drag({300, 200}, {200, 200});
    wait(1);
    ASSERT_TRUE(centre());
    EXPECT_EQ(centre()->girlId(), 2u);
    auto* adopt = find<engine::Button>("m_menuAdopt");
    ASSERT_TRUE(adopt);
    EXPECT_TRUE(adopt->isEnabled());
}

TEST_F(MetGirls, ASlotOpenedFromTheLockedOneInTheMiddleStaysThere) {
    connect();
    const std::vector<mgirl_info> met{girl(1, kSuWanqing, mgirl_info::kStaying, 3000)};
    meet(met);
    // Replaces the three slots of meet(). Girl 1 fills the single one, so the next cell is already
    // the locked one.
    role.record().met_girl_slots = 1;
    role.setDiamond(1000);
    openListed(1, met);
    drag({300, 200}, {200, 200});
    wait(1);
    ASSERT_EQ(centre()->kind(), QXGirlShowGift::Kind::Locked);

    find<QXGiftUI>()->unlock();
    wait(0.1);
    tap("onYes");
    wait(0.1);
    const auto asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, u8(3) + u32(0));
    // The 2 is the new number of slots, which the role's record takes over.
    deliver(Cmd::MeetGirlOpt, 0, u8(3) + u32(2) + u8(0) + u32(970));
    wait(1);
    EXPECT_EQ(role.record().met_girl_slots, 2);
    ASSERT_TRUE(centre());
    // The cell in the middle turns from locked to open without a slide, and a new locked cell
    // follows it, which the next drag reaches.
    EXPECT_EQ(centre()->kind(), QXGirlShowGift::Kind::Open);
    drag({300, 200}, {200, 200});
    wait(1);
    EXPECT_EQ(centre()->kind(), QXGirlShowGift::Kind::Locked);
}

/// The first girl's stay runs out while the carousel slides from the second to the third: once the slide is over,
/// the carousel stands about the third, with the second before her and the open slot after.
TEST_F(MetGirls, AGirlWhoLeavesDuringASlideLeavesTheCarouselInStep) {
    connect();
    // Her 2 seconds run from the list's arrival: 0.1 s passes in openListed() and 1.6 s before the
    // drag, so about 0.3 s is left when the drag begins.
    const std::vector<mgirl_info> met{girl(1, kSuWanqing, mgirl_info::kStaying, 2),
                                      girl(2, kXiaZhi, mgirl_info::kStaying, 3000),
                                      girl(3, kSuWanqing, mgirl_info::kStaying, 3100)};
    meet(met);
    // One slot more than there are girls, which gives the open cell behind the third.
    role.record().met_girl_slots = 4;
    openListed(2, met);
    const auto giftRow = [] {
        return std::pair(find<engine::Node>("m_leftGift")->position(), find<engine::Node>("m_rightGift")->position());
    };
    // Taken while the carousel rests, as the measure for both later checks that the slide put the
    // row back.
    const auto closed = giftRow();
    wait(1.6);  // the slide, which the drag starts 0.17 s later, ends after her last second
    drag({300, 200}, {200, 200});
    wait(1.5);
    ASSERT_FALSE(QXGame::Logic().metGirls().getMGirlInfoPtr(1));
    ASSERT_TRUE(centre());
    EXPECT_EQ(centre()->girlId(), 3u);
    EXPECT_EQ(giftRow(), closed) << "the gift row closes again";
    tap("onVerify");  // her farewell
    wait(0.5);

    drag({300, 200}, {200, 200});
    wait(1);
    EXPECT_EQ(centre()->kind(), QXGirlShowGift::Kind::Open);
    // A girl's picture beside the middle takes the touch: tapping it slides her in.
    for (int slide = 0; slide < 2; ++slide) {
        // The cells are looked up anew in each round, because a slide changes which one is
        // leftmost. The two taps lead from the open slot to girl 3 and then to girl 2.
        const auto cells = findAll<QXGirlShowGift>();
        const auto left =
            std::ranges::min_element(cells, {}, [](const QXGirlShowGift* cell) { return cell->positionInWorld().x; });
        tap((*left)->boxInWorld().centre());
        wait(1);
    }
    EXPECT_EQ(centre()->girlId(), 2u);
    // With girl 1 gone nobody stands before girl 2, and no second cell may carry her id.
    EXPECT_EQ(std::ranges::count(findAll<QXGirlShowGift>(), 2u, &QXGirlShowGift::girlId), 1) << "she is the first now";
    EXPECT_EQ(giftRow(), closed);
}

/// Two girls in two slots: the first leaves while the carousel stands at the locked slot, and the one left comes to
/// the middle, with the open slot beside her.
TEST_F(MetGirls, AGirlWhoLeavesWhileTheLockedSlotIsInTheMiddleBringsTheOtherBack) {
    connect();
    // Long enough for the slide to the locked slot to end while she is still there: about 1 second
    // goes by before the check, and the 3 seconds after it use up the rest.
    const std::vector<mgirl_info> met{girl(1, kSuWanqing, mgirl_info::kStaying, 4),
                                      girl(2, kXiaZhi, mgirl_info::kStaying, 3000)};
    meet(met);
    // Both slots are taken, so the cell after girl 2 is the locked one. When girl 1 leaves, her
    // slot becomes the open cell.
    role.record().met_girl_slots = 2;
    openListed(2, met);
    drag({300, 200}, {200, 200});
    wait(1);
    ASSERT_EQ(centre()->kind(), QXGirlShowGift::Kind::Locked);

    wait(3);
    ASSERT_FALSE(QXGame::Logic().metGirls().getMGirlInfoPtr(1));
    ASSERT_TRUE(centre());
    EXPECT_EQ(centre()->girlId(), 2u);
    const auto cells = findAll<QXGirlShowGift>();
    const auto right =
        std::ranges::max_element(cells, {}, [](const QXGirlShowGift* cell) { return cell->positionInWorld().x; });
    EXPECT_EQ((*right)->kind(), QXGirlShowGift::Kind::Open);
}

TEST_F(MetGirls, AGirlWhoLeavesWhileHerReleaseIsAskedTakesNobodyWithHer) {
    connect();
    const std::vector<mgirl_info> met{girl(1, kSuWanqing, mgirl_info::kStaying, 2),
                                      girl(2, kXiaZhi, mgirl_info::kStaying, 3000)};
    meet(met);
    openListed(1, met);
    // Only raises the question. No release is sent until it is confirmed, and by then she is gone.
    tap("onDeleteGirl");
    ASSERT_EQ(findAll<QXMeetGirlOptUI>().size(), 1u);
    wait(2.5);  // her stay runs out, and her farewell stands over the question
    EXPECT_EQ(findAll<QXMeetGirlOptUI>().size(), 2u);
    EXPECT_FALSE(QXGame::Logic().metGirls().getMGirlInfoPtr(1));

    // Confirms the farewell and then the question under it. That late yes must neither send a
    // request nor fall on girl 2, who has moved up into the first place. The limit of four keeps a
    // dialog that stays from hanging the test.
    for (int dialogs = 0; dialogs < 4 && find<QXMeetGirlOptUI>(); ++dialogs) tap("onVerify"), wait(0.5);
    wait(0.5);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(QXGame::Logic().metGirls().getMGirlInfoPtr(2));
    EXPECT_TRUE(shows("夏栀"));
}

TEST_F(MetGirls, AGiftPromisedToOneGirlIsNotCountedForAnother) {
    // There is no connection here, so the screen works from the filed girls alone.
    meet({girl(1, kXiaZhi, mgirl_info::kStaying, 3000), girl(2, kSuWanqing, mgirl_info::kBeingAdopted, 3000)});
    const Item* stack = role.inventory().getSCard(kPostcard);
    ASSERT_TRUE(stack);
    const uint32_t owned = stack->getNum();
    // Both numbers are unsigned, so with fewer than two postcards the owned - 2 below would wrap
    // round to a huge count.
    ASSERT_GE(owned, 2u);
    open(1);
    // Xia Zhi wants the postcard first; Su Wanqing, who is being adopted, holds one of them.
    EXPECT_TRUE(shows(Utility::Format("%d/1", owned - 1)));
    EXPECT_FALSE(shows(Utility::Format("%d/1", owned - 2)));  // counted once, not twice
    EXPECT_EQ(QXGame::Logic().metGirls().givenGifts.at(kPostcard), 1);
}

TEST_F(MetGirls, TheCarouselSlidesThroughTheGirlsAndTheOpenSlotsToTheLockedOne) {
    meet({girl(1, kSuWanqing, mgirl_info::kStaying, 3000), girl(2, kXiaZhi, mgirl_info::kStaying, 3100)});
    open(1);
    // The girl beside the middle is darkened, and keeps her name and time.
    const auto captioned = [](const char* name, const char* time) {
        EXPECT_TRUE(shows(name)) << name;
        EXPECT_TRUE(shows(time)) << time;
    };
    // 3100 seconds are 51 minutes and 40 seconds. The seconds are left out of the text, so it
    // matches at whichever second it is read.
    captioned("夏栀", "0:51:");
    const auto centre = [] {
        for (QXGirlShowGift* cell : findAll<QXGirlShowGift>())
            if (cell->scaleX() == 1) return cell;
        return static_cast<QXGirlShowGift*>(nullptr);
    };
    using Kind = QXGirlShowGift::Kind;
    const std::pair<Kind, uint32_t> expected[] = {
        {Kind::Girl, 2}, {Kind::Open, 0}, {Kind::Locked, 0}, {Kind::Locked, 0}};  // the last slide goes nowhere
    // Starting from girl 1, the drags pass girl 2, the third slot, which is open, and the locked
    // cell. The fourth drag finds nothing further and must leave the locked cell in place.
    for (const auto& [kind, id] : expected) {
        drag({300, 200}, {200, 200});
        wait(1);
        ASSERT_TRUE(centre());
        EXPECT_EQ(centre()->kind(), kind);
        EXPECT_EQ(centre()->girlId(), id);
        if (id == 2) captioned("苏晚晴", "0:50:0");  // she slid to the side
    }
    // Dragging to the right goes one cell back, which shows that the drag without effect was not
    // counted as a step.
    drag({100, 200}, {300, 200});
    wait(1);
    EXPECT_EQ(centre()->kind(), Kind::Open);
}

TEST_F(MetGirls, PacifyingSendsOnePairAGiftInAscendingOrder) {
    connect();
    meet({girl(5, kSuWanqing, mgirl_info::kStaying, 3000)});
    // The 0 is not her id: the request at the end names girl 5.
    PushScene(QXPacifyGirlUI::scene(0));
    wait(0.5);
    const std::vector<uint32_t> gifts = role.inventory().getAllGiftExceptNeed(kSuWanqing);
    ASSERT_GE(gifts.size(), 3u);
    // The list has an entry for each single gift, not for each kind. The first entry that differs
    // from entry 0 therefore tells how many of the first kind lead the list.
    const auto second = std::ranges::find_if(gifts, [&](uint32_t gift) { return gift != gifts[0]; });
    ASSERT_NE(second, gifts.end());
    const size_t other = static_cast<size_t>(second - gifts.begin());
    ASSERT_GE(other, 2u);  // at least two of the first
    auto* table = find<QXTableView>("m_pGiftTable");
    ASSERT_TRUE(table);
    // The higher template is chosen first, so that the order sent is not the order chosen.
    const std::vector<size_t> taps =
        gifts[0] > gifts[other] ? std::vector<size_t>{0, 1, other} : std::vector<size_t>{other, 0, 1};
    for (const size_t index : taps) {
        auto* cell = table->CellOfEntry<QXMicroCardUI>(static_cast<int>(index));
        ASSERT_TRUE(cell) << index;
        tap(cell->boxInWorld().centre());
        wait(0.1);
    }
    tap("onButtonPacifyClick");
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].command, uint16_t(Cmd::PacifyGirl));
    // Three gifts are chosen, two of the first kind and one of the other. If the first were 20 and
    // the other 10, the body would hold 10 once and then 20 twice, although 20 was tapped first.
    const uint32_t low = std::min(gifts[0], gifts[other]), high = std::max(gifts[0], gifts[other]);
    const uint32_t lowCount = low == gifts[0] ? 2 : 1;
    // Her id, the number of pairs and then the pairs of template and count, lower template first.
    EXPECT_EQ(messages[0].body, u32(5) + u8(2) + u32(low) + u32(lowCount) + u32(high) + u32(3 - lowCount));
}

class Heart : public ScreenTest {
protected:
    QXGirlHeart* show() {
        auto* heart = place(LoadLayout<QXGirlHeart>());
        wait(0.1);
        return heart;
    }
    // A reference into the shared game data: what a test writes here is what the heart reads, and
    // what the heart resets can be checked here.
    QXGame::SAwayNews& news() { return QXGame::Logic().activity().news; }
};

TEST_F(Heart, ItShowsTheGlamourAsOneBarOrTheOther) {
    // Zero belongs to the red bar, and -1 is the first value that shows the green one.
    for (const int glamour : {0, -1, 37}) {
        role.record().glamour = static_cast<int8_t>(glamour);
        show();
        const auto* red = find<QXProgressBar>("m_pRedProgress");
        const auto* green = find<QXProgressBar>("m_pGreedProgress");
        // Exactly one of the two bars may be on stage.
        ASSERT_TRUE(glamour >= 0 ? red && !green : green && !red) << glamour;
        EXPECT_EQ((red ? red : green)->progress(), float(std::abs(glamour)));
        // Takes this heart away, or the next round's find() could still meet its bar.
        scene().removeChildren();
        wait(0.1);
    }
}

TEST_F(Heart, ArenaDefeatsAloneMakeItPulseUntilTheyAreTold) {
    role.record().glamour = 5;
    news().arenaLosses = 2;
    news().pointsLost = 30;
    show();
    // While there are losses to tell, the broken heart stands in place of both bars.
    EXPECT_FALSE(find<QXProgressBar>());
    EXPECT_EQ(find("m_pBreakHeart")->opacity(), engine::kOpaque);

    tap("onBreakHeart");
    EXPECT_TRUE(shows("被人打败2次,损失了30积分"));
    // Telling the news clears the count and marks it as seen, and with that the bar comes back.
    EXPECT_EQ(news().arenaLosses, 0u);
    EXPECT_TRUE(news().seen);
    EXPECT_TRUE(find<QXProgressBar>("m_pRedProgress"));
    tap("onYes");
    // Agreeing leaves a flag in the news that asks for the enemies tab.
    EXPECT_TRUE(news().openEnemiesTab);
}

}  // namespace
