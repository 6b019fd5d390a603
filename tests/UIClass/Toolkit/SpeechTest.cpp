/*
 * Tests speech bubbles, the dialog that holds one, and the cheers, by the position, text and
 * opacity of their labels at chosen times. A bubble places itself by its point, shrinks or grows
 * for longer text, and scrolls what still does not fit through a window. The fixture is the
 * bubbles' delegate and counts their end reports, which must not come before the text has been
 * shown. World coordinates have y growing upward, on a screen of 480 x 320 points.
 */
#include "QXCheerDialog.h"
#include "QXSayDialog.h"
#include "QXYesNoDialog.h"
#include "ScreenTest.h"
#include "Toolkit.h"

using engine::Point;
using engine::Rect;

namespace {

class Speech : public test::ScreenTest, public QXSayDialogDelegate {
protected:
    void OnSayDialogEnd() override { ++reports; }
    static const engine::Label& textIn(const QXSayDialog& bubble) { return bubble.label(); }
    /// The window that a long text scrolls through.
    static Rect windowOf(const engine::Label& label) { return label.parent()->boxInWorld(); }
    /// How much of the text lies beyond the top of its window, and beyond its foot.
    static float aboveOf(const engine::Label& label) { return label.boxInWorld().top() - windowOf(label).top(); }
    // Positive while lines are still hidden: with the window's foot at 250 and the text's at 100,
    // 150 points are to come.
    static float belowOf(const engine::Label& label) { return windowOf(label).y - label.boxInWorld().y; }
    static std::string hostileNotice() {
        std::string notice;
        // The size is in bytes, and a Chinese character takes three in UTF-8, so this gives
        // roughly 2000 characters. The running numbers make each part different.
        for (int part = 0; notice.size() < 2000 * 3; ++part)
            notice += "第" + std::to_string(part) + "段：港口今晚有灯会。";
        return notice;
    }

    int reports = 0;
};

TEST_F(Speech, ABubbleOpensTowardTheMiddleAndOnlyItsPictureIsMirrored) {
    struct Case {
        Point point;
        Rect box;
        int pictureTag;
        bool mirrored;
    };
    // The first point is right of the middle, so the box reaches left, 400 - 150 = 250, and hangs
    // below it, 300 - 50 = 250. From {100, 100} it goes right and stands on the point. The exact
    // middle counts as the right side.
    for (const Case& each :
         {Case{{400, 300}, {250, 250, 150, 50}, 1, true}, Case{{100, 300}, {100, 250, 150, 50}, 1, false},
          Case{{100, 100}, {100, 100, 150, 50}, 3, false}, Case{{240, 200}, {90, 200, 150, 50}, 3, true}}) {
        const auto bubble = QXSayDialog::SayWord({.text = "你好", .point = each.point, .size = {150, 50}});
        const engine::Node* picture = bubble->childByTag(each.pictureTag);
        EXPECT_EQ(bubble->boxInWorld(), each.box);
        EXPECT_TRUE(picture->isVisible());
        // The two pictures have the tags 1 and 3, so 4 minus one gives the other, which must be
        // hidden.
        EXPECT_FALSE(bubble->childByTag(4 - each.pictureTag)->isVisible());
        EXPECT_EQ(picture->worldTransform().a < 0, each.mirrored);
        EXPECT_EQ(textIn(*bubble).worldTransform().a, 1);
    }
}

TEST_F(Speech, ABubbleReportsOneSecondAfterItsTime) {
    const auto bubble = QXSayDialog::SayWord({.text = "你好", .point = {400, 300}, .time = 2, .delegate = this});
    // The time given is 2 s. The text then fades, is gone shortly before 3 s, and only at 3 s does
    // the bubble report and leave the scene.
    wait(2.2);
    EXPECT_EQ(textIn(*bubble).opacity(), 255);
    wait(0.75);
    EXPECT_EQ(textIn(*bubble).opacity(), 0);
    EXPECT_EQ(reports, 0);
    wait(0.1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(bubble->parent());
}

TEST_F(Speech, TheTextOfAReusedBubbleStaysWhereItWas) {
    const auto bubble =
        QXSayDialog::SayWord({.text = "你好", .point = {400, 300}, .size = {100, 50}, .delegate = this});
    const Rect first = textIn(*bubble).boxInWorld();
    // Odd rounds show a sentence too long for the usual size and even rounds the short one again,
    // so both the shrinking and the return to full size are checked, without the text drifting
    // from its first box.
    for (int shown = 1; shown <= 5; ++shown) {
        wait(2.1);
        EXPECT_EQ(reports, shown);
        // The bubble has ended and reported by now; it gets its point again before the next words
        // are shown.
        bubble->SetSayPosition({400, 300});
        bubble->ShowWord(shown % 2 ? "这一句话比气泡能装下的要长一些" : "你好");
        EXPECT_EQ(textIn(*bubble).boxInWorld(), first);
        EXPECT_EQ(textIn(*bubble).fontSize() < 14, shown % 2 == 1);
    }
}

TEST_F(Speech, ALongTextIsSaidWholeInABubbleThatGrowsAwayFromItsPoint) {
    const std::string notice =
        "亲爱的岛民们：今晚八点起港口将举办灯会，届时码头、灯塔和集市都会挂满花灯，还有烟火表演和限时礼包，"
        "欢迎大家带上好友一起来逛一逛，别忘了在广场的许愿树下留下你的心愿哦！";
    for (const Point point : {Point{100, 300}, Point{100, 40}}) {
        const auto bubble = QXSayDialog::SayWord({.text = notice, .point = point, .size = {150, 50}});
        const engine::Label& label = textIn(*bubble);
        EXPECT_EQ(label.text(), notice);
        EXPECT_GT(bubble->size().height, 50);
        // The upper point has its bubble below it and the lower one above, so each grows into the
        // free part of the screen.
        const engine::Node* picture = bubble->childByTag(point.y > 160 ? 1 : 3);
        const Rect box = picture->boxInWorld();
        // The overlap equals the label's box only if the label lies wholly inside the picture.
        EXPECT_EQ(box.intersection(label.boxInWorld()), label.boxInWorld()) << "the text stays inside its bubble";
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= 480 && box.top() <= 320) << "and the bubble on screen";
        bubble->FadeOut();
    }
}

TEST_F(Speech, ATextThatNoBubbleHoldsPassesThroughItWholeAndTheBubbleStaysUntilItsEnd) {
    const std::string notice = hostileNotice();
    const auto bubble =
        QXSayDialog::SayWord({.text = notice, .point = {20, 300}, .time = 2, .size = {150, 50}, .delegate = this});
    const engine::Label& label = textIn(*bubble);
    EXPECT_EQ(label.text(), notice);
    // The letters shrink no further than 9 points; beyond that the text scrolls.
    EXPECT_GE(label.fontSize(), 9);
    const Rect window = windowOf(label);
    EXPECT_TRUE(window.y >= 0 && window.top() <= 320) << "the bubble stays on the screen";
    wait(0.5);
    EXPECT_NEAR(aboveOf(label), 0, 0.5) << "its first lines first";
    EXPECT_GT(belowOf(label), 1000);
    wait(5);
    EXPECT_GT(aboveOf(label), 10) << "then on at a reading pace";
    // A line of 9 points every 1.5 s: some minutes for 2000 characters, and the last lines are shown too.
    for (int second = 0; second < 900 && reports == 0 && belowOf(label) > 0.5f; ++second) wait(1);
    EXPECT_NEAR(belowOf(label), 0, 0.5);
    // The 2 s asked for are long over, but the bubble must wait, fully visible, until the text has
    // passed; only then does it fade and report.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(label.opacity(), 255);
    wait(2.5);
    EXPECT_EQ(reports, 1);
}

TEST_F(Speech, ALongTextInADialogsBubbleMovesOnByItselfAndCanBeDraggedBack) {
    const std::string notice = hostileNotice();
    QXYesNoDialog::ShowDialog(nullptr, 0, notice);
    wait(0.5);
    const auto* bubble = find<QXSayDialog>();
    ASSERT_TRUE(bubble);
    const engine::Label& label = textIn(*bubble);
    EXPECT_EQ(label.text(), notice);
    // Taken before the scrolling and the drag, and used for the drag's start and end: the text
    // moves but its window stays.
    const Rect window = windowOf(label);
    for (const char* button : {"onYes", "onNo"})
        EXPECT_TRUE(window.intersection(find<engine::Node>(button)->boxInWorld()).empty()) << button;
    EXPECT_NEAR(aboveOf(label), 0, 0.5);
    wait(10);
    EXPECT_GT(aboveOf(label), 20);
    // Pulls the text down by 200 points, more than enough to reach its start, where it must stop.
    // The drag also ends the movement of its own, so ten seconds later the first lines are still
    // there.
    drag(window.centre(), window.centre() - Point{0, 200});
    wait(1);
    EXPECT_NEAR(aboveOf(label), 0, 0.5) << "back at the first lines";
    wait(10);
    EXPECT_NEAR(aboveOf(label), 0, 0.5) << "and the player reads on at his own pace";
    tap("onYes");
    wait(0.5);
    EXPECT_FALSE(find<QXYesNoDialog>());
}

TEST_F(Speech, ACheerDropsInAndFliesOff) {
    QXCheerDialog::ShowCheer(ECheerDialogType::AdvancementSucceeded);
    wait(1);
    EXPECT_EQ(textOf("m_pTipText"), Text2(460));
    wait(0.7);
    EXPECT_FALSE(find<QXCheerDialog>());
    // A plain cheer leaves nothing behind, while the certificate below is followed by an
    // explanation.
    EXPECT_FALSE(find<QXYesNoDialog>());
}

TEST_F(Speech, ACertificateIsStampedAndThenExplained) {
    QXCheerDialog::ShowCheer(ECheerDialogType::StarCertificate, 3);
    wait(0.9);
    // The stars are stamped on between 0.9 s and 1.9 s.
    EXPECT_FALSE(shows("3星"));
    wait(1);
    EXPECT_TRUE(shows("3星"));
    tap("certificate");
    // No bubble opens from the tap while the cheer is still up; the explanation is there once the
    // cheer has gone.
    EXPECT_FALSE(find<QXSayDialog>());
    wait(2);
    EXPECT_FALSE(find<QXCheerDialog>());
    EXPECT_TRUE(shows(Text2(286, 3, 3)));
}

}  // namespace
