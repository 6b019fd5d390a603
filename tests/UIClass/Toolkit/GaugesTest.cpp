/*
 * Places bars, stars and value panels on the test screen, changes their values and reads back what
 * the nodes show. Time passes only through wait(), so the checks sit just before and just after
 * the moment an animation should end. A value panel can hold back a new number while its icon is
 * in flight, and several tests change the value or the role's data in that gap. The countdown test
 * at the end drives a bar, a label and a flag together.
 */
#include "MeetCountdown.h"
#include "QXCertifyShowUI.h"
#include "QXOneValuePannel.h"
#include "QXProgressBar.h"
#include "QXStarBar.h"
#include "QXTowValuePannel.h"
#include "ScreenTest.h"
#include "Toolkit.h"
#include "Widget.h"

namespace {

class Gauges : public test::ScreenTest {
protected:
    // Without a second picture the tests read a single engine::Bar; with one there are two, the
    // back bar first and the front bar last in the order that findAll() gives.
    static QXProgressBar* placeBar(const char* secondPicture = "") {
        return place(test::widget<QXProgressBar>({{"size", "100 10"},
                                                  {"firstProgressPicture", "Common.plist:cmBarRed.png"},
                                                  {"secondProgressPicture", secondPicture}}));
    }
    // Counts over the whole screen by comparing frames, so it also tells how often a picture is
    // shown by several widgets.
    static int countOf(std::string_view picture) {
        const engine::Frame frame = engine::pictures().frame(picture);
        const auto sprites = findAll<engine::Sprite>();
        return int(std::count_if(sprites.begin(), sprites.end(), [&](auto* each) { return each->frame() == frame; }));
    }
};

TEST_F(Gauges, ABarStartsHalfFullAndClamps) {
    QXProgressBar* bar = placeBar();
    EXPECT_EQ(find<engine::Bar>()->percent(), 50);
    // NaN fails every ordered comparison, so it is tried beside the values out of range; the bar
    // has to show it as 0.
    for (const auto& [given, shown] : {std::pair{150.f, 100.f}, {-3, 0}, {30, 30}, {NAN, 0}}) {
        bar->setProgress(given);
        EXPECT_EQ(find<engine::Bar>()->percent(), shown);
        EXPECT_EQ(bar->progress(), shown);
    }
}

// When the value falls, the front bar jumps and the back one slides after it; when it rises, the
// back bar jumps and the front one slides.
TEST_F(Gauges, OneBarJumpsAndTheOtherSlidesUntilANewValueComes) {
    QXProgressBar* bar = placeBar("Common.plist:cmBarGreen.png");
    const auto expectBars = [](float back, float front) {
        EXPECT_NEAR(findAll<engine::Bar>().front()->percent(), back, 2);
        EXPECT_NEAR(findAll<engine::Bar>().back()->percent(), front, 2);
    };
    bar->setProgress(80);
    // The time is for the full hundred, so a bar slides 50 points a second whatever the distance.
    // From 80 towards 30 the back bar has come to 55 after half a second.
    bar->animationDuring = 2;
    bar->setProgress(30);
    wait(0.5);
    expectBars(55, 30);
    wait(0.5);
    // The back bar has just reached 30. Now it jumps to 100 and the front bar climbs from 30, to
    // 55 after half a second.
    bar->setProgress(100);
    wait(0.5);
    expectBars(100, 55);
    // Comes while the front bar is still on its way to 100; the old slide must not carry on, so
    // both end at 95.
    bar->setProgress(95);
    wait(2);
    expectBars(95, 95);
}

TEST_F(Gauges, StarsTurnPurpleFromTheSixth) {
    QXStarBar* bar = place(LoadLayout<QXStarBar>());
    // Each star above five turns one of the five places purple: 7 gives 7 - 5 = 2 purple and 3
    // yellow, and 12 stops at 5 purple. Three stars leave two empty slots, but no stars at all
    // show no slots either.
    for (const auto& [stars, purple, yellow, empty] :
         {std::array{7, 2, 3, 0}, {3, 0, 3, 2}, {0, 0, 0, 0}, {5, 0, 5, 0}, {12, 5, 0, 0}}) {
        bar->setStar(stars);
        EXPECT_EQ(countOf("Common.plist:cmZiXingXing.png"), purple) << stars;
        EXPECT_EQ(countOf("Common.plist:cmHuangXingXing.png"), yellow) << stars;
        EXPECT_EQ(countOf("Common.plist:cmStarSlot.png"), empty) << stars;
    }
}

TEST_F(Gauges, TheCertificateExplainsItselfWhenTapped) {
    QXStarCertifyUI* badge = place(QXStarCertifyUI::CreateStarCertify(12));
    // The 12 asked for is cut to 10.
    EXPECT_TRUE(shows("10星"));
    // In mode 0 one and two stars have different sentences, while mode 1 states the current number
    // of stars.
    for (const auto& [star, mode, words] : {std::tuple{1, 0, "你还很年轻，努力吧，少年！"},
                                            {2, 0, "成功拯救了<晚风渔港>所有妹子，特授予2星荣誉！"},
                                            {4, 1, "你当前为4星认证"}}) {
        badge->SetStar(star, mode);
        tap("certificate");
        wait(0.5);
        EXPECT_TRUE(shows(words)) << words;
    }
}

TEST_F(Gauges, AGainShowsWhenItLandsUnlessSuperseded) {
    QXOneValuePannel* panel = place(QXOneValuePannel::CreatePannel(EOneValuePannelType::Energy, 10));
    panel->ShowValueAdd(20);
    wait(0.5);
    // Replaces the gain of half a second ago. After 0.9 s more the first would have landed long
    // since, yet the panel still shows 10, so the 20 never appears; the second lands about one
    // second after its own start.
    panel->ShowValueAdd(30, {0, 0});
    wait(0.9);
    EXPECT_EQ(textOf("m_pValue"), "10");
    wait(0.2);
    EXPECT_EQ(textOf("m_pValue"), "30");

    panel->ShowValueAdd(99);
    wait(0.5);
    // A loss also ends the gain in flight: 99 must not land later, and the flying icon and any
    // tint of the number have to be gone.
    panel->ShowValueSub(7);
    wait(2);
    EXPECT_EQ(textOf("m_pValue"), "7");
    EXPECT_EQ(find("m_pValue")->color(), engine::kWhite);
    EXPECT_FALSE(find("m_pIcon2"));
}

TEST_F(Gauges, AGainInTheAirLandsThoughTheValueIsSetMeanwhile) {
    QXOneValuePannel* panel = place(QXOneValuePannel::CreatePannel(EOneValuePannelType::Energy, 10));
    panel->ShowValueAdd(99);
    wait(0.5);
    // Unlike ShowValueSub(), SetValue() changes the number at once but leaves the flight alone, so
    // 99 still overwrites the 7 when it lands.
    panel->SetValue(7);
    EXPECT_EQ(textOf("m_pValue"), "7");
    EXPECT_TRUE(find("m_pIcon2"));
    wait(0.6);
    EXPECT_EQ(textOf("m_pValue"), "99");
    EXPECT_FALSE(find("m_pIcon2"));
}

/// A panel that follows the role shows each change of the role's value, whoever made it, but leaves alone what the
/// screen shows in between until the role changes again; a gain in the air lands with the role's latest value.
TEST_F(Gauges, APanelFollowsTheRoleAndKeepsWhatTheScreenShowsMeanwhile) {
    role.setStrength(10);
    QXOneValuePannel* panel = place(QXOneValuePannel::CreatePannel(EOneValuePannelType::Strength, 0));
    // Takes over the role's value at once: the panel was made with 0 and shows 10 before any time
    // passes. Later changes are checked after a short wait.
    panel->FollowRole();
    EXPECT_EQ(textOf("m_pValue"), "10");
    role.addStrength(2);
    wait(0.1);
    EXPECT_EQ(textOf("m_pValue"), "12");

    // The role still has 12 here. The panel must keep 11 for the whole second, since the role has
    // not changed again.
    panel->ShowValueSub(11);
    wait(1);
    EXPECT_EQ(textOf("m_pValue"), "11") << "a point spent before its answer";
    role.setStrength(11);
    wait(0.1);
    EXPECT_EQ(textOf("m_pValue"), "11");

    panel->ShowValueAdd(15);
    wait(0.5);
    // Arrives half a second into the flight. The number stays at 11 until the landing and then
    // goes straight to 16, without the 15 that the gain was started with.
    role.setStrength(16);
    wait(0.1);
    EXPECT_EQ(textOf("m_pValue"), "11") << "the gain is still in the air";
    wait(0.6);
    EXPECT_EQ(textOf("m_pValue"), "16");

    role.setEnergy(300);
    wait(0.1);
    EXPECT_EQ(textOf("m_pValue"), "16") << "energy is not this panel's";
}

/// The two-value panel follows the role's diamonds, and leaves the coins to the screen's own effects.
TEST_F(Gauges, TheMoneyPanelFollowsTheDiamondsAlone) {
    role.setDiamond(50);
    role.setCoin(500);
    QXTowValuePannel* panel = place(QXTowValuePannel::CreatePannel(0, 500));
    panel->FollowRoleDiamonds();
    EXPECT_EQ(textOf("m_pValue1"), "50");
    // The role still has 50 diamonds, and the panel must not fall back to them before the role
    // changes.
    panel->ShowValueSub(ETowValueType::Diamonds, 45);
    wait(0.1);
    EXPECT_EQ(textOf("m_pValue1"), "45") << "spent before its answer";
    role.setDiamond(777);
    // Coins are not followed: the role has 900 now, but the panel keeps the 500 it was made with.
    role.setCoin(900);
    wait(0.1);
    EXPECT_EQ(textOf("m_pValue1"), "777");
    EXPECT_EQ(textOf("m_pValue2"), "500");
}

TEST_F(Gauges, DiamondsAndCoinsChangeApart) {
    QXTowValuePannel* panel = place(QXTowValuePannel::CreatePannel(123456, 500));
    // Large numbers are shown in whole units of 万 (10,000), cut off and not rounded: 123456 /
    // 10000 gives 12.
    EXPECT_EQ(textOf("m_pValue1"), "12万");
    // The coins fly in from the screen's corner while the diamonds go down; each half has to
    // finish with its own number.
    panel->ShowValueAdd(ETowValueType::Coins, 800, {0, 0}, true);
    panel->ShowValueSub(ETowValueType::Diamonds, 40);
    wait(0.05);
    // Straight, and in an elastic easing: a quick start that swings about the icon before it settles.
    const engine::Point target = panel->GetShowPosition(ETowValueType::Coins);
    const auto coin = [] { return find("m_pIcon22")->positionInWorld(); };
    // The flight starts at {0, 0}, so this is the coin's distance from the straight line through
    // the origin and the target. With target {3, 4} and coin {3, 5} it is |3 * 4 - 5 * 3| / 5 =
    // 0.6.
    EXPECT_LT(std::abs(coin().x * target.y - coin().y * target.x) / target.length(), 1)
        << "on the line from where it starts";
    // At 0.15 s the coin is farther from the origin than its target, which only an easing that
    // overshoots can give. The number still waits for the landing.
    wait(0.1);
    EXPECT_GT((coin() - engine::Point{}).length(), target.length()) << "beyond the icon";
    EXPECT_EQ(textOf("m_pValue2"), "500");
    wait(0.95);
    EXPECT_EQ(textOf("m_pValue1"), "40");
    EXPECT_EQ(textOf("m_pValue2"), "800");
}

TEST_F(Gauges, ACountdownShowsItsShareOfTwoHoursAndItsFlag) {
    Utility::MeetCountdownStruct countdown{.onlyIfChanged = true,
                                           .progressBar = placeBar(),
                                           .timeLabel = place(engine::make<engine::Label>()),
                                           .flagIcon = place(engine::make<engine::Sprite>())};
    // Passed to every call, so a flag is replaced only when it differs from the last one; -1
    // stands for none so far.
    int shown = -1;
    // The bar's full length is 7200 s, and fractions are cut off: 4000 * 100 / 7200 = 55.6 gives
    // 55. Negative time gives 0, and more than two hours stay at 100. For 90000 s words take the
    // place of the time.
    for (const auto& [seconds, percent, flag] : {std::tuple{-5, 0, "CardUI.plist:cmLei.png"},
                                                 {1800, 25, "CardUI.plist:cmLei.png"},
                                                 {3600, 50, "Common.plist:cmLieTaoXin.png"},
                                                 {4000, 55, "Common.plist:cmTaoXin.png"},
                                                 {14400, 100, "Common.plist:cmTaoXin.png"},
                                                 {90000, 100, "Common.plist:cmTaoXin.png"}}) {
        countdown.secondsLeft = seconds;
        Utility::loadMeetCountdown(countdown, shown);
        EXPECT_EQ(countdown.progressBar->progress(), percent);
        EXPECT_EQ(countOf(flag), 1) << seconds;
        EXPECT_EQ(shows("不离不弃"), seconds == 90000);
        EXPECT_EQ(shows("2:0:0"), seconds == 14400) << "the bar is full, and the time stops at two hours";
        EXPECT_FALSE(shows("4:0:0"));
    }
    // The last round left the same flag that 4000 s calls for, so with only changes asked for
    // there is none to return.
    EXPECT_FALSE(Utility::getChildFlagIconByCountdown(4000, true, shown, Utility::kChildCountdown));
}

}  // namespace
